/*
 * Changes a sound puzzle record in one respect at a time and compares the exact message
 * ValidateRecord gives, or checks that it gives none. The two tables of cases feed one test body,
 * which builds the small puzzle afresh for each case. The record keeps two maps that must mirror
 * each other, from word key to square (WordCellEntry) and from square to word key (CellWord), and
 * many cases change one side alone. A word key is position * 100 + word and a square code is
 * column * 100 + row, so key 401 is letter 4 of word 1 and code 601 is square (6, 1).
 */
#include "puzzle/validate.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/native/fixture.h"

namespace {

using fixture::PlaceBlack;
using fixture::SetText;
using fixture::WordCellEntry;

// Takes a letter out of its word and paints its square black.
void RemoveLetter(TPuzzleRecord &record, int col, int row) {
  // The word's entry is found through the key on the square, so it is cleared while the letter is
  // still in place. The square must carry a word's key.
  WordCellEntry(record, record.CellWordAt(col, row)) = 0;
  PlaceBlack(record, col, row);
}

// One change to the small puzzle together with the verdict expected afterwards.
struct RecordCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique within its table.
  const char *name;
  // Gets a fresh record, so a change made by one case cannot reach another.
  std::function<void(TPuzzleRecord &)> change;
  const char *fault;  // nullptr: the changed record is still sound
};

// GoogleTest finds this by its name and signature and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const RecordCase &param, std::ostream *out) { *out << param.name; }

std::string CaseName(const testing::TestParamInfo<RecordCase> &info) { return info.param.name; }

// Empty, as it only ties the case type to the test body.
class ValidateRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(ValidateRecordTest, JudgesChangedSmallPuzzle) {
  TPuzzleRecord record = fixture::SmallPuzzle();
  GetParam().change(record);
  const auto fault = ValidateRecord(record);
  // A null message cannot be compared as text, so sound cases are checked against an empty
  // optional. In the others "(accepted)" stands in for a missing fault, which makes a wrongly
  // accepted record show up as a plain text difference.
  if (GetParam().fault == nullptr)
    EXPECT_EQ(fault, std::nullopt);
  else
    EXPECT_EQ(fault.value_or("(accepted)"), GetParam().fault);
}

// Leftover data is no fault where the puzzle does not use it: a key on a black square, values
// outside the 5 x 3 area, text behind a clue's length. The apostrophe replaces the hyphen at (4,
// 1), since any such punctuation may stand there without a word.
INSTANTIATE_TEST_SUITE_P(
    Sound, ValidateRecordTest,
    testing::Values(
        RecordCase{"Unchanged", [](TPuzzleRecord &) {}, nullptr},
        RecordCase{"BlackSquareKeyIgnored", [](TPuzzleRecord &r) { r.CellWord[1][1] = 32767; },
                   nullptr},
        RecordCase{"LeftoversOutsideArea",
                   [](TPuzzleRecord &r) {
                     // The arrays count from 0, so [5][0] is column 6, row 1, just right of the
                     // area.
                     r.Solution[5][0] = 'X';
                     // Column 31, row 21: the far corner of the largest diagram.
                     r.CellWord[30][20] = -1;
                   },
                   nullptr},
        RecordCase{"LeftoverTextAfterClue", [](TPuzzleRecord &r) { r.Clue[2][40] = 'Z'; }, nullptr},
        RecordCase{"ApostropheSquare", [](TPuzzleRecord &r) { r.Solution[3][0] = '\''; }, nullptr},
        RecordCase{"LargestDiagram",
                   [](TPuzzleRecord &r) {
                     // Growing the diagram brings squares without a solution inside it, which
                     // would be refused, so all beyond the old 5 x 3 are painted black.
                     r.Cols = MaxCols;
                     r.Rows = MaxRows;
                     for (int col = 1; col <= MaxCols; ++col)
                       for (int row = 1; row <= MaxRows; ++row)
                         if (col > 5 || row > 3) PlaceBlack(r, col, row);
                   },
                   nullptr},
        RecordCase{"LongestTexts",
                   [](TPuzzleRecord &r) {
                     // Exactly at the limit of 80; the refused cases include a clue of 81.
                     SetText(r.Clue[0], std::string(MaxTextLength, 'c'));
                     SetText(r.Author, std::string(MaxTextLength, 'a'));
                   },
                   nullptr}),
    CaseName);

