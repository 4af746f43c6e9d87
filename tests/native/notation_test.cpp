// The acrostic notation: square numbers in reading order and clue letters.
#include "view/notation.h"
#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

// Checks how a puzzle is written down as an acrostic: letters for the clues, numbers for the
// letter squares, and the list of numbers under each answer's blanks. The later tests build the
// notation of one small game's whole diagram, then look up single squares or pass it on to collect
// a word's numbers.
TEST(Notation, ClueLettersRunThroughTheAlphabetThenDouble) {
  for (const auto &[word, letter] : std::vector<std::pair<int, const char *>>{
           {1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {28, "BB"}, {30, "DD"}, {0, ""}}) {
    EXPECT_EQ(letter, ClueLetterOf(word)) << word;
  }
}

// Reading order skips black squares and punctuation:
//   S1 U2 N3 -  D4
//   O5 #  S6 Y7 A8
//   W9 #  #  #  L10
TEST(Notation, LetterSquaresAreNumberedInReadingOrderWithTheirCluesLetter) {
  const TGame game = SmallGame();
  const std::vector<TSquareNotation> notation = DiagramNotation(game.Record());
  ASSERT_EQ(15u, notation.size());
  struct Case {
    int col, row, number;
    const char *letter;
  };
  for (const Case &c : {Case{1, 1, 1, "A"}, Case{3, 1, 3, "A"}, Case{4, 1, 0, ""},
                        Case{5, 1, 4, "B"}, Case{1, 2, 5, "C"}, Case{2, 2, 0, ""},
                        Case{4, 2, 7, "B"}, Case{1, 3, 9, "C"}, Case{5, 3, 10, "C"}}) {
    // The notation is a flat list, row after row, while the cases count from 1: column 4 of row 2
    // is element 8.
    const TSquareNotation &square = notation[static_cast<size_t>((c.row - 1) * 5 + c.col - 1)];
    EXPECT_EQ(c.number, square.Number) << c.col << "," << c.row;
    EXPECT_EQ(c.letter, square.ClueLetter) << c.col << "," << c.row;
  }
}

TEST(Notation, AWordsBlanksCarryTheNumbersOfItsSquares) {
  const TGame game = SmallGame();
  const std::vector<TSquareNotation> notation = DiagramNotation(game.Record());
  EXPECT_EQ((std::vector<int>{1, 2, 3}), WordSquareNumbers(game.Record(), notation, 1));
  // The numbers follow the spelling of the answer, not reading order.
  EXPECT_EQ((std::vector<int>{4, 8, 7, 6}), WordSquareNumbers(game.Record(), notation, 2));
  EXPECT_EQ((std::vector<int>{5, 9, 10}), WordSquareNumbers(game.Record(), notation, 3));
  // A word number without squares gives an empty list.
  EXPECT_TRUE(WordSquareNumbers(game.Record(), notation, 4).empty());
}

}  // namespace
}  // namespace fixture
