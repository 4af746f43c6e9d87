// Check Answers: an unfinished diagram is reported, wrong squares are crossed
// out after a message, a correct one is greeted by flashing letters.
#include "commands/check.h"

#include <chrono>
#include <random>

#include "app/main_form.h"
#include "commands/open_squares.h"
#include "commands/vorlix_procs.h"
#include "solve/selection.h"
#include "toolkit/application.h"
#include "view/layout.h"

TColor SavedFontColor = 0;

namespace {

constexpr int Batches = 120;
constexpr int DrawsPerBatch = 50;
constexpr int BatchPauseMs = 2;
// Long enough for the paints the closed message box left behind.
constexpr int CrossPauseMs = 5;
constexpr int CrossInset = 6;
constexpr int CrossOutset = 5;

bool IsWrong(int col, int row) { return Puzzle.EntryAt(col, row) != Puzzle.SolutionAt(col, row); }

bool HasErrors() {
  bool errors = false;
  ForEachOpenSquare([&](int col, int row) { errors = errors || IsWrong(col, row); });
  return errors;
}

void DrawCross(TCanvas &canvas, int col, int row) {
  const int s = CellSize, x0 = (col - 1) * s, y0 = (row - 1) * s;
  canvas.MoveTo(x0 + CrossInset, y0 + CrossInset);
  canvas.LineTo(x0 + s - CrossOutset, y0 + s - CrossOutset);
  canvas.MoveTo(x0 + s - CrossOutset, y0 + CrossInset);
  canvas.LineTo(x0 + CrossInset, y0 + s - CrossOutset);
}

// One batch of the animation: random squares, each letter in a random colour,
// where and how the diagram draws it. A black square drawn counts all the same.
void FlashLetters(TRunVorlixForm1 &form, std::mt19937 &random) {
  if (Puzzle.Cols < 1 || Puzzle.Rows < 1) return;
  TCanvas &canvas = form.GridBox.Canvas;
  std::uniform_int_distribution<int> pickCol(1, Puzzle.Cols), pickRow(1, Puzzle.Rows);
  std::uniform_int_distribution<int> pickColour(1, static_cast<int>(CelebrationColors.size()));
  for (int draw = 0; draw < DrawsPerBatch; ++draw) {
    const int col = pickCol(random);
    const int row = pickRow(random);
    canvas.Font.Color = CelebrationColors[static_cast<size_t>(pickColour(random) - 1)];
    if (Puzzle.IsBlack(col, row)) continue;
    // CellSize is read at each draw: a resize during a pause changes it.
    form.DrawLetter(canvas, (col - 1) * CellSize, (row - 1) * CellSize,
                    Puzzle.SolutionAt(col, row));
  }
}

}  // namespace

void TRunVorlixForm1::ScoreBtnClick(TObject *) {
  if (!IsGridComplete()) {
    ShowMessage("Puzzle has not been completed !");
    return;
  }
  if (!HasErrors()) {
    Celebrate();
    return;
  }
  ShowMessage("There are errors in the solution !");
  MarkErrors();
}

bool TRunVorlixForm1::IsGridComplete() {
  bool complete = true;
  ForEachOpenSquare(
      [&](int col, int row) { complete = complete && Puzzle.EntryAt(col, row) != 0; });
  return complete;
}

void TRunVorlixForm1::MarkErrors() {
  VorlixProcs->Pause(CrossPauseMs);
  TCanvas &canvas = GridBox.Canvas;
  const int width = canvas.Pen.Width;
  const TColor colour = canvas.Pen.Color;
  canvas.Pen.Width = 2;
  canvas.Pen.Color = clRed;
  ForEachOpenSquare([&](int col, int row) {
    if (IsWrong(col, row)) DrawCross(canvas, col, row);
  });
  canvas.Pen.Width = width;
  canvas.Pen.Color = colour;
}

void TRunVorlixForm1::Celebrate() {
  TCanvas &canvas = GridBox.Canvas;
  SavedFontColor = canvas.Font.Color;
  canvas.Brush.Style = TBrushStyle::bsClear;
  std::mt19937 random(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  for (int batch = 0; batch < Batches; ++batch) {
    FlashLetters(*this, random);
    VorlixProcs->Pause(BatchPauseMs);
  }
  canvas.Font.Color = SavedFontColor;
  canvas.Brush.Style = TBrushStyle::bsSolid;

  FGridCursor.reset();
  CurrentWord = 0;
  FAnswerPos = 32;
  ClueList.SetItemIndex(-1);
  ClueList.SetCaretIndex(-1);
  Repaint();
}