// The message names the rule that is reported first, so a case must not break an earlier one by
// accident. In word 2, which runs (5, 1), (5, 2), (4, 2), (3, 2), removing (4, 2) leaves a gap
// after letter 2, while removing (5, 1) takes its first letter. A key such as 3200 splits into
// position 32 and word 0, and word 0 does not exist.
INSTANTIATE_TEST_SUITE_P(
    Refused, ValidateRecordTest,
    testing::Values(
        RecordCase{"NoColumns", [](TPuzzleRecord &r) { r.Cols = 0; },
                   "the diagram is 0 columns wide; 1 to 31 are allowed"},
        RecordCase{"TooManyColumns", [](TPuzzleRecord &r) { r.Cols = 32; },
                   "the diagram is 32 columns wide; 1 to 31 are allowed"},
        RecordCase{"NegativeRows", [](TPuzzleRecord &r) { r.Rows = -1; },
                   "the diagram is -1 rows high; 1 to 21 are allowed"},
        RecordCase{"TooManyRows", [](TPuzzleRecord &r) { r.Rows = 22; },
                   "the diagram is 22 rows high; 1 to 21 are allowed"},
        RecordCase{"ClueTooLong", [](TPuzzleRecord &r) { r.Clue[6][0] = 81; },
                   "clue 7 is 81 characters long; at most 80 are allowed"},
        RecordCase{"AuthorTooLong", [](TPuzzleRecord &r) { r.Author[0] = 255; },
                   "the author-title text is 255 characters long; at most 80 are allowed"},
        RecordCase{"KeyOfWordZero", [](TPuzzleRecord &r) { WordCellEntry(r, 100) = 101; },
                   "word key 100 points to square (1, 1), but there is no word 0"},
        RecordCase{"KeyOfWord31", [](TPuzzleRecord &r) { WordCellEntry(r, 131) = 101; },
                   "word key 131 points to square (1, 1), but there is no word 31"},
        RecordCase{"KeyOfWord99", [](TPuzzleRecord &r) { WordCellEntry(r, 1799) = 3; },
                   "word key 1799 points to square (0, 3), but there is no word 99"},
        RecordCase{"KeyOfPosition32", [](TPuzzleRecord &r) { WordCellEntry(r, 3200) = 101; },
                   "word key 3200 points to square (1, 1), but there is no word 0"},
        RecordCase{"KeyRightOfArea", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = 601; },
                   "word key 401 points to square (6, 1), outside the 5 x 3 diagram"},
        RecordCase{"KeyBelowArea", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = 104; },
                   "word key 401 points to square (1, 4), outside the 5 x 3 diagram"},
        RecordCase{"KeyInColumnZero", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = 1; },
                   "word key 401 points to square (0, 1), outside the 5 x 3 diagram"},
        RecordCase{"NegativeKey", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = -101; },
                   "word key 401 points to square code -101, outside the 5 x 3 diagram"},
        RecordCase{"KeyOnBlackSquare", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = 202; },
                   "word key 401 points to square (2, 2), which is not a letter square"},
        RecordCase{"KeyOnPunctuation", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = 401; },
                   "word key 401 points to square (4, 1), which is not a letter square"},
        RecordCase{"TwoKeysOneSquare", [](TPuzzleRecord &r) { WordCellEntry(r, 401) = 501; },
                   "word key 401 points to square (5, 1), which carries word key 102"},
        RecordCase{"CellWordDisagrees", [](TPuzzleRecord &r) { r.CellWord[0][0] = 401; },
                   "word key 101 points to square (1, 1), which carries word key 401"},
        RecordCase{"WordCellDisagrees", [](TPuzzleRecord &r) { WordCellEntry(r, 101) = 0; },
                   "square (1, 1) carries word key 101, but word key 101 points to no square"},
        RecordCase{"NoSolutionInsideArea", [](TPuzzleRecord &r) { r.Solution[2][2] = 0; },
                   "square (3, 3) lies inside the diagram but has no solution"},
        RecordCase{"LetterOfNoWord",
                   [](TPuzzleRecord &r) {
                     // Key 402 is the letter at (3, 2). Its entry is cleared along with the
                     // square's own key; left in place, it would point to a square that does not
                     // carry it, which is a different fault.
                     WordCellEntry(r, 402) = 0;
                     r.CellWord[2][1] = 0;
                   },
                   "square (3, 2) holds a letter of no word"},
        RecordCase{"LetterKeyOfNoWord",
                   [](TPuzzleRecord &r) {
                     WordCellEntry(r, 402) = 0;
                     // Position 31 is allowed, but there is no word 50.
                     r.CellWord[2][1] = 3150;
                   },
                   "square (3, 2) carries word key 3150, which names no word and position"},
        RecordCase{"LetterKeyOfPosition32",
                   [](TPuzzleRecord &r) {
                     WordCellEntry(r, 402) = 0;
                     // Word 2 exists, but position 32 lies one past the longest word.
                     r.CellWord[2][1] = 3202;
                   },
                   "square (3, 2) carries word key 3202, which names no word and position"},
        RecordCase{"PunctuationInWord", [](TPuzzleRecord &r) { r.CellWord[3][0] = 401; },
                   "punctuation square (4, 1) carries word key 401; punctuation belongs to no "
                   "word"},
        RecordCase{"GapInWord", [](TPuzzleRecord &r) { RemoveLetter(r, 4, 2); },
                   "word 2 has a gap after letter 2"},
        RecordCase{"WordWithoutFirstLetter", [](TPuzzleRecord &r) { RemoveLetter(r, 5, 1); },
                   "word 2 has no first letter but a letter at position 2"},
        RecordCase{"GapInWordNumbers",
                   [](TPuzzleRecord &r) {
                     // These are all four letters of word 2, so word 3 is left standing after an
                     // empty word.
                     for (const auto &[col, row] : {std::pair{5, 1}, {5, 2}, {4, 2}, {3, 2}})
                       RemoveLetter(r, col, row);
                     // The clue goes as well, because a clue whose word has no letters is a fault
                     // of its own.
                     r.Clue[1][0] = 0;
                   },
                   "word 3 has letters but word 2 has none"},
        RecordCase{"WordWithoutClue", [](TPuzzleRecord &r) { r.Clue[2][0] = 0; },
                   "word 3 has letters but no clue"},
        RecordCase{"ClueWithoutWord", [](TPuzzleRecord &r) { SetText(r.Clue[3], "Spare"); },
                   "clue 4 is set but word 4 has no letters"},
        RecordCase{"LastClueWithoutWord", [](TPuzzleRecord &r) { SetText(r.Clue[29], "x"); },
                   "clue 30 is set but word 30 has no letters"}),
    CaseName);

// A word of 31 letters has no entry after its last letter: walks end at position 31.
TEST(ValidateRecord, AcceptsWordOfLongestLength) {
  const TPuzzleRecord record = fixture::LongestWordPuzzle();
  EXPECT_EQ(ValidateRecord(record), std::nullopt);
  // Shows that the word really reaches the limit: its 31st letter has key 3101 and lies on the
  // square with code 3101, column 31 of row 1.
  EXPECT_EQ(record.WordCellOf(WordKey(MaxWordLength, 1)), SquareCode(MaxCols, 1));
}

// Zero rows would be a fault too; the width is the one reported.
TEST(ValidateRecord, RefusesAllZeroRecord) {
  const TPuzzleRecord record{};
  EXPECT_EQ(ValidateRecord(record), "the diagram is 0 columns wide; 1 to 31 are allowed");
}

}  // namespace
