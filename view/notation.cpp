/*
 * Numbers the letter squares and ties them to their clues, then reads those numbers back word by
 * word. Both functions index the list row by row from the record's column count, so they must be
 * given the same record.
 */
#include "view/notation.h"

namespace {
constexpr int AlphabetLength = 26;
}

std::string ClueLetterOf(int word) {
  if (word < 1) return {};
  const char letter = static_cast<char>('A' + (word - 1) % AlphabetLength);
  // Word 28 takes letter 27 % 26 = 1, a B, repeated 27 / 26 + 1 = 2 times.
  return std::string(static_cast<size_t>((word - 1) / AlphabetLength + 1), letter);
}

std::vector<TSquareNotation> DiagramNotation(const TPuzzleRecord &record) {
  std::vector<TSquareNotation> notation(static_cast<size_t>(record.Cols * record.Rows));
  int number = 0;
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col) {
      // Skipped squares keep number 0 and an empty letter, and do not advance the count.
      if (record.IsBlack(col, row) || record.IsPunctuation(col, row)) continue;
      TSquareNotation &square = notation[static_cast<size_t>((row - 1) * record.Cols + col - 1)];
      square.Number = ++number;
      const int key = record.CellWordAt(col, row);
      if (key > 0 && PositionOfKey(key) > 0) square.ClueLetter = ClueLetterOf(WordOfKey(key));
    }
  return notation;
}

std::vector<int> WordSquareNumbers(const TPuzzleRecord &record,
                                   const std::vector<TSquareNotation> &notation, int word) {
  std::vector<int> numbers;
  for (int position = 1; position <= MaxWordLength; ++position) {
    const int key = WordKey(position, word);
    if (record.WordCellOf(key) == 0) break;
    int col = 0, row = 0;
    GetWordCell(record, key, col, row);
    const size_t index = static_cast<size_t>((row - 1) * record.Cols + col - 1);
    // A square beyond the list yields 0, so the result still has one number per letter.
    numbers.push_back(index < notation.size() ? notation[index].Number : 0);
  }
  return numbers;
}
