// Keys at the diagram cursor and at the answer-strip cursor.
//
// The small puzzle:  S U N - D    word 1 SUN, word 2 DAYS (D at (5,1),
//                    O # S Y A    A (5,2), Y (4,2), S (3,2)), word 3 OWL
//                    W # # # L    ((1,2), (1,3), (5,3)); (4,1) a hyphen.
#include "tests/win/player_fixture.h"
#include "view/layout.h"

namespace fixture {
namespace {

class LetterEntryTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartPlayer(SmallPuzzle());
  }
  int Centre(int index) { return (index - 1) * CellSize() + CellSize() / 2; }
  std::string Row(int row) {
    std::string text;
    for (int col = 1; col <= 5; ++col) {
      const std::uint8_t entry = Puzzle().EntryAt(col, row);
      text += entry ? static_cast<char>(entry) : '.';
    }
    return text;
  }
  // The square the cursor is on, or (0, 0).
  std::pair<int, int> CursorSquare() {
    if (!form->GridCursor()) return {0, 0};
    return {form->GridCursor()->X / CellSize() + 1, form->GridCursor()->Y / CellSize() + 1};
  }
  bool HasLetter(int col, int row) { return SquareHasColour(form->GridBox, col, row, clNavy); }
};

TEST_F(LetterEntryTest, LowerCaseLettersAreStoredAsCapitalsAndDrawnAtOnce) {
  PressSquare(1, 1);
  TypeChars("ab");
  EXPECT_EQ("AB.-.", Row(1));
  EXPECT_EQ(clWhite, SquareBackground(1, 1));
  EXPECT_EQ(clWhite, SquareBackground(2, 1));
  EXPECT_EQ(clYellow, SquareBackground(3, 1));
  EXPECT_TRUE(HasLetter(2, 1));
  EXPECT_EQ("Star of the day     A B __ ", form->ClueList.Item(0));
  EXPECT_EQ(-1, form->ClueList.ItemIndex());
  // The first letter of word 1 shows in the author-title strip at once.
  EXPECT_TRUE(SquareHasColour(form->AcrosticBox, 1, 1, clNavy));
}

TEST_F(LetterEntryTest, TheCursorRunsOnAcrossTheRowEndAndStopsBeforeABlackSquare) {
  PressSquare(5, 1);
  TypeChars("D");
  EXPECT_EQ(std::make_pair(1, 2), CursorSquare());
  TypeChars("O");
  EXPECT_FALSE(form->GridCursor());
  TypeChars("X");
  EXPECT_EQ("O....", Row(2));
  // The last square of the diagram ends the cursor too.
  PressSquare(5, 3);
  TypeChars("L");
  EXPECT_FALSE(form->GridCursor());
}

TEST_F(LetterEntryTest, EnterSkipsSpaceAndDeleteEmpty) {
  PressSquare(1, 1);
  TypeChars("SUN");
  PressSquare(1, 1);
  TypeChars("\r");
  EXPECT_EQ("SUN-.", Row(1));
  TypeChars(" ");
  KeyDown(VK_DELETE);
  EXPECT_EQ("S..-.", Row(1));
  EXPECT_EQ(std::make_pair(4, 1), CursorSquare());
  EXPECT_FALSE(HasLetter(2, 1));
  // Enter on an empty square leaves it empty.
  TypeChars("\r");
  EXPECT_EQ("S..-.", Row(1));
}

TEST_F(LetterEntryTest, BackspaceStepsBackWithoutErasing) {
  PressSquare(3, 1);
  TypeChars("N");
  TypeChars("\b");
  EXPECT_EQ(std::make_pair(3, 1), CursorSquare());
  TypeChars("\b\b");
  EXPECT_EQ(std::make_pair(1, 1), CursorSquare());
  TypeChars("\b");
  EXPECT_EQ(std::make_pair(1, 1), CursorSquare());
  EXPECT_EQ("..N-.", Row(1));
  EXPECT_EQ(clYellow, SquareBackground(3, 1));
  EXPECT_TRUE(HasLetter(3, 1));
  // Column 1 goes back to the last column of the row above.
  PressSquare(1, 2);
  TypeChars("\b");
  EXPECT_EQ(std::make_pair(5, 1), CursorSquare());
  // A black square before the cursor keeps it where it is.
  PressSquare(3, 2);
  TypeChars("\b");
  EXPECT_EQ(std::make_pair(3, 2), CursorSquare());
  // From (2, 1) to the top-left square, which takes the next letter.
  PressSquare(2, 1);
  TypeChars("\bS");
  EXPECT_EQ("S.N-.", Row(1));
}

TEST_F(LetterEntryTest, PlusEntersTheSolutionAndPunctuationTakesLettersUntilRepainted) {
  PressSquare(3, 1);
  TypeChars("+x");
  EXPECT_EQ("..NX.", Row(1));
  const std::string wordLines = form->ClueList.Item(0) + form->ClueList.Item(1);
  EXPECT_EQ(3, form->ClueList.Count());
  form->Repaint();
  EXPECT_EQ("..N-.", Row(1));
  EXPECT_EQ(wordLines, form->ClueList.Item(0) + form->ClueList.Item(1));
}

TEST_F(LetterEntryTest, OtherCharactersAndKeysWithoutACursorDoNothing) {
  PressSquare(1, 1);
  TypeChars("1.,-*\x1b");
  EXPECT_EQ(std::make_pair(1, 1), CursorSquare());
  EXPECT_EQ("...-.", Row(1));
  PressSquare(2, 2);
  TypeChars("ABC+");
  KeyDown(VK_DELETE);
  EXPECT_EQ("...-.", Row(1));
  EXPECT_EQ(".....", Row(2));
}

TEST_F(LetterEntryTest, AnswerStripTypingFillsTheWordAndEndsAfterItsLastLetter) {
  PressSquare(5, 1, TMouseButton::mbRight);
  ASSERT_EQ(2, CurrentWord());
  TypeChars("day");
  EXPECT_EQ("...-D", Row(1));
  EXPECT_EQ("...YA", Row(2));
  EXPECT_EQ(4, form->AnswerPos());
  EXPECT_EQ("Stretches of time     D A Y __ ", form->ClueList.Item(1));
  EXPECT_EQ(1, form->ClueList.ItemIndex());
  TypeChars("\b");
  EXPECT_EQ(3, form->AnswerPos());
  TypeChars("\r+");
  EXPECT_EQ("..SYA", Row(2));
  EXPECT_EQ(32, form->AnswerPos());
  TypeChars("Q");
  EXPECT_EQ("..SYA", Row(2));
  // The diagram shows what the answer strip typed.
  EXPECT_TRUE(HasLetter(3, 2));
}

TEST_F(LetterEntryTest, AnswerStripBackspaceSpaceAndPositionsBeyondTheWord) {
  PressSquare(5, 1, TMouseButton::mbRight);
  TypeChars("\b");
  EXPECT_EQ(1, form->AnswerPos());
  TypeChars("D");
  KeyDown(VK_DELETE);
  EXPECT_EQ(3, form->AnswerPos());
  EXPECT_EQ("...-D", Row(1));
  EXPECT_EQ(".....", Row(2));
  // A click past the word's last letter: the key changes nothing and ends the cursor.
  Click(form->AnswerBox, 6 * CellSize() + 3, 3);
  EXPECT_EQ(7, form->AnswerPos());
  TypeChars("Z");
  EXPECT_EQ(32, form->AnswerPos());
  EXPECT_EQ(".....", Row(2));
}

}  // namespace
}  // namespace fixture
