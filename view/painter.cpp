#include "view/painter.h"

#include <string>

namespace {

constexpr std::uint8_t NoFirstLetter = 255;
constexpr TColor EmptyPositionColour = clSilver;
constexpr TColor CrossColour = clRed;
constexpr int CrossWidth = 2;
constexpr int CrossInset = 6;
constexpr int CrossOutset = 5;

// A diagram square's place in a list of all squares, row by row.
size_t SquareIndex(const TPuzzleRecord &record, int col, int row) {
  return static_cast<size_t>((row - 1) * record.Cols + col - 1);
}

TColor FaceOf(THighlight highlight) {
  switch (highlight) {
    case THighlight::Cursor:
      return HighlightColour;
    case THighlight::Word:
      return WordHighlightColour;
    case THighlight::None:
      break;
  }
  return BackColour;
}

TColor LetterColourOf(const TGame &game, TSquare square) {
  return game.InPencil(square) ? PencilColour : LetterColour;
}

}  // namespace

int TPainter::LetterLeft(int squareLeft, const std::string &letter) {
  return squareLeft + (metrics_.CellSize - surface_.TextWidth(letter)) / 2;
}

void TPainter::Letter(int squareLeft, int squareTop, std::uint8_t letter, TColor colour) {
  const std::string text(1, static_cast<char>(letter));
  surface_.ClearText(LetterLeft(squareLeft, text), squareTop + metrics_.TextTop, text, colour);
}

void TPainter::SquareLetter(TSquare square, std::uint8_t letter, TColor colour) {
  Letter((square.Col - 1) * metrics_.CellSize, (square.Row - 1) * metrics_.CellSize, letter,
         colour);
}

void TPainter::Fill(TSquare square, TColor fill, std::uint8_t letter, TColor letterColour) {
  const int s = metrics_.CellSize, x = (square.Col - 1) * s, y = (square.Row - 1) * s;
  surface_.FramedRectangle(x, y, x + s + 1, y + s + 1, LineColour, fill);
  if (letter != 0 && letter != ' ') Letter(x, y, letter, letterColour);
}

void TPainter::Square(const TGame &game, TSquare square) {
  const TPuzzleRecord &record = game.Record();
  if (record.IsBlack(square.Col, square.Row)) {
    Fill(square, LineColour, 0, LetterColour);
    return;
  }
  Fill(square, FaceOf(game.HighlightOf(square)), record.EntryAt(square.Col, square.Row),
       LetterColourOf(game, square));
  if (game.MarkedWrong(square)) Cross(square);
}

// Every square on its face, then the highlighted run over them: the pixels
// of each square drawn on its own, in far fewer calls. The open face goes
// down in one fill, then every grid line, the black squares a row's run at a
// time, and each row's letters as one line of text; then the run's faces
// between the lines already there, and its letters. A letter stays inside
// its square, so nothing drawn later covers it.
void TPainter::Diagram(const TGame &game) {
  const TPuzzleRecord &record = game.Record();
  const int s = metrics_.CellSize;
  const int width = record.Cols * s + 1, height = record.Rows * s + 1;
  if (record.Cols <= 0 || record.Rows <= 0) return;
  surface_.FilledRectangle(0, 0, width, height, BackColour);
  for (int col = 0; col <= record.Cols; ++col)
    surface_.FilledRectangle(col * s, 0, col * s + 1, height, LineColour);
  for (int row = 0; row <= record.Rows; ++row)
    surface_.FilledRectangle(0, row * s, width, row * s + 1, LineColour);
  for (int row = 1; row <= record.Rows; ++row) {
    const int y = (row - 1) * s;
    for (int col = 1; col <= record.Cols; ++col) {
      if (!record.IsBlack(col, row)) continue;
      const int first = col;
      while (col < record.Cols && record.IsBlack(col + 1, row)) ++col;
      surface_.FilledRectangle((first - 1) * s, y, col * s + 1, y + s + 1, LineColour);
    }
  }
  const std::vector<TGame::THighlighted> highlighted = game.Highlights();
  std::vector<THighlight> highlights(static_cast<size_t>(record.Cols * record.Rows),
                                     THighlight::None);
  for (const TGame::THighlighted &square : highlighted)
    highlights[SquareIndex(record, square.Square.Col, square.Square.Row)] = square.Kind;
  for (int row = 1; row <= record.Rows; ++row) {
    RowLetters(game, row, highlights, false, false);
    RowLetters(game, row, highlights, false, true);
  }
  for (const TGame::THighlighted &square : highlighted) {
    const int x = (square.Square.Col - 1) * s, y = (square.Square.Row - 1) * s;
    surface_.FilledRectangle(x + 1, y + 1, x + s, y + s, FaceOf(square.Kind));
  }
  if (!highlighted.empty())
    for (int row = 1; row <= record.Rows; ++row) {
      RowLetters(game, row, highlights, true, false);
      RowLetters(game, row, highlights, true, true);
    }
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col)
      if (game.MarkedWrong({col, row})) Cross({col, row});
}

