// APZ, the acrostic text file of Crossword Nexus, as its solver reads it
// (jscrossword src/formats/apz.js) and kotwords does (formats/Apz.kt,
// model/Acrostic.kt): XML with the quotation as text, and answers, clues and
// square numbers one a line. Published files wrap each text in line breaks
// and leave elements they do not use empty.
#include <algorithm>

#include "maker/formats/import.h"
#include "maker/formats/xml_tree.h"
#include "maker/model/layout.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// An element's text, trimmed; an empty element counts as absent.
std::optional<std::string> Text(const XmlElement *parent, const char *name) {
  const XmlElement *element = parent ? parent->Child(name) : nullptr;
  if (!element) return std::nullopt;
  std::string text = Trim(element->Text());
  if (text.empty()) return std::nullopt;
  return text;
}

std::string Required(const XmlElement &root, const char *name) {
  auto text = Text(&root, name);
  if (!text) throw ImportError(std::string("the APZ file has no <") + name + ">");
  return *text;
}

// The non-blank lines of a part that holds one a line per answer, refused as
// soon as there are more than an acrostic has answers.
std::vector<std::string> AnswerLines(const std::string &text, const std::string &what) {
  std::vector<std::string> lines;
  std::string_view rest(text);
  while (!rest.empty()) {
    const auto end = rest.find_first_of("\r\n");
    std::string line = Trim(rest.substr(0, end));
    if (!line.empty()) {
      if (lines.size() == static_cast<std::size_t>(MaxWords))
        throw ImportError(what + " has more lines than an acrostic's " + std::to_string(MaxWords) +
                          " answers");
      lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

// A quotation may run over several lines; each line break parts words.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::vector<int> SquareNumbers(const std::string &line, const std::string &label) {
  std::vector<int> numbers;
  for (const std::string &token : SplitWords(line)) {
    const auto number = ReadNumber(token);
    if (!number)
      throw ImportError("clue " + label + ": '" + Excerpt(token) +
                        "' in the grid key is no square number");
    numbers.push_back(*number);
  }
  return numbers;
}

int SuggestedWidth(const XmlElement &root) {
  const auto width = Text(root.Child("metadata"), "suggestedwidth");
  if (!width) return 0;
  const auto columns = ReadNumber(*width);
  if (!columns) throw ImportError("the suggested width '" + Excerpt(*width) + "' is no number");
  return *columns;
}

// Crossword Nexus's solver cuts the solution, its line breaks taken out,
// into rows of <metadata><width> characters: a space is a black square, and
// every other character a square of its own.
std::vector<std::string> SolutionRows(const std::string &solution, int width) {
  std::vector<std::string> rows;
  std::u32string characters = DecodeUtf8(solution).value_or(U"");
  characters.erase(std::remove_if(characters.begin(), characters.end(),
                                  [](char32_t c) { return c == '\n' || c == '\r'; }),
                   characters.end());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i % static_cast<std::size_t>(width) == 0) rows.emplace_back();
    const char32_t c = characters[i];
    rows.back() +=
        c == ' ' ? std::string(1, BlackCell) : GridCell(ToUpper(EncodeUtf8(std::u32string(1, c))));
  }
  const std::size_t lastRow = characters.size() % static_cast<std::size_t>(width);
  if (lastRow != 0)
    rows.back() += std::string(static_cast<std::size_t>(width) - lastRow, BlackCell);
  return rows;
}

int SolutionWidth(const XmlElement &root) {
  const auto width = Text(root.Child("metadata"), "width");
  if (!width) return 0;
  const auto columns = ReadNumber(*width);
  if (!columns || *columns < 1 || *columns > 200)
    throw ImportError("the width '" + Excerpt(*width) + "' is no number of columns");
  return *columns;
}

// The author and work, as the answers' first letters spell them: <source>,
// or a line of the text shown when the puzzle is solved (<quote> where
// kotwords reads it, <completion> where Crossword Nexus's solver does), which
// files begin with the attribution. Their other lines quote the quotation,
// with cuts and notes of their own, so the grid's text is <solution> alone.
std::optional<std::string> AuthorTitle(const XmlElement &root,
                                       const std::vector<ImportedWord> &words) {
  for (const char *name : {"source", "quote", "completion"}) {
    const auto text = Text(&root, name);
    const auto spelled = text ? AuthorSpelledIn(*text, words) : std::nullopt;
    if (spelled) return OneLine(*spelled);
  }
  return std::nullopt;
}

// kotwords builds the completion message of a file without one from its
// <source> and <quote>, a blank line between them; a <source> alone, the
// author-title text, says nothing the puzzle does not already show. A
// <completion/> written empty says there is none.
std::string Completion(const XmlElement &root) {
  if (root.Child("completion")) return Text(&root, "completion").value_or("");
  const auto quote = Text(&root, "quote");
  if (!quote) return {};
  const auto source = Text(&root, "source");
  return source ? *source + "\n\n" + *quote : *quote;
}

// The quotation as written: kotwords' <quote>, else the <solution> typeset
// as the puzzle prints it, unless the solution is the diagram cut into rows.
PuzzleDetails Details(const XmlElement &root, bool solutionIsDiagram) {
  const XmlElement *metadata = root.Child("metadata");
  PuzzleDetails details;
  details.title = Text(metadata, "title").value_or("");
  details.byline = Text(metadata, "creator").value_or("");
  details.quotation =
      Text(&root, "quote")
          .value_or(solutionIsDiagram ? std::string() : Text(&root, "solution").value_or(""));
  details.copyright = Text(metadata, "copyright").value_or("");
  details.notes = Text(metadata, "description").value_or("");
  details.completion = Completion(root);
  return details;
}

}  // namespace

ImportedPuzzle ReadApz(const std::string &bytes) {
  const XmlElement root = ParseXml(bytes);
  // The version (<metadata><apzversion>, early files an attribute of the
  // root) is optional: Crossword Nexus's solver reads files without it.
  if (root.name != "puzzle")
    throw ImportError("not an APZ file: its root is <" + root.name + ">, not <puzzle>");
  ImportedPuzzle puzzle;
  puzzle.columns = SuggestedWidth(root);
  const std::string solution = Required(root, "solution");
  if (solution.size() > MaxQuotationBytes) throw ImportError(QuotationTooLong);
  if (const int width = SolutionWidth(root)) {
    puzzle.columns = width;
    puzzle.rows = SolutionRows(solution, width);
  } else {
    puzzle.quotation = OneLine(solution);
  }
  const std::vector<std::string> answers = AnswerLines(Required(root, "answers"), "<answers>");
  const std::vector<std::string> clues = AnswerLines(Required(root, "clues"), "<clues>");
  if (answers.size() != clues.size())
    throw ImportError("the APZ file has " + std::to_string(answers.size()) + " answers but " +
                      std::to_string(clues.size()) + " clues");
  const std::vector<std::string> key =
      AnswerLines(Text(&root, "gridkey").value_or(""), "the grid key");
  if (!key.empty() && key.size() != answers.size())
    throw ImportError("the grid key has " + std::to_string(key.size()) + " lines for " +
                      std::to_string(answers.size()) + " answers");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    ImportedWord word{ClueLetter(i), answers[i], clues[i], {}};
    if (!key.empty()) word.letters = SquareNumbers(key[i], word.label);
    puzzle.words.push_back(std::move(word));
  }
  // Where no text names them in letters the answers spell (kotwords' own
  // test file has words of its own in <source>), the first letters do.
  puzzle.author = AuthorTitle(root, puzzle.words);
  puzzle.details = Details(root, !puzzle.rows.empty());
  return puzzle;
}

}  // namespace maker
