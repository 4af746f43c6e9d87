#include "maker/dump.h"

#include <cstring>

#include "maker/compiler.h"
#include "maker/diagram.h"
#include "maker/text_util.h"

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

std::string DiagramRow(const TPuzzleRecord &record, int row) {
  std::string cells;
  for (int col = 1; col <= record.Cols; ++col) cells += CellOf(record.SolutionAt(col, row));
  return cells;
}

std::string WordLine(const TPuzzleRecord &record, int word) {
  std::string answer;
  std::string squares;
  for (const Square &square : WordSquares(record, word)) {
    answer += CellOf(record.SolutionAt(square.col, square.row));
    squares += ' ' + std::to_string(square.col) + ',' + std::to_string(square.row);
  }
  return answer + " = " + TextLine(record.ClueText(word)) + " @" + squares + "\n";
}

}  // namespace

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

std::string DumpPuzzleText(const TPuzzleRecord &record) {
  std::string text =
      "# Written by vorlix-make dump. The diagram and the squares after each '@'\n"
      "# keep the record exactly; without the squares the maker assigns the letters anew.\n";
  text += "Columns: " + std::to_string(record.Cols) + "\n";
  text += "Author: " + TextLine(record.AuthorText()) + "\n";
  text += "Diagram:\n";
  for (int row = 1; row <= record.Rows; ++row) text += DiagramRow(record, row) + "\n";
  text += "Words:\n";
  for (int word = 1, count = CountWords(record); word <= count; ++word)
    text += WordLine(record, word);
  return text;
}

bool DumpRoundTrips(const TPuzzleRecord &record) {
  const CompileResult result = CompilePuzzleText(DumpPuzzleText(record));
  return result.record && std::memcmp(&*result.record, &record, sizeof record) == 0;
}

}  // namespace maker
