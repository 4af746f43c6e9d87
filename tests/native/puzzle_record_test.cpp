/*
 * Builds puzzle records byte by byte and checks that TPuzzleRecord reads them as the file format
 * lays them out. Put16 and PutText fill a zeroed image, FromImage copies it over a record, and the
 * tests then read fields, texts and word positions from that. Offsets are given as plain numbers
 * and not taken from the structure, so a field that moves or gains padding makes a test fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "puzzle/record.h"

namespace {

using Image = std::array<std::uint8_t, PuzzleRecordSize>;

// Little-endian, as the record is stored.
void Put16(Image &image, int offset, int value) {
  // Negative values keep their two's complement bytes: -2 is stored as FE FF.
  image[offset] = static_cast<std::uint8_t>(value & 0xFF);
  image[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void PutText(Image &image, int offset, const std::string &text) {
  // A length byte comes first and no terminator follows. The fields are 81 bytes long, so a text
  // may have at most 80 characters; nothing here checks that.
  image[offset] = static_cast<std::uint8_t>(text.size());
  std::memcpy(image.data() + offset + 1, text.data(), text.size());
}

TPuzzleRecord FromImage(const Image &image) {
  TPuzzleRecord record;
  // The bytes are taken over unchanged, so two-byte fields read correctly only on a little-endian
  // machine.
  std::memcpy(&record, image.data(), sizeof record);
  return record;
}

// Squares are stored column by column, 21 rows to each, counting from 1. Square (3, 5) has index
// 21 * 2 + 4 = 46, so its entry is at 655 + 46 = 701 and its two-byte word key at 1306 + 92 =
// 1398.
int SquareIndex(int col, int row) { return 21 * (col - 1) + (row - 1); }

// Each value sits at the offset the file format gives and is read back through the field.
struct Field {
  const char *name;
  int offset;
  int size;  // bytes
  int value;
  int (*read)(const TPuzzleRecord &);
};

// The parts follow each other without gaps: 4 + 651 squares = 655, + 651 = 1306, + 2 * 651 = 2608,
// + 2 * 3200 = 9008, + 30 * 81 = 11438 for the author. First and last elements are listed to pin
// both ends of each part.
const Field kFields[] = {
    {"Cols", 0, 2, 0x011F, [](const TPuzzleRecord &r) -> int { return r.Cols; }},
    {"Rows", 2, 2, -2, [](const TPuzzleRecord &r) -> int { return r.Rows; }},
    {"Solution(1,1)", 4, 1, 'A', [](const TPuzzleRecord &r) -> int { return r.SolutionAt(1, 1); }},
    {"Solution(1,2)", 4 + SquareIndex(1, 2), 1, 'B',
     [](const TPuzzleRecord &r) -> int { return r.SolutionAt(1, 2); }},
    {"Solution(2,1)", 4 + SquareIndex(2, 1), 1, BlackSquare,
     [](const TPuzzleRecord &r) -> int { return r.SolutionAt(2, 1); }},
    {"Solution(31,21)", 654, 1, 'Z',
     [](const TPuzzleRecord &r) -> int { return r.SolutionAt(31, 21); }},
    {"Entry(1,1)", 655, 1, 'E', [](const TPuzzleRecord &r) -> int { return r.EntryAt(1, 1); }},
    {"Entry(3,5)", 655 + SquareIndex(3, 5), 1, 'q',
     [](const TPuzzleRecord &r) -> int { return r.EntryAt(3, 5); }},
    {"Entry(31,21)", 1305, 1, 255, [](const TPuzzleRecord &r) -> int { return r.EntryAt(31, 21); }},
    {"CellWord(1,1)", 1306, 2, 3130,
     [](const TPuzzleRecord &r) -> int { return r.CellWordAt(1, 1); }},
    {"CellWord(3,5)", 1306 + 2 * SquareIndex(3, 5), 2, -300,
     [](const TPuzzleRecord &r) -> int { return r.CellWordAt(3, 5); }},
    {"CellWord(31,21)", 2606, 2, 101,
     [](const TPuzzleRecord &r) -> int { return r.CellWordAt(31, 21); }},
    {"WordCell 1", 2608, 2, 3121, [](const TPuzzleRecord &r) -> int { return r.WordCellOf(1); }},
    {"WordCell 101", 2608 + 2 * 100, 2, 305,
     [](const TPuzzleRecord &r) -> int { return r.WordCellOf(101); }},
    {"WordCell 3200", 9006, 2, 0x7FFF,
     [](const TPuzzleRecord &r) -> int { return r.WordCellOf(3200); }},
    {"Clue 1 length", 9008, 1, 80, [](const TPuzzleRecord &r) -> int { return r.Clue[0][0]; }},
    {"Clue 30 length", 9008 + 81 * 29, 1, 7,
     [](const TPuzzleRecord &r) -> int { return r.Clue[29][0]; }},
    {"Clue 30 last byte", 11437, 1, 'x',
     [](const TPuzzleRecord &r) -> int { return r.Clue[29][80]; }},
    {"Author length", 11438, 1, 12, [](const TPuzzleRecord &r) -> int { return r.Author[0]; }},
    {"Author last byte", 11518, 1, 'y', [](const TPuzzleRecord &r) -> int { return r.Author[80]; }},
};

TEST(PuzzleRecord, FieldsSitAtTheirFileOffsets) {
  Image image{};
  // All values are written before any is read, so two rows of the table that overlap would spoil
  // each other and show up.
  for (const Field &field : kFields) {
    if (field.size == 2)
      Put16(image, field.offset, field.value);
    else
      image[field.offset] = static_cast<std::uint8_t>(field.value);
  }
  const TPuzzleRecord record = FromImage(image);
  for (const Field &field : kFields) EXPECT_EQ(field.read(record), field.value) << field.name;
}

TEST(PuzzleRecord, TextsGoByTheirLengthByte) {
  Image image{};
  PutText(image, 9008, "Clue with leftovers");
  // Shortens the length after the text is in place, so the bytes beyond "Clue " remain and must
  // not appear in the result.
  image[9008] = 5;
  PutText(image, 9008 + 81, std::string(80, 'w'));
  image[9008 + 81 * 2] = 200;  // never read past the 80 bytes of text
  PutText(image, 11438, "");
  image[11439] = 'J';
  const TPuzzleRecord record = FromImage(image);
  EXPECT_EQ(record.ClueText(1), "Clue ");
  EXPECT_EQ(record.ClueText(2), std::string(80, 'w'));
  EXPECT_EQ(record.ClueText(3).size(), 80u);
  // There are 30 clues; a number past the last gives an empty text.
  EXPECT_EQ(record.ClueText(31), "");
  EXPECT_EQ(record.AuthorText(), "");
}

TEST(PuzzleRecord, AuthorOfLongestLengthIsUsedWhole) {
  Image image{};
  PutText(image, 11438, std::string(79, 'a') + "z");
  EXPECT_EQ(FromImage(image).AuthorText(), std::string(79, 'a') + "z");
}

TEST(GetWordCell, FirstLetterOfWordOneAndEmptyKeys) {
  Image image{};
  Put16(image, 2608 + 2 * (101 - 1), 1207);  // word 1 starts at column 12, row 7
  const TPuzzleRecord record = FromImage(image);
  struct Case {
    int key, col, row;
  };
  // A key is 100 * letter + word, and the cell found is 100 * column + row, so key 101 gives 1207
  // and thus column 12, row 7. Key 3101 lies in the table but its entry is zero; 0, 3201 and -101
  // lie outside 1 to 3200. All of these give 0, 0.
  for (const Case &expected :
       {Case{101, 12, 7}, Case{3101, 0, 0}, Case{0, 0, 0}, Case{3201, 0, 0}, Case{-101, 0, 0}}) {
    // Starting from -1 shows that both outputs are set to 0 for keys without a cell.
    int col = -1;
    int row = -1;
    GetWordCell(record, expected.key, col, row);
    EXPECT_EQ(col, expected.col) << "key " << expected.key;
    EXPECT_EQ(row, expected.row) << "key " << expected.key;
  }
}

TEST(CountWords, CountsFirstLetters) {
  Image image{};
  Put16(image, 2608 + 2 * (101 - 1), 101);
  Put16(image, 2608 + 2 * (102 - 1), 201);
  Put16(image, 2608 + 2 * (203 - 1), 301);  // a later letter is no word of its own
  // Keys 101 and 102 are the first letters of words 1 and 2, while 203 is the second letter of
  // word 3, so the count is 2.
  EXPECT_EQ(CountWords(FromImage(image)), 2);
}

}  // namespace
