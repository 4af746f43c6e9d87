// The walk the commands share: every open square of the diagram, row by row.
#pragma once

#include "puzzle/record.h"

template <class Visit>
void ForEachOpenSquare(Visit visit) {
  for (int row = 1; row <= Puzzle.Rows; ++row)
    for (int col = 1; col <= Puzzle.Cols; ++col)
      if (!Puzzle.IsBlack(col, row)) visit(col, row);
}
