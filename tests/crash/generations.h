// The letters the crash test saves: generation n of a full-size diagram.
// Every square depends on n, so a file mixing two generations, or cut
// short, matches none; the first squares spell n, so a file says which
// generation it claims to be.
#pragma once

#include <string>

#include "puzzle/progress.h"
#include "puzzle/record.h"

namespace crash {

constexpr int DigitSquares = 9;

inline TPuzzleRecord Generation(long long n) {
  TPuzzleRecord record{};
  record.Cols = MaxCols;
  record.Rows = MaxRows;
  const std::string digits = std::to_string(n);
  for (int row = 1; row <= MaxRows; ++row)
    for (int col = 1; col <= MaxCols; ++col)
      record.EntryAt(col, row) = static_cast<std::uint8_t>('A' + (n + col * 7 + row * 13) % 26);
  for (int col = 1; col <= DigitSquares; ++col) {
    const std::size_t from = DigitSquares - digits.size();
    const std::size_t at = static_cast<std::size_t>(col - 1);
    record.EntryAt(col, 1) = at < from ? 0 : static_cast<std::uint8_t>(digits[at - from]);
  }
  return record;
}

// The generation the letters claim to be; 0 for none (an empty diagram).
inline long long GenerationOf(const TPuzzleRecord &record) {
  long long n = 0;
  for (int col = 1; col <= DigitSquares; ++col) {
    const std::uint8_t entry = record.EntryAt(col, 1);
    if (entry >= '0' && entry <= '9') n = n * 10 + (entry - '0');
  }
  return n;
}

inline std::string GenerationText(long long n) { return FormatProgress(Generation(n)); }

}  // namespace crash