void TPainter::RowLetters(const TGame &game, int row, const std::vector<THighlight> &highlights,
                          bool highlighted, bool pencil) {
  const TPuzzleRecord &record = game.Record();
  std::string letters;
  std::vector<int> lefts;
  for (int col = 1; col <= record.Cols; ++col) {
    const std::uint8_t letter = record.EntryAt(col, row);
    if (record.IsBlack(col, row) || letter == 0 || letter == ' ') continue;
    if ((highlights[SquareIndex(record, col, row)] != THighlight::None) != highlighted) continue;
    if (game.InPencil({col, row}) != pencil) continue;
    letters += static_cast<char>(letter);
    lefts.push_back(LetterLeft((col - 1) * metrics_.CellSize, letters.substr(letters.size() - 1)));
  }
  if (!letters.empty())
    surface_.ClearTextAt(lefts, (row - 1) * metrics_.CellSize + metrics_.TextTop, letters,
                         pencil ? PencilColour : LetterColour);
}

void TPainter::AuthorStrip(const TGame &game) {
  const TPuzzleRecord &record = game.Record();
  const int s = metrics_.CellSize;
  for (int word = 1; word <= game.WordCount(); ++word) {
    const int x = (word - 1) * s;
    const bool selected = game.ShownWord() != 0 && game.ShownWord() == word;
    surface_.FramedRectangle(x, 0, x + s + 1, s + 1, LineColour,
                             selected ? HighlightColour : BackColour);
    const int key = WordKey(1, word);
    if (record.WordCellOf(key) == 0) continue;
    int col = 0, row = 0;
    GetWordCell(record, key, col, row);
    const std::uint8_t letter = record.EntryAt(col, row);
    if (letter != 0 && letter != NoFirstLetter)
      Letter(x, 0, letter, LetterColourOf(game, {col, row}));
    if (game.MarkedWrong({col, row})) Cross({word, 1});
  }
}

void TPainter::AnswerStrip(const TGame &game) {
  const TPuzzleRecord &record = game.Record();
  const int s = metrics_.CellSize;
  const int word = game.ShownWord(), at = game.ShownPosition();
  // On a page the word's squares are marked as in the diagram, the cursor's
  // the strongest; the Windows player marks those still to fill.
  const bool onPage = game.EntryFlow() == TEntryFlow::Page;
  for (int position = 1; position <= MaxWordLength; ++position) {
    const int x = (position - 1) * s;
    const int key = WordKey(position, word);
    const bool hasLetter = record.WordCellOf(key) != 0;
    TColor fill = !hasLetter ? EmptyPositionColour : position < at ? BackColour : HighlightColour;
    if (onPage && hasLetter) fill = position == at ? HighlightColour : WordHighlightColour;
    surface_.FramedRectangle(x, 0, x + s + 1, s + 1, LineColour, fill);
    if (!hasLetter) continue;
    int col = 0, row = 0;
    GetWordCell(record, key, col, row);
    const std::uint8_t letter = record.EntryAt(col, row);
    if (letter != 0) Letter(x, 0, letter, LetterColourOf(game, {col, row}));
    if (game.MarkedWrong({col, row})) Cross({position, 1});
  }
}

void TPainter::Cross(TSquare square) {
  const int s = metrics_.CellSize, x0 = (square.Col - 1) * s, y0 = (square.Row - 1) * s;
  surface_.Line(x0 + CrossInset, y0 + CrossInset, x0 + s - CrossOutset, y0 + s - CrossOutset,
                CrossColour, CrossWidth);
  surface_.Line(x0 + s - CrossOutset, y0 + CrossInset, x0 + CrossInset, y0 + s - CrossOutset,
                CrossColour, CrossWidth);
}

void TPainter::RevealedLetters(const std::vector<TRevealedLetter> &letters) {
  for (const TRevealedLetter &revealed : letters)
    SquareLetter(revealed.Square, revealed.Letter, RevealColour);
}
