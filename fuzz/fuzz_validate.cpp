// Any bytes as a puzzle record: whatever the validator accepts is walked the way the
// views, the selection and the commands walk it, and must stay inside its tables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "puzzle/record.h"
#include "puzzle/validate.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

bool InArea(const TPuzzleRecord &record, int col, int row) {
  return col >= 1 && col <= record.Cols && row >= 1 && row <= record.Rows;
}

// The answer strip looks at all 31 positions of a word; letter entry and the reveal
// write and read the squares found there.
void WalkWord(TPuzzleRecord &record, int word, int wordCount) {
  bool ended = false;
  for (int position = 1; position <= MaxWordLength; ++position) {
    const int key = WordKey(position, word);
    int col = 0;
    int row = 0;
    GetWordCell(record, key, col, row);
    if (col == 0 && row == 0) {
      ended = true;
      continue;
    }
    Require(!ended && word <= wordCount && InArea(record, col, row));
    Require(record.CellWordAt(col, row) == key && !record.IsBlack(col, row));
    record.EntryAt(col, row) = record.SolutionAt(col, row);
  }
}

// A click on a square selects the clue line of its word and the position in the strip.
void WalkSquares(const TPuzzleRecord &record, int wordCount) {
  for (int col = 1; col <= record.Cols; ++col) {
    for (int row = 1; row <= record.Rows; ++row) {
      if (record.IsBlack(col, row)) continue;
      const int key = record.CellWordAt(col, row);
      if (key == 0) continue;
      const int word = WordOfKey(key);
      Require(word >= 1 && word <= wordCount && !record.ClueText(word).empty());
      Require(PositionOfKey(key) >= 1 && PositionOfKey(key) <= MaxWordLength);
      Require(record.WordCellOf(key) == SquareCode(col, row));
    }
  }
}

void WalkTexts(const TPuzzleRecord &record, int wordCount) {
  for (int word = 1; word <= MaxWords; ++word)
    Require(record.ClueText(word).empty() == (word > wordCount));
  Require(record.AuthorText().size() <= MaxTextLength);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  TPuzzleRecord record{};
  std::memcpy(&record, data, size < sizeof record ? size : sizeof record);
  if (ValidateRecord(record)) return 0;
  const int wordCount = CountWords(record);
  for (int word = 1; word <= MaxWords; ++word) WalkWord(record, word, wordCount);
  WalkSquares(record, wordCount);
  WalkTexts(record, wordCount);
  return 0;
}
