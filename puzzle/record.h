// The puzzle record: the file format appended to the player and, byte for
// byte, the in-memory model every view and rule reads in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int MaxCols = 31;
constexpr int MaxRows = 21;
constexpr int MaxWords = 30;
constexpr int MaxWordLength = 31;
constexpr int MaxTextLength = 80;
constexpr int TextEntrySize = MaxTextLength + 1;
constexpr int WordKeyCount = 3200;

constexpr int PuzzleRecordSize = 11519;
constexpr long MinPlayerFileSize = 690000;
constexpr std::uint8_t BlackSquare = 219;
constexpr std::uint8_t Hyphen = '-';
constexpr std::uint8_t Apostrophe = '\'';

#pragma pack(push, 1)
struct TPuzzleRecord {
  std::int16_t Cols;
  std::int16_t Rows;
  // Square arrays run column-major: all 21 rows of column 1 first.
  std::uint8_t Solution[MaxCols][MaxRows];
  std::uint8_t Entry[MaxCols][MaxRows];
  std::int16_t CellWord[MaxCols][MaxRows];
  std::int16_t WordCell[WordKeyCount];  // entry for word key k at [k - 1]
  std::uint8_t Clue[MaxWords][TextEntrySize];
  std::uint8_t Author[TextEntrySize];

  // Squares are 1-based (column, row); callers keep them inside the arrays.
  std::uint8_t &EntryAt(int col, int row) { return Entry[col - 1][row - 1]; }
  std::uint8_t EntryAt(int col, int row) const { return Entry[col - 1][row - 1]; }
  std::uint8_t SolutionAt(int col, int row) const { return Solution[col - 1][row - 1]; }
  int CellWordAt(int col, int row) const { return CellWord[col - 1][row - 1]; }
  bool IsBlack(int col, int row) const { return SolutionAt(col, row) == BlackSquare; }
  bool IsPunctuation(int col, int row) const;
  // Word key 1..3200; anything else has no square and answers 0.
  int WordCellOf(int key) const;
  // Texts go by their length byte alone, never past 80 characters.
  std::string ClueText(int word) const;
  std::string AuthorText() const;
};
#pragma pack(pop)

static_assert(sizeof(TPuzzleRecord) == PuzzleRecordSize, "record size");
static_assert(offsetof(TPuzzleRecord, Cols) == 0);
static_assert(offsetof(TPuzzleRecord, Rows) == 2);
static_assert(offsetof(TPuzzleRecord, Solution) == 4);
static_assert(offsetof(TPuzzleRecord, Entry) == 655);
static_assert(offsetof(TPuzzleRecord, CellWord) == 1306);
static_assert(offsetof(TPuzzleRecord, WordCell) == 2608);
static_assert(offsetof(TPuzzleRecord, Clue) == 9008);
static_assert(offsetof(TPuzzleRecord, Author) == 11438);
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the record's 16-bit fields are read in place as little-endian");

// Word key: position * 100 + word. Square code: column * 100 + row.
constexpr int WordKey(int position, int word) { return position * 100 + word; }
constexpr int WordOfKey(int key) { return key % 100; }
constexpr int PositionOfKey(int key) { return key / 100; }
constexpr int SquareCode(int col, int row) { return col * 100 + row; }

// Square of a word key; column 0 and row 0 when the key has no letter.
void GetWordCell(const TPuzzleRecord &record, int key, int &col, int &row);

// Number of words with a first letter (words 1..30).
int CountWords(const TPuzzleRecord &record);
