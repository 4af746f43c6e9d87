#include "view/square_names.h"

namespace {

std::string Contents(std::uint8_t solution, std::uint8_t entry) {
  if (solution == BlackSquare) return "black square";
  if (solution == Hyphen) return "hyphen";
  if (solution == Apostrophe) return "apostrophe";
  if (entry == 0) return "empty";
  return std::string("letter ") + static_cast<char>(entry);
}

std::string WordPosition(int key) {
  if (key <= 0 || PositionOfKey(key) == 0) return {};
  return "word " + std::to_string(WordOfKey(key)) + ", letter " +
         std::to_string(PositionOfKey(key));
}

std::string Letter(std::uint8_t entry) {
  return entry == 0 ? std::string() : std::string(1, static_cast<char>(entry));
}

}  // namespace

TSquareSpeech DiagramSquareSpeech(const TPuzzleRecord &record, TSquare square) {
  const std::uint8_t solution = record.SolutionAt(square.Col, square.Row);
  const std::uint8_t entry = record.EntryAt(square.Col, square.Row);
  TSquareSpeech speech;
  speech.Name = "row " + std::to_string(square.Row) + ", column " + std::to_string(square.Col) +
                ", " + Contents(solution, entry);
  if (solution == BlackSquare) return speech;
  speech.Value = Letter(entry);
  speech.Description = WordPosition(record.CellWordAt(square.Col, square.Row));
  return speech;
}

TSquareSpeech StripSquareSpeech(const TPuzzleRecord &record, int column, int word, int position) {
  const int key = WordKey(position, word);
  TSquareSpeech speech;
  speech.Name = "column " + std::to_string(column) + ", ";
  if (record.WordCellOf(key) == 0) {
    speech.Name += "empty";
    return speech;
  }
  int col = 0, row = 0;
  GetWordCell(record, key, col, row);
  const std::uint8_t entry = record.EntryAt(col, row);
  speech.Name += Contents(record.SolutionAt(col, row), entry);
  speech.Value = Letter(entry);
  speech.Description = WordPosition(key);
  return speech;
}

std::string NotatedSquareName(const TPuzzleRecord &record, const TSquareNotation &notation,
                              TSquare square) {
  if (notation.Number == 0) return DiagramSquareSpeech(record, square).Name;
  std::string name = "square " + std::to_string(notation.Number) + ", ";
  if (!notation.ClueLetter.empty()) name += "clue " + notation.ClueLetter + ", ";
  return name + DiagramSquareSpeech(record, square).Name;
}

std::string SquareMarkWords(const TGame &game, TSquare square) {
  std::string words;
  if (game.InPencil(square)) words += ", pencil";
  if (game.MarkedWrong(square)) words += ", wrong";
  if (game.Revealed(square)) words += ", revealed";
  return words;
}

std::string AuthorStripSquareName(const TGame &game, int word) {
  std::string name = StripSquareSpeech(game.Record(), word, word, 1).Name;
  int col = 0, row = 0;
  GetWordCell(game.Record(), WordKey(1, word), col, row);
  if (col != 0) name += SquareMarkWords(game, {col, row});
  return "clue " + ClueLetterOf(word) + ", " + name;
}
