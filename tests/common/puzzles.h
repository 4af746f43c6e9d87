// Puzzle records built by hand, for native and Windows tests alike.
#pragma once

#include <cstring>
#include <string>

#include "puzzle/record.h"

namespace fixture {

inline void SetText(std::uint8_t (&entry)[TextEntrySize], const std::string &text) {
  entry[0] = static_cast<std::uint8_t>(text.size());
  std::memcpy(entry + 1, text.data(), text.size());
}

inline std::int16_t &WordCellEntry(TPuzzleRecord &record, int key) {
  return record.WordCell[key - 1];
}

// Makes (col, row) letter `position` of `word`, in both directions of the lookup.
inline void PlaceLetter(TPuzzleRecord &record, int col, int row, char letter, int word,
                        int position) {
  record.Solution[col - 1][row - 1] = static_cast<std::uint8_t>(letter);
  record.CellWord[col - 1][row - 1] = static_cast<std::int16_t>(WordKey(position, word));
  WordCellEntry(record, WordKey(position, word)) = static_cast<std::int16_t>(SquareCode(col, row));
}

inline void PlaceBlack(TPuzzleRecord &record, int col, int row) {
  record.Solution[col - 1][row - 1] = BlackSquare;
  record.CellWord[col - 1][row - 1] = 1;
}

// 5 columns, 3 rows:   S U N - D
//                      O # S Y A
//                      W # # # L
// word 1 SUN along row 1, word 2 DAYS from (5, 1) down and back left,
// word 3 OWL from (1, 2) down and then to (5, 3); (4, 1) is a hyphen.
inline TPuzzleRecord SmallPuzzle() {
  TPuzzleRecord record{};
  record.Cols = 5;
  record.Rows = 3;
  PlaceLetter(record, 1, 1, 'S', 1, 1);
  PlaceLetter(record, 2, 1, 'U', 1, 2);
  PlaceLetter(record, 3, 1, 'N', 1, 3);
  record.Solution[3][0] = Hyphen;
  PlaceLetter(record, 5, 1, 'D', 2, 1);
  PlaceLetter(record, 5, 2, 'A', 2, 2);
  PlaceLetter(record, 4, 2, 'Y', 2, 3);
  PlaceLetter(record, 3, 2, 'S', 2, 4);
  PlaceLetter(record, 1, 2, 'O', 3, 1);
  PlaceLetter(record, 1, 3, 'W', 3, 2);
  PlaceLetter(record, 5, 3, 'L', 3, 3);
  PlaceBlack(record, 2, 2);
  PlaceBlack(record, 2, 3);
  PlaceBlack(record, 3, 3);
  PlaceBlack(record, 4, 3);
  SetText(record.Clue[0], "Star of the day");
  SetText(record.Clue[1], "Stretches of time");
  SetText(record.Clue[2], "Night bird");
  SetText(record.Author, "SDO");
  return record;
}

// One word of the longest length across a diagram of one row: no entry ends it.
inline TPuzzleRecord LongestWordPuzzle() {
  TPuzzleRecord record{};
  record.Cols = MaxCols;
  record.Rows = 1;
  for (int col = 1; col <= MaxCols; ++col) PlaceLetter(record, col, 1, 'A' + col % 26, 1, col);
  SetText(record.Clue[0], "Everything");
  SetText(record.Author, "A");
  return record;
}

// A diagram of letters only, filled in reading order by `words` words of
// nearly equal length (the first ones one letter longer), each with a clue.
inline TPuzzleRecord FullPuzzle(int cols, int rows, int words) {
  TPuzzleRecord record{};
  record.Cols = static_cast<std::int16_t>(cols);
  record.Rows = static_cast<std::int16_t>(rows);
  const int squares = cols * rows;
  int square = 0;
  std::string author;
  for (int word = 1; word <= words; ++word) {
    const int length = squares / words + (word <= squares % words ? 1 : 0);
    for (int position = 1; position <= length; ++position, ++square) {
      const char letter = static_cast<char>('A' + (square * 7 + word) % 26);
      PlaceLetter(record, square % cols + 1, square / cols + 1, letter, word, position);
      if (position == 1) author += letter;
    }
    SetText(record.Clue[word - 1], "Clue number " + std::to_string(word));
  }
  SetText(record.Author, author);
  return record;
}

// A player's letters as rows joined by '/': '.' empty, '#' black.
inline std::string EntriesOf(const TPuzzleRecord &record) {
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

// Sets the letters in the same notation.
inline void SetEntries(TPuzzleRecord &record, const std::string &rows) {
  int col = 1, row = 1;
  for (char c : rows) {
    if (c == '/') {
      ++row;
      col = 1;
      continue;
    }
    record.Entry[col - 1][row - 1] = c == '.' || c == '#' ? 0 : static_cast<std::uint8_t>(c);
    ++col;
  }
}

}  // namespace fixture
