// The diagram: its paint, the highlighted entry run, single squares.
#include "app/main_form.h"
#include "puzzle/record.h"
#include "view/layout.h"

void TRunVorlixForm1::DrawLetter(TCanvas &canvas, int squareLeft, int squareTop,
                                 std::uint8_t letter) {
  const std::string text(1, static_cast<char>(letter));
  const TBrushStyle style = canvas.Brush.Style;
  // With a clear brush the text adds no background box over the square's fill. The old style is
  // put back because the caller goes on using the same canvas.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.TextOut(squareLeft + (CellSize - canvas.TextWidth(text)) / 2, squareTop + FTextTop, text);
  canvas.Brush.Style = style;
}

void TRunVorlixForm1::PaintSquare(int col, int row, TColor fill, std::uint8_t letter) {
  TCanvas &canvas = GridBox.Canvas;
  const int x = (col - 1) * CellSize, y = (row - 1) * CellSize;
  canvas.Brush.SetColor(fill);
  // The extra pixel makes neighbours share a border: with squares of 20, column 1 covers 0 to 20
  // and column 2 starts at 20.
  canvas.Rectangle(x, y, x + CellSize + 1, y + CellSize + 1);
  if (letter != 0 && letter != ' ') DrawLetter(canvas, x, y, letter);
}

void TRunVorlixForm1::GridBoxPaint(TObject *) {
  TCanvas &canvas = GridBox.Canvas;
  canvas.Pen.Color = FLineColor;
  for (int row = 1; row <= Puzzle.Rows; ++row) {
    for (int col = 1; col <= Puzzle.Cols; ++col) {
      if (Puzzle.IsBlack(col, row)) {
        PaintSquare(col, row, FLineColor, 0);
        continue;
      }
      // Punctuation is given, not solved: it counts as entered from the
      // first paint on.
      if (Puzzle.IsPunctuation(col, row)) Puzzle.EntryAt(col, row) = Puzzle.SolutionAt(col, row);
      PaintSquare(col, row, FBackColor, Puzzle.EntryAt(col, row));
    }
  }
  if (FGridCursor) PaintEntryRun(FGridCursor->X, FGridCursor->Y, clYellow);
}

// Paints from the square under the pixel to the next black square or the diagram's end, running on
// from one row to the next. White stands for removing the highlight: the squares get FBackColor
// and the cursor is forgotten.
void TRunVorlixForm1::PaintEntryRun(int X, int Y, TColor Colour) {
  const bool unhighlight = Colour == clWhite;
  const TColor fill = unhighlight ? FBackColor : Colour;
  int col = X / CellSize + 1, row = Y / CellSize + 1;
  if (col >= 1 && col <= Puzzle.Cols && row >= 1 && row <= Puzzle.Rows) {
    do {
      PaintSquare(col, row, fill, Puzzle.EntryAt(col, row));
      // Stepping may leave the last row, so the loop tests the row before it asks IsBlack.
      if (++col > Puzzle.Cols) {
        col = 1;
        ++row;
      }
    } while (row <= Puzzle.Rows && !Puzzle.IsBlack(col, row));
  }
  if (unhighlight) FGridCursor.reset();
  GridBox.Canvas.Brush.SetColor(FBackColor);
}
