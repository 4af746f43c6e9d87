// XWordInfo's acrostic JSON, as its pages load it and kotwords reads it
// (formats/XWordInfoAcrostic.kt): the quotation as laid in the grid, the clues
// in answer order, and per clue its squares counted over the quotation's
// letters. Served packed with LZString since October 2023.
#include "maker/formats/html_text.h"
#include "maker/formats/import.h"
#include "maker/formats/json_input.h"
#include "maker/formats/lz_string.h"
#include "maker/model/letter_counts.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// A packed puzzle unpacks to a few kilobytes; this leaves room and keeps a
// hostile file's dictionary small.
constexpr std::size_t MaxUnpackedUnits = 1u << 20;

// {"data": "..."}, and before that {"Data": "..."}: the puzzle's JSON packed
// with LZString's compressToEncodedURIComponent.
Json Unwrapped(const Json &outer) {
  for (const char *key : {"data", "Data"}) {
    const auto packed = TextField(outer, key, std::string("the packed '") + key + "'");
    if (!packed) continue;
    LzStringFault fault{};
    const auto json = DecompressFromEncodedUriComponent(*packed, MaxUnpackedUnits, &fault);
    const std::string what = std::string("the packed '") + key + "'";
    if (!json && fault == LzStringFault::LoneSurrogate)
      throw ImportError(what + " unpacks to a lone UTF-16 surrogate, half of a character");
    if (!json && fault == LzStringFault::TooLarge)
      throw ImportError(what + " unpacks to more than any puzzle (" +
                        std::to_string(MaxUnpackedUnits) + " UTF-16 units)");
    if (!json) throw ImportError(what + " is not LZString's form");
    const Json inner = ParseJson(*json);
    if (!inner.is_object()) throw ImportError("the packed puzzle is no JSON object");
    return inner;
  }
  return outer;
}

std::vector<std::string> TextList(const Json &puzzle, const char *key) {
  const auto found = puzzle.find(key);
  if (found == puzzle.end() || !found->is_array())
    throw ImportError(std::string("not an XWordInfo acrostic: it has no '") + key + "' list");
  std::vector<std::string> texts;
  for (const Json &entry : *found) {
    if (texts.size() == static_cast<std::size_t>(MaxWords))
      throw ImportError(std::string("'") + key + "' has more entries than an acrostic's " +
                        std::to_string(MaxWords) + " answers");
    if (!entry.is_string())
      throw ImportError(std::string("'") + key + "' holds " + Excerpt(entry.dump()) +
                        ", not a text");
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

// "2,1,3": the clue's squares, counted from 1 over the quotation's letters.
std::vector<int> SquareNumbers(const std::string &data, const std::string &label) {
  std::vector<int> numbers;
  std::string_view rest(data);
  while (true) {
    const auto comma = rest.find(',');
    const std::string token = Trim(rest.substr(0, comma));
    const auto number = ReadNumber(token);
    if (!number)
      throw ImportError("clue " + label + ": '" + Excerpt(token) + "' is no square number");
    numbers.push_back(*number);
    if (comma == std::string_view::npos) return numbers;
    rest.remove_prefix(comma + 1);
  }
}

// The answer is what its squares hold; a number beyond the quotation is
// named by the checks that follow.
std::string AnswerAt(const std::string &letters, const std::vector<int> &numbers) {
  std::string answer;
  for (const int number : numbers)
    if (number >= 1 && static_cast<std::size_t>(number) <= letters.size())
      answer += letters[static_cast<std::size_t>(number - 1)];
  return answer;
}

int Columns(const Json &puzzle) {
  const auto cols = puzzle.find("cols");
  if (cols == puzzle.end() || cols->is_null()) return 0;
  if (!cols->is_number_integer() || cols->get<long long>() < 1 || cols->get<long long>() > 999)
    throw ImportError("the width 'cols' is " + Excerpt(cols->dump()) + ", not a number of columns");
  return cols->get<int>();
}

}  // namespace

ImportedPuzzle ReadXWordInfo(const std::string &bytes) {
  const Json outer = ParseJson(bytes);
  if (!outer.is_object()) throw ImportError("not an XWordInfo acrostic: no JSON object");
  const Json puzzle = Unwrapped(outer);
  const auto answerKey = TextField(puzzle, "answerKey", "the quotation ('answerKey')");
  if (!answerKey) throw ImportError("not an XWordInfo acrostic: it has no 'answerKey'");
  if (answerKey->size() > MaxQuotationBytes) throw ImportError(QuotationTooLong);
  const std::vector<std::string> clues = TextList(puzzle, "clues");
  const std::vector<std::string> clueData = TextList(puzzle, "clueData");
  if (clues.size() != clueData.size())
    throw ImportError("the file has " + std::to_string(clues.size()) + " clues but " +
                      std::to_string(clueData.size()) + " entries of 'clueData'");
  ImportedPuzzle imported;
  imported.quotation = PlainTextOfHtml(*answerKey);
  imported.columns = Columns(puzzle);
  const std::string letters = LetterSpelling(imported.quotation);
  for (std::size_t i = 0; i < clues.size(); ++i) {
    ImportedWord word{ClueLetter(i), {}, PlainTextOfHtml(clues[i]), {}};
    word.letters = SquareNumbers(clueData[i], word.label);
    word.answer = AnswerAt(letters, word.letters);
    imported.words.push_back(std::move(word));
  }
  // kotwords shows the quotation with its attribution once the puzzle is solved.
  if (const auto quote = TextField(puzzle, "quote", "the attribution ('quote')")) {
    imported.details.completion = PlainTextOfHtml(*quote);
    imported.author = AuthorSpelledIn(imported.details.completion, imported.words);
  }
  for (auto [key, text] :
       {std::pair{"title", &imported.details.title}, std::pair{"author", &imported.details.byline},
        std::pair{"copyright", &imported.details.copyright}})
    if (const auto value = TextField(puzzle, key, std::string("the ") + key))
      *text = PlainTextOfHtml(*value);
  // XWordInfo's puzzles credit their editor apart, and kotwords joins the
  // two so.
  const auto editor = TextField(puzzle, "editor", "the editor");
  if (editor && !PlainTextOfHtml(*editor).empty() && !imported.details.byline.empty())
    imported.details.byline += " / Edited by " + PlainTextOfHtml(*editor);
  return imported;
}

}  // namespace maker
