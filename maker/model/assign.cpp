#include "maker/model/assign.h"

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>

namespace maker {
namespace {

using Pools = std::array<std::vector<Square>, 26>;

// The line end parts the pieces, so "AB","C" and "A","BC" seed differently.
std::uint32_t Hash(std::uint32_t hash, std::string_view text) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return (hash ^ '\n') * 16777619u;
}

std::uint32_t Seed(const Diagram &diagram, const std::vector<SourceWord> &words) {
  std::uint32_t hash = 2166136261u;
  for (const std::string &row : diagram.rows) hash = Hash(hash, row);
  for (const SourceWord &word : words) hash = Hash(hash, word.answer);
  return hash;
}

Pools FreeSquares(const Diagram &diagram, const std::vector<SourceWord> &words) {
  std::vector<bool> taken(diagram.cols * diagram.RowCount(), false);
  for (const SourceWord &word : words)
    for (const Square square : word.squares)
      taken[(square.row - 1) * diagram.cols + square.col - 1] = true;
  Pools pools;
  for (int row = 1; row <= diagram.RowCount(); ++row)
    for (int col = 1; col <= diagram.cols; ++col) {
      const char cell = diagram.At({col, row});
      if (cell >= 'A' && cell <= 'Z' && !taken[(row - 1) * diagram.cols + col - 1])
        pools[cell - 'A'].push_back({col, row});
    }
  return pools;
}

// Fisher-Yates by hand: std::shuffle and the standard distributions may draw
// differently from one library to the next, the raw engine output may not.
void Shuffle(std::vector<Square> &squares, std::mt19937 &generator) {
  for (std::size_t i = squares.size(); i > 1; --i)
    std::swap(squares[i - 1], squares[generator() % i]);
}

}  // namespace

Assignment AssignLetters(const Diagram &diagram, const std::vector<SourceWord> &words) {
  Pools pools = FreeSquares(diagram, words);
  std::mt19937 generator(Seed(diagram, words));
  for (std::vector<Square> &pool : pools) Shuffle(pool, generator);
  Assignment assignment;
  for (const SourceWord &word : words) {
    if (!word.squares.empty()) {
      assignment.push_back(word.squares);
      continue;
    }
    std::vector<Square> &squares = assignment.emplace_back();
    for (const char letter : word.answer) {
      std::vector<Square> &pool = pools[letter - 'A'];
      squares.push_back(pool.back());
      pool.pop_back();
    }
  }
  return assignment;
}

}  // namespace maker
