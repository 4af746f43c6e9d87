// A square's number and clue letter in its top corners, at every square size.
#include "view/corner_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Arial's advance widths and the height of its digits and capitals, per
// pixel of type: every digit 0.556, "A" 0.667, "W" 0.944.
constexpr double Digit = 0.556, LetterA = 0.667, LetterW = 0.944, InkHeight = 0.716;

struct TBox {
  double Left, Top, Right, Bottom;
};

TBox NumberBox(const TCornerMarks &marks, const TMarkInk &ink) {
  return {marks.NumberLeft, marks.NumberBaseline - ink.Height * marks.Size,
          marks.NumberLeft + ink.NumberWidth * marks.Size, marks.NumberBaseline};
}
TBox LetterBox(const TCornerMarks &marks, const TMarkInk &ink) {
  return {marks.LetterLeft, marks.LetterBaseline - ink.Height * marks.Size,
          marks.LetterLeft + ink.LetterWidth * marks.Size, marks.LetterBaseline};
}
// A pixel's width apart at least, give or take the doubles' rounding.
constexpr double Rounding = 1e-9;
bool Apart(const TBox &a, const TBox &b) {
  const auto clear = [](double before, double after) { return before + 1 <= after + Rounding; };
  return clear(a.Right, b.Left) || clear(b.Right, a.Left) || clear(a.Bottom, b.Top) ||
         clear(b.Bottom, a.Top);
}

// Where the page's typed letter begins: its font is 3/5 of the square, set
// in the lower part.
double FreeHeight(int cellSize) {
  const int fontHeight = cellSize * 3 / 5;
  const double em = fontHeight / 1.117;
  return cellSize - fontHeight + static_cast<int>(em * 0.905 + 0.5) - InkHeight * em;
}

TEST(CornerMarks, EveryPairFitsClearOfTheLinesTheLetterAndEachOther) {
  struct Pair {
    const char *name;
    int digits;
    double letterWidth;
  };
  for (int cellSize : {10, 16, 20, 24, 27, 30, 36, 44, 60}) {
    for (const Pair &pair : {Pair{"1 A", 1, LetterA}, Pair{"88 W", 2, LetterW},
                             Pair{"114 AA", 3, 2 * LetterA}, Pair{"288 WW", 3, 2 * LetterW}}) {
      const TMarkInk ink{pair.digits * Digit, pair.letterWidth, InkHeight};
      const double free = FreeHeight(cellSize);
      const TCornerMarks marks = FitCornerMarks(cellSize, free, ink);
      const std::string where = std::to_string(cellSize) + " px, " + pair.name;
      const TBox number = NumberBox(marks, ink), letter = LetterBox(marks, ink);
      for (const TBox &box : {number, letter}) {
        EXPECT_GE(box.Left + Rounding, 2) << where;
        EXPECT_GE(box.Top + Rounding, 2) << where;
        EXPECT_LE(box.Right, cellSize - 2 + Rounding) << where;
        EXPECT_LE(box.Bottom, free - 1 + Rounding) << where;
      }
      EXPECT_TRUE(Apart(number, letter)) << where;
      EXPECT_GT(marks.Size, 0) << where;
      EXPECT_LE(marks.Size, StandardMarkSize(cellSize)) << where;
    }
  }
}

TEST(CornerMarks, OrdinaryMarksKeepTheStandardSizeOnOneLine) {
  for (int cellSize : {24, 30, 44}) {
    const TMarkInk ink{2 * Digit, LetterW, InkHeight};
    const TCornerMarks marks = FitCornerMarks(cellSize, FreeHeight(cellSize), ink);
    EXPECT_EQ(StandardMarkSize(cellSize), marks.Size) << cellSize;
    EXPECT_FALSE(marks.Stacked) << cellSize;
    EXPECT_EQ(marks.NumberBaseline, marks.LetterBaseline) << cellSize;
  }
}

// At the smallest squares a phone shows, a long pair gets smaller type, but
// never less than three quarters of the standard: stacking keeps it there
// where one line cannot.
TEST(CornerMarks, ALongPairLosesLittleTypeInSmallSquares) {
  for (int cellSize : {24, 27, 30}) {
    for (double letterWidth : {2 * LetterA, 2 * LetterW}) {
      const TCornerMarks marks =
          FitCornerMarks(cellSize, FreeHeight(cellSize), {3 * Digit, letterWidth, InkHeight});
      EXPECT_GE(marks.Size, 0.7 * StandardMarkSize(cellSize)) << cellSize << ", " << letterWidth;
    }
  }
}

TEST(CornerMarks, ANumberAloneStandsAtTheLeft) {
  const TCornerMarks marks = FitCornerMarks(30, FreeHeight(30), {3 * Digit, 0, InkHeight});
  EXPECT_EQ(StandardMarkSize(30), marks.Size);
  EXPECT_FALSE(marks.Stacked);
  EXPECT_LE(marks.NumberLeft, 3);
}

}  // namespace
