// Selection: what presses and releases on the diagram, the strips and the
// clue list select. At most one of a diagram cursor and a selected word.
#include "solve/selection.h"

#include "app/main_form.h"
#include "puzzle/record.h"
#include "view/layout.h"

int CurrentWord = 0;

namespace {

bool InDiagram(int col, int row) {
  return col >= 1 && col <= Puzzle.Cols && row >= 1 && row <= Puzzle.Rows;
}

// Which square a pixel lies in; negative pixels lie in none.
int SquareIndexOf(int pixel) { return pixel < 0 ? 0 : pixel / CellSize + 1; }

}  // namespace

void TRunVorlixForm1::WireSolving() {
  GridBox.OnMouseDown = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                               int y) { GridBoxMouseDown(sender, button, shift, x, y); };
  AcrosticBox.OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { AcrosticBoxMouseUp(sender, button, shift, x, y); };
  AnswerBox.OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                               int y) { AnswerBoxMouseUp(sender, button, shift, x, y); };
  ClueList.OnClick = [this](TObject *sender) { ClueListClick(sender); };
  ClueList.OnKeyDown = [this](TObject *sender, std::uint16_t &key, TShiftState shift) {
    ClueListKeyDown(sender, key, shift);
  };
  OnKeyDown = [this](TObject *sender, std::uint16_t &key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  OnKeyPress = [this](TObject *sender, char &key) { FormKeyPress(sender, key); };
}

void TRunVorlixForm1::GridBoxMouseDown(TObject *, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button == TMouseButton::mbRight) {
    LocateInAcrostic(SquareIndexOf(X), SquareIndexOf(Y));
    return;
  }
  PlaceGridCursor(X, Y);
  CurrentWord = 0;
  AcrosticBox.Repaint();
  FAnswerPos = 32;
  AnswerBox.Repaint();
  ClueList.SetItemIndex(-1);
  ClueList.SetCaretIndex(-1);
}

void TRunVorlixForm1::PlaceGridCursor(int X, int Y) {
  if (FGridCursor) PaintEntryRun(FGridCursor->X, FGridCursor->Y, clWhite);
  const int col = SquareIndexOf(X), row = SquareIndexOf(Y);
  if (!InDiagram(col, row) || Puzzle.IsBlack(col, row)) return;
  FGridCursor = TGridPoint{X, Y};
  PaintEntryRun(X, Y, clYellow);
}

void TRunVorlixForm1::LocateInAcrostic(int Column, int Row) {
  if (!InDiagram(Column, Row) || Puzzle.IsBlack(Column, Row)) return;
  const int key = Puzzle.CellWordAt(Column, Row);
  FAnswerPos = PositionOfKey(key);
  ClueList.SetItemIndex(WordOfKey(key) - 1);
  ClueListClick(this);
}

void TRunVorlixForm1::AcrosticBoxMouseUp(TObject *, TMouseButton, TShiftState, int X, int) {
  // Truncating toward zero: a release less than a square left of the strip
  // still names word 1.
  int word = X / CellSize + 1;
  if (word < 1 || word > FWordCount) word = 0;
  CurrentWord = word;
  FGridCursor.reset();
  ClueList.SetItemIndex(word - 1);
  FAnswerPos = 32;
  Repaint();
}

void TRunVorlixForm1::AnswerBoxMouseUp(TObject *, TMouseButton, TShiftState, int X, int) {
  const int position = X / CellSize + 1;
  FAnswerPos = position >= 1 && position <= MaxWordLength ? position : 32;
  AnswerBox.Repaint();
}

void TRunVorlixForm1::ClueListClick(TObject *Sender) {
  FGridCursor.reset();
  CurrentWord = ClueList.ItemIndex() + 1;
  if (Sender != this) FAnswerPos = 32;
  Repaint();
}

// The list never moves or scrolls by keyboard: its selection is the word's.
void TRunVorlixForm1::ClueListKeyDown(TObject *, std::uint16_t &Key, TShiftState) { Key = 0; }
