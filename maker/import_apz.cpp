// APZ, the acrostic text file of Crossword Nexus: XML with the quotation as
// text, the author-title text, and answers, clues and square numbers one a line.
#include "maker/import.h"
#include "maker/text_util.h"
#include "maker/xml_tree.h"

namespace maker {
namespace {

const XmlElement &Required(const XmlElement &parent, const char *name) {
  const XmlElement *child = parent.Child(name);
  if (!child) throw ImportError(std::string("the APZ file has no <") + name + ">");
  return *child;
}

std::vector<int> SquareNumbers(const std::string &line, const std::string &label) {
  std::vector<int> numbers;
  for (const std::string &token : SplitWords(line)) {
    const auto number = ReadNumber(token);
    if (!number)
      throw ImportError("clue " + label + ": '" + token + "' in the grid key is no square number");
    numbers.push_back(*number);
  }
  return numbers;
}

int SuggestedWidth(const XmlElement &root) {
  const XmlElement *metadata = root.Child("metadata");
  const XmlElement *width = metadata ? metadata->Child("suggestedwidth") : nullptr;
  if (!width) return 0;
  const auto columns = ReadNumber(Trim(width->text));
  if (!columns) throw ImportError("the suggested width '" + Trim(width->text) + "' is no number");
  return *columns;
}

}  // namespace

ImportedPuzzle ReadApz(const std::string &bytes) {
  const XmlElement root = ParseXml(bytes);
  if (!root.Attribute("apzversion"))
    throw ImportError("not an APZ file: <" + root.name + "> has no apzversion");
  ImportedPuzzle puzzle;
  puzzle.columns = SuggestedWidth(root);
  puzzle.quotation = Required(root, "solution").text;
  puzzle.author = Required(root, "source").text;
  const std::vector<std::string> answers = NonBlankLines(Required(root, "answers").text);
  const std::vector<std::string> clues = NonBlankLines(Required(root, "clues").text);
  if (answers.size() != clues.size())
    throw ImportError("the APZ file has " + std::to_string(answers.size()) + " answers but " +
                      std::to_string(clues.size()) + " clues");
  std::vector<std::string> key;
  if (const XmlElement *gridkey = root.Child("gridkey")) key = NonBlankLines(gridkey->text);
  if (!key.empty() && key.size() != answers.size())
    throw ImportError("the grid key has " + std::to_string(key.size()) + " lines for " +
                      std::to_string(answers.size()) + " answers");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ImportedWord word{ClueLetter(i), answers[i], clues[i], {}};
    if (!key.empty()) word.letters = SquareNumbers(key[i], word.label);
    puzzle.words.push_back(std::move(word));
  }
  return puzzle;
}

}  // namespace maker
