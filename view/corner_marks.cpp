#include "view/corner_marks.h"

#include <algorithm>

namespace {

// Type under six pixels is not read on a screen of one dot a pixel.
constexpr int SmallestStandardSize = 6;
// Ink kept this far from the square's lines when room is short: one clear
// pixel beside the line's own.
constexpr int TightInset = 2;

int StandardInset(int cellSize) { return std::max(1, (cellSize * 6 + 50) / 100) + 1; }
// Marks a pixel apart look as one on paper, whose squares are finer.
int Gap(int cellSize) { return std::max(2, (cellSize + 6) / 12); }

struct TFit {
  double Size = 0;
  int Inset = 0;
};

// The largest size up to `standard` that sets both on one line inside the
// insets, over the free height.
TFit OneLine(int cellSize, double freeHeight, const TMarkInk &ink, int standard) {
  TFit best;
  for (const int inset : {StandardInset(cellSize), TightInset}) {
    const double gap = ink.LetterWidth > 0 && ink.NumberWidth > 0 ? Gap(cellSize) : 0;
    const double width = ink.NumberWidth + ink.LetterWidth;
    double size = standard;
    if (width > 0) size = std::min(size, (cellSize - 2 * inset - gap) / width);
    if (ink.Height > 0) size = std::min(size, (freeHeight - 1 - inset) / ink.Height);
    if (size > best.Size) best = {size, inset};
  }
  return best;
}

// The same with the letter on a second line, under the number.
TFit TwoLines(int cellSize, double freeHeight, const TMarkInk &ink, int standard) {
  TFit best;
  for (const int inset : {StandardInset(cellSize), TightInset}) {
    const double widest = std::max(ink.NumberWidth, ink.LetterWidth);
    double size = standard;
    if (widest > 0) size = std::min(size, (cellSize - 2 * inset) / widest);
    if (ink.Height > 0)
      size = std::min(size, (freeHeight - 1 - inset - Gap(cellSize)) / (2 * ink.Height));
    if (size > best.Size) best = {size, inset};
  }
  return best;
}

}  // namespace

int StandardMarkSize(int cellSize) {
  return std::max(SmallestStandardSize, (cellSize * 3 + 5) / 10);
}

TCornerMarks FitCornerMarks(int cellSize, double freeHeight, const TMarkInk &ink) {
  const int standard = StandardMarkSize(cellSize);
  const TFit line = OneLine(cellSize, freeHeight, ink, standard);
  const bool both = ink.NumberWidth > 0 && ink.LetterWidth > 0;
  const TFit stack = both ? TwoLines(cellSize, freeHeight, ink, standard) : TFit{};
  TCornerMarks marks;
  marks.Stacked = stack.Size > line.Size;
  const TFit fit = marks.Stacked ? stack : line;
  marks.Size = std::max(0.0, fit.Size);
  const double height = ink.Height * marks.Size;
  marks.NumberLeft = fit.Inset;
  marks.NumberBaseline = fit.Inset + height;
  marks.LetterLeft = cellSize - fit.Inset - ink.LetterWidth * marks.Size;
  marks.LetterBaseline =
      marks.Stacked ? marks.NumberBaseline + Gap(cellSize) + height : marks.NumberBaseline;
  return marks;
}
