/*
 * Turns the record's raw tables into checked answers: a word key or word number out of range
 * yields 0 or an empty text instead of an index past a table.
 */
#include "puzzle/record.h"

namespace {

std::string LengthPrefixedText(const std::uint8_t (&entry)[TextEntrySize]) {
  // Capped so the copy stays inside the 81-byte entry: a length byte of 200 yields 80 characters.
  const int length = entry[0] > MaxTextLength ? MaxTextLength : entry[0];
  return std::string(reinterpret_cast<const char *>(entry + 1), length);
}

}  // namespace

bool TPuzzleRecord::IsPunctuation(int col, int row) const {
  const std::uint8_t solution = SolutionAt(col, row);
  return solution == Hyphen || solution == Apostrophe;
}

int TPuzzleRecord::WordCellOf(int key) const {
  if (key < 1 || key > WordKeyCount) return 0;
  return WordCell[key - 1];
}

std::string TPuzzleRecord::ClueText(int word) const {
  if (word < 1 || word > MaxWords) return {};
  return LengthPrefixedText(Clue[word - 1]);
}

std::string TPuzzleRecord::AuthorText() const { return LengthPrefixedText(Author); }

void GetWordCell(const TPuzzleRecord &record, int key, int &col, int &row) {
  const int code = record.WordCellOf(key);
  // Code 1203 gives column 12, row 3.
  col = code / 100;
  row = code % 100;
}

int CountWords(const TPuzzleRecord &record) {
  int count = 0;
  for (int word = 1; word <= MaxWords; ++word)
    if (record.WordCellOf(WordKey(1, word)) != 0) ++count;
  return count;
}
