// The game on the small puzzle, with its letters written as rows joined by
// '/': '.' empty, '#' black.
//
//   S U N - D    word 1 SUN; word 2 DAYS: D (5,1), A (5,2), Y (4,2), S (3,2);
//   O # S Y A    word 3 OWL: O (1,2), W (1,3), L (5,3); (4,1) a hyphen.
//   W # # # L
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "tests/common/puzzles.h"

namespace fixture {

using Squares = std::vector<TSquare>;

inline TGame SmallGame(const std::string &entries = "") {
  TGame game;
  game.Record() = SmallPuzzle();
  int col = 1, row = 1;
  for (char c : entries) {
    if (c == '/') {
      ++row;
      col = 1;
      continue;
    }
    game.Record().EntryAt(col++, row) = c == '.' || c == '#' ? 0 : static_cast<std::uint8_t>(c);
  }
  game.Start();
  return game;
}

inline std::string Entries(const TGame &game) {
  const TPuzzleRecord &record = game.Record();
  std::string rows;
  for (int row = 1; row <= record.Rows; ++row) {
    if (row > 1) rows += '/';
    for (int col = 1; col <= record.Cols; ++col) {
      const std::uint8_t entry = record.EntryAt(col, row);
      rows += record.IsBlack(col, row) ? '#' : entry == 0 ? '.' : static_cast<char>(entry);
    }
  }
  return rows;
}

inline TSquare Cursor(const TGame &game) {
  return game.GridCursor() ? *game.GridCursor() : TSquare{0, 0};
}

}  // namespace fixture

inline void PrintTo(const TSquare &square, std::ostream *out) {
  *out << "(" << square.Col << "," << square.Row << ")";
}
