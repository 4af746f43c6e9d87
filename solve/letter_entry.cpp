// Letter entry: what a key does at the diagram cursor or the answer-strip
// cursor, drawn at once.
#include <bitset>

#include "app/main_form.h"
#include "puzzle/record.h"
#include "solve/selection.h"
#include "view/layout.h"

namespace {

constexpr char Backspace = 8;
constexpr char Enter = 13;
constexpr char Space = ' ';
constexpr char Plus = '+';
// Compared with the code of a key-down event, not with a typed character; as a character, 46 is
// the full stop, which AcceptedKeys leaves out.
constexpr std::uint16_t DeleteKey = 46;

const std::bitset<256> &AcceptedKeys() {
  static const std::bitset<256> keys = [] {
    std::bitset<256> set;
    for (char key : {Backspace, Enter, Space, Plus}) set.set(static_cast<unsigned char>(key));
    for (char key = 'A'; key <= 'Z'; ++key) set.set(static_cast<unsigned char>(key));
    return set;
  }();
  return keys;
}

char UpperCase(char key) {
  return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
}

}  // namespace

void TRunVorlixForm1::FormKeyPress(TObject *, char &Key) {
  const char key = UpperCase(Key);
  // No control ever sees a typed character: the list would search by it.
  Key = 0;
  // The cast matters: a char above 127 may be negative and would turn into a huge index, on which
  // test throws.
  if (!AcceptedKeys().test(static_cast<unsigned char>(key))) return;
  if (FGridCursor)
    TypeInGrid(key);
  else if (FAnswerPos >= 1 && FAnswerPos <= MaxWordLength)
    TypeInAnswer(key);
}

void TRunVorlixForm1::FormKeyDown(TObject *, std::uint16_t &Key, TShiftState) {
  if (Key != DeleteKey) return;
  if (FGridCursor)
    TypeInGrid(Space);
  else if (FAnswerPos >= 1 && FAnswerPos <= MaxWordLength)
    TypeInAnswer(Space);
}

void TRunVorlixForm1::TypeInGrid(char Key) {
  // The cursor is a pixel anywhere in its square, so it is reduced to the square and then to that
  // square's corner: one pixel into column 3 gives col 3 and x0 = 2 * CellSize.
  const int col = FGridCursor->X / CellSize + 1, row = FGridCursor->Y / CellSize + 1;
  const int x0 = (col - 1) * CellSize, y0 = (row - 1) * CellSize;
  std::uint8_t &entry = Puzzle.EntryAt(col, row);

  // Backspace never erases: the cursor steps back and shows where it is.
  auto StepBackInGrid = [&] {
    int newCol = col, newRow = row;
    if (col > 1 && !Puzzle.IsBlack(col - 1, row)) {
      FGridCursor = TGridPoint{x0 - CellSize, y0};
      newCol = col - 1;
    } else if (col == 1 && row > 1 && !Puzzle.IsBlack(Puzzle.Cols, row - 1)) {
      // One pixel inside the right edge, so that the division by CellSize still gives the last
      // column.
      FGridCursor = TGridPoint{Puzzle.Cols * CellSize - 1, y0 - CellSize};
      newCol = Puzzle.Cols;
      newRow = row - 1;
    }
    PaintSquare(newCol, newRow, clYellow, Puzzle.EntryAt(newCol, newRow));
  };
  if (Key == Backspace) {
    StepBackInGrid();
    return;
  }

  std::uint8_t applied = static_cast<std::uint8_t>(Key);
  // Enter steps on and keeps the letter; an empty square is painted as a space.
  if (Key == Enter) applied = entry != 0 ? entry : Space;
  if (Key == Plus) applied = Puzzle.SolutionAt(col, row);
  PaintSquare(col, row, FBackColor, applied);
  entry = applied == Space ? 0 : applied;

  // The cursor moves right, or from the last column to the start of the next row. A black square
  // or the end of the diagram drops it.
  if (col < Puzzle.Cols && !Puzzle.IsBlack(col + 1, row))
    FGridCursor = TGridPoint{x0 + CellSize, y0};
  else if (col == Puzzle.Cols && row < Puzzle.Rows && !Puzzle.IsBlack(1, row + 1))
    FGridCursor = TGridPoint{1, y0 + CellSize};
  else
    FGridCursor.reset();

  const int key = Puzzle.CellWordAt(col, row);
  if (PositionOfKey(key) == 1) AcrosticBox.Repaint();
  if (key != 0) RefreshClueLine(WordOfKey(key));
}

void TRunVorlixForm1::TypeInAnswer(char Key) {
  const int position = FAnswerPos, word = CurrentWord;
  const int key = WordKey(position, word);
  const int next = Key == Backspace ? (position > 1 ? position - 1 : 1) : position + 1;
  if (Puzzle.WordCellOf(key) != 0) {
    int col = 0, row = 0;
    GetWordCell(Puzzle, key, col, row);
    std::uint8_t &entry = Puzzle.EntryAt(col, row);
    if (Key == Plus)
      entry = Puzzle.SolutionAt(col, row);
    else if (Key == Space)
      entry = 0;
    else if (Key >= 'A' && Key <= 'Z')
      entry = static_cast<std::uint8_t>(Key);
  }
  // 32 stands for no cursor. After the last letter of a five-letter word next is 6, which has no
  // cell, so entry ends. The length test comes first, so WordKey is not asked for a position past
  // MaxWordLength.
  const bool ends = next > MaxWordLength || Puzzle.WordCellOf(WordKey(next, word)) == 0;
  FAnswerPos = ends ? 32 : next;
  Repaint();
  if (word != 0) RefreshClueLine(word);
}
