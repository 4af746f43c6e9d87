#include "maker/model/dump.h"

#include <cstring>

#include "maker/model/answer_words.h"
#include "maker/model/compiler.h"
#include "maker/model/diagram.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

// A byte the text has no way to write becomes '?', which the compiler refuses.
char CellOf(std::uint8_t solution) {
  if (solution == BlackSquare) return BlackCell;
  if ((solution >= 'A' && solution <= 'Z') || IsPunctuationCell(static_cast<char>(solution)))
    return static_cast<char>(solution);
  return '?';
}

// A record's text, in the encoding puzzle texts are written in, on one line
// of its own: a control character in it (a line end above all) would start
// another line and say something else.
std::string TextLine(const std::string &text) {
  std::u32string characters = *DecodeUtf8(Windows1252ToUtf8(text));
  for (char32_t &c : characters)
    if (IsControl(c)) c = U'?';
  return EncodeUtf8(characters);
}

// The same for a text already in UTF-8, whose tabs the details may keep.
std::string Utf8Line(const std::string &text) {
  std::u32string characters = DecodeUtf8(text).value_or(U"?");
  for (char32_t &c : characters)
    if (IsControl(c) && c != U'\t') c = U'?';
  return EncodeUtf8(characters);
}

// A text of several lines as a section: the header, then its lines indented,
// each escaped where it would read as a setting, a heading or a comment.
std::string Section(const char *header, const std::string &text) {
  if (text.empty()) return {};
  std::string section = std::string(header) + "\n";
  // A blank line parts paragraphs.
  const std::string trimmed = Trim(text);
  for (const std::string_view line : Lines(trimmed))
    section += Trim(line).empty() ? "\n" : "  " + SectionLine(Utf8Line(std::string(line))) + "\n";
  return section;
}

std::string Setting(const char *header, const std::string &text) {
  return text.empty() ? std::string() : std::string(header) + " " + Utf8Line(Trim(text)) + "\n";
}

std::string DiagramRow(const TPuzzleRecord &record, int row) {
  std::string cells;
  for (int col = 1; col <= record.Cols; ++col) cells += CellOf(record.SolutionAt(col, row));
  return cells;
}

std::string WordLine(const TPuzzleRecord &record, int word, const std::string &clue) {
  std::string answer;
  std::string squares;
  for (const Square &square : WordSquares(record, word)) {
    answer += CellOf(record.SolutionAt(square.col, square.row));
    squares += ' ' + std::to_string(square.col) + ',' + std::to_string(square.row);
  }
  return SpacedAnswer(answer, clue) + " = " + clue + " @" + squares + "\n";
}

}  // namespace

std::vector<std::vector<int>> LetterNumbers(const TPuzzleRecord &record) {
  std::vector<std::vector<int>> numbers(static_cast<std::size_t>(record.Rows),
                                        std::vector<int>(static_cast<std::size_t>(record.Cols)));
  int count = 0;
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col)
      if (record.CellWordAt(col, row) != 0 && !record.IsBlack(col, row))
        numbers[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = ++count;
  return numbers;
}

std::vector<std::string> CluesOf(const TPuzzleRecord &record, const PuzzleDetails &details) {
  std::vector<std::string> clues;
  const int count = CountWords(record);
  if (details.clues.size() == static_cast<std::size_t>(count)) return details.clues;
  for (int word = 1; word <= count; ++word)
    clues.push_back(Windows1252ToUtf8(record.ClueText(word)));
  return clues;
}

std::string AuthorOf(const TPuzzleRecord &record, const PuzzleDetails &details) {
  return details.author.empty() ? Windows1252ToUtf8(record.AuthorText()) : details.author;
}

std::string QuotationOf(const TPuzzleRecord &record, const PuzzleDetails &details) {
  if (!details.quotation.empty()) return details.quotation;
  std::string quotation;
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col)
      quotation += record.IsBlack(col, row) ? ' ' : static_cast<char>(record.SolutionAt(col, row));
  std::string words;
  for (const std::string &word : SplitWords(quotation)) words += (words.empty() ? "" : " ") + word;
  return words;
}

std::vector<Square> WordSquares(const TPuzzleRecord &record, int word) {
  std::vector<Square> squares;
  for (int position = 1; position <= MaxWordLength; ++position) {
    Square square;
    GetWordCell(record, WordKey(position, word), square.col, square.row);
    if (square.col == 0) break;
    squares.push_back(square);
  }
  return squares;
}

std::string DumpPuzzleText(const TPuzzleRecord &record, const PuzzleDetails &details) {
  std::string text =
      "# Written by vorlix-make dump. The diagram and the squares after each '@'\n"
      "# keep the record exactly; without the squares the maker assigns the letters anew.\n";
  text += Setting("Title:", details.title);
  text += Setting("Byline:", details.byline);
  text += Setting("Copyright:", details.copyright);
  text += "Columns: " + std::to_string(record.Cols) + "\n";
  text += "Author: " + TextLine(record.AuthorText()) + "\n";
  text += Section("Notes:", details.notes);
  text += Section("Completion:", details.completion);
  // The quotation as written, beside the diagram that keeps the record's layout.
  text += Section("Quotation:", details.quotation);
  text += "Diagram:\n";
  for (int row = 1; row <= record.Rows; ++row) text += DiagramRow(record, row) + "\n";
  text += "Words:\n";
  const std::vector<std::string> clues = CluesOf(record, details);
  for (std::size_t word = 1; word <= clues.size(); ++word)
    text += WordLine(record, static_cast<int>(word), Utf8Line(Trim(clues[word - 1])));
  return text;
}

bool DumpRoundTrips(const TPuzzleRecord &record) {
  const CompileResult result = CompilePuzzleText(DumpPuzzleText(record));
  return result.record && std::memcmp(&*result.record, &record, sizeof record) == 0;
}

}  // namespace maker
