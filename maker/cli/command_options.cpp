/*
 * Sorts the command line into operands and options in one pass from left to right, stopping at the
 * first option whose value is absent or unfit. A non-empty fault means the other fields are only
 * partly filled, so the caller must look at it first.
 */
#include "maker/cli/command_options.h"

#include <cstdint>
#include <optional>

#include "maker/construct/word_list.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace {

std::optional<std::uint64_t> ReadSeed(const std::string &text) {
  // Nineteen digits are at most 9999999999999999999, below the 64-bit limit of
  // 18446744073709551615, so stoull cannot overflow.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoull(text);
}

// A word of --use or --avoid, read as a word list reads its words.
std::optional<std::string> ReadOptionWord(const std::string &text) {
  const maker::WordList list = maker::ReadWordList(text);
  if (list.words.size() != 1 || list.skippedLines != 0 || list.words[0].word.size() > MaxWordLength)
    return std::nullopt;
  return list.words[0].word;
}

}  // namespace

CommandOptions TakeOptions(const std::vector<std::string> &args,
                           bool (*knownFormat)(const std::string &)) {
  CommandOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &name = args[i];
    if (name == "--shorten-clues") {
      options.import.shortenClues = true;
      continue;
    }
    const bool takesValue = name == "--columns" || name == "--format" || name == "--words" ||
                            name == "--min-score" || name == "--min-length" || name == "--use" ||
                            name == "--avoid" || name == "--seed" || name == "--player";
    if (!takesValue) {
      options.operands.push_back(name);
      continue;
    }
    // The next argument is the value whatever it looks like, even with leading dashes; stepping i
    // here keeps the loop from reading it again as a name.
    if (++i == args.size()) {
      options.fault = name + " needs a value";
      return options;
    }
    const std::string &value = args[i];
    const auto number = maker::ReadNumber(value);
    options.forStudio = options.forStudio || name == "--player";
    // An option with a value counts as construct's unless it is excepted here, so a new one for
    // another command must be added to the exceptions.
    options.forConstruct =
        options.forConstruct || (name != "--columns" && name != "--format" && name != "--player");
    // A value that fails its test matches no branch and ends in the fault below: --columns 0 is a
    // number, but less than 1.
    if (name == "--player") {
      options.playerPath = value;
    } else if (name == "--columns" && number && *number >= 1 && *number <= MaxCols) {
      options.import.columns = *number;
    } else if (name == "--format" && knownFormat(value)) {
      options.exportFormat = value;
    } else if (name == "--words") {
      options.wordListPath = value;
    } else if (name == "--min-score" && number && *number <= 100) {
      options.construct.minScore = *number;
    } else if (name == "--min-length" && number && *number >= 1 && *number <= MaxWordLength) {
      options.construct.minLength = *number;
    } else if (name == "--seed" && ReadSeed(value)) {
      options.construct.seed = *ReadSeed(value);
    } else if ((name == "--use" || name == "--avoid") && ReadOptionWord(value)) {
      (name == "--use" ? options.construct.use : options.construct.avoid)
          .push_back(*ReadOptionWord(value));
    } else {
      options.fault = name + " does not take '" + value + "'";
      return options;
    }
  }
  return options;
}
