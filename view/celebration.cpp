/*
 * Draws one batch of random solution letters through the painter, skipping black squares; the
 * caller owns the random engine, so successive batches continue its sequence.
 */
#include "view/celebration.h"

namespace {
constexpr int DrawsPerBatch = 50;
}

void FlashLetters(TPainter &painter, const TPuzzleRecord &record, std::mt19937 &random) {
  // The distributions below need a range that holds at least 1, so an empty record must return
  // first.
  if (record.Cols < 1 || record.Rows < 1) return;
  std::uniform_int_distribution<int> pickCol(1, record.Cols), pickRow(1, record.Rows);
  std::uniform_int_distribution<int> pickColour(1, static_cast<int>(CelebrationColors.size()));
  for (int draw = 0; draw < DrawsPerBatch; ++draw) {
    const int col = pickCol(random);
    const int row = pickRow(random);
    const TColor colour = CelebrationColors[static_cast<size_t>(pickColour(random) - 1)];
    if (record.IsBlack(col, row)) continue;
    painter.SquareLetter({col, row}, record.SolutionAt(col, row), colour);
  }
}
