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
  SetEntries(game.Record(), entries);
  game.Start();
  return game;
}

inline std::string Entries(const TGame &game) { return EntriesOf(game.Record()); }

inline TSquare Cursor(const TGame &game) {
  return game.GridCursor() ? *game.GridCursor() : TSquare{0, 0};
}

}  // namespace fixture

inline void PrintTo(const TSquare &square, std::ostream *out) {
  *out << "(" << square.Col << "," << square.Row << ")";
}
