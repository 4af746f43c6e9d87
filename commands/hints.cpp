// Fill Letter and Fill Word press the plus key of letter entry for the
// player; Show Solution, while held, shows the missing letters in grey.
#include "app/main_form.h"
#include "commands/open_squares.h"
#include "puzzle/record.h"
#include "solve/selection.h"
#include "view/layout.h"

namespace {

constexpr int RevealPicture = 4;
// One past the last picture: the button shows none while held.
constexpr int NoPicture = 7;
constexpr std::uint8_t NoFirstLetter = 255;

// Letter entry clears the key it is handed, so every press starts afresh.
void PressPlus(TRunVorlixForm1 &form) {
  char key = '+';
  form.FormKeyPress(&form, key);
}

bool IsEmpty(std::uint8_t entry) { return entry == 0 || entry == ' '; }

std::uint8_t SolutionText(int col, int row) {
  const std::uint8_t solution = Puzzle.SolutionAt(col, row);
  return solution == 0 ? ' ' : solution;
}

}  // namespace

void TRunVorlixForm1::LetterBtnClick(TObject *) { PressPlus(*this); }

void TRunVorlixForm1::WordBtnClick(TObject *) {
  if (CurrentWord == 0) {
    do PressPlus(*this);
    while (FGridCursor);
    return;
  }
  const auto answerCursorSet = [this] { return FAnswerPos >= 1 && FAnswerPos <= MaxWordLength; };
  if (!answerCursorSet()) return;
  do PressPlus(*this);
  while (answerCursorSet());
}

void TRunVorlixForm1::RevealBtnMouseDown(TObject *, TMouseButton, TShiftState, int, int) {
  RevealBtn.SetImageIndex(NoPicture);
  TCanvas &grid = GridBox.Canvas, &strip = AcrosticBox.Canvas;
  const TColor gridColour = grid.Font.Color;
  grid.Brush.Style = strip.Brush.Style = TBrushStyle::bsClear;
  grid.Font.Color = strip.Font.Color = clGray;

  ForEachOpenSquare([&](int col, int row) {
    if (IsEmpty(Puzzle.EntryAt(col, row)))
      DrawLetter(grid, (col - 1) * CellSize, (row - 1) * CellSize, SolutionText(col, row));
  });
  for (int word = 1; word <= FWordCount; ++word) {
    const int key = WordKey(1, word);
    // A word without a first letter names no square to look at.
    if (Puzzle.WordCellOf(key) == 0) continue;
    int col = 0, row = 0;
    GetWordCell(Puzzle, key, col, row);
    const std::uint8_t solution = Puzzle.SolutionAt(col, row);
    if (solution != 0 && solution != NoFirstLetter && IsEmpty(Puzzle.EntryAt(col, row)))
      DrawLetter(strip, (word - 1) * CellSize, 0, solution);
  }

  grid.Font.Color = strip.Font.Color = gridColour;
  grid.Brush.Style = strip.Brush.Style = TBrushStyle::bsSolid;
}

void TRunVorlixForm1::RevealBtnMouseUp(TObject *, TMouseButton, TShiftState, int, int) {
  RevealBtn.SetImageIndex(RevealPicture);
  Repaint();
}
