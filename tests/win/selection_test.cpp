// Selecting with the mouse: the diagram cursor and its run, the selected
// word, the answer-strip cursor and the clue list stay in step.
//
// The small puzzle:  S U N - D    word 1 SUN, word 2 DAYS (D at (5,1),
//                    O # S Y A    A (5,2), Y (4,2), S (3,2)), word 3 OWL
//                    W # # # L    ((1,2), (1,3), (5,3)); (4,1) a hyphen.
#include "tests/win/player_fixture.h"
#include "view/layout.h"

namespace fixture {
namespace {

// Presses, releases and types on the real form of a small 5 by 3 puzzle, then checks that the
// selection reads the same from each side. SetUp starts a fresh player, the helpers turn square
// numbers into pixels, and the tests compare the form's cursor, word and clue index with colours
// read from its boxes. A selected word n goes with clue index n - 1, so no word is 0 and -1. Typed
// letters are looked up in Puzzle(), which shows which cursor the keys obeyed.
class SelectionTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartPlayer(SmallPuzzle());
    // A fatal failure here keeps the test body from running at all.
    ASSERT_EQ(21, CellSize());
  }
  // A point inside square (col, row), away from its borders.
  int Centre(int index) { return (index - 1) * CellSize() + CellSize() / 2; }
  // Samples two pixels in from the square's top left corner: position 4 is read at x = 3 * 21 + 2
  // = 65.
  TColor AnswerSquare(int position) {
    return PixelOf(form->AnswerBox, (position - 1) * CellSize() + 2, 2);
  }
  TColor AcrosticSquare(int word) {
    return PixelOf(form->AcrosticBox, (word - 1) * CellSize() + 2, 2);
  }
  // Row by row, so square (col, row) is element (row - 1) * 5 + col - 1, and an expected list can
  // be laid out like the diagram.
  std::vector<TColor> DiagramColours() {
    std::vector<TColor> colours;
    for (int row = 1; row <= 3; ++row)
      for (int col = 1; col <= 5; ++col) colours.push_back(SquareBackground(col, row));
    return colours;
  }
};

constexpr TColor W = clWhite, Y = clYellow, B = clBlack;

// From (3,1) the run takes the hyphen at (4,1) and D at (5,1), goes on at (1,2) and stops before
// the black (2,2). No word is selected, so the answer strip reports 32, one past its last
// position.
TEST_F(SelectionTest, LeftPressHighlightsTheRunAcrossRowEndsUpToABlackSquare) {
  PressSquare(3, 1);
  ASSERT_TRUE(form->GridCursor());
  EXPECT_EQ(std::vector<TColor>({W, W, Y, Y, Y,  //
                                 Y, B, W, W, W,  //
                                 W, B, B, B, W}),
            DiagramColours());
  EXPECT_EQ(0, CurrentWord());
  EXPECT_EQ(32, form->AnswerPos());
  EXPECT_EQ(-1, form->ClueList.ItemIndex());

  // A second press takes the old run away first.
  PressSquare(5, 3);
  // (5,3) ends the last row, so its run is a single square.
  EXPECT_EQ(std::vector<TColor>({W, W, W, W, W,  //
                                 W, B, W, W, W,  //
                                 W, B, B, B, Y}),
            DiagramColours());
}

TEST_F(SelectionTest, PressesOnBlackSquaresAndTheClosingLineSetNoCursor) {
  for (auto [x, y] : {std::pair{Centre(2), Centre(2)}, std::pair{5 * CellSize(), Centre(1)},
                      std::pair{Centre(1), 3 * CellSize()}}) {
    // Each pass sets a cursor first, so its absence afterwards is the work of this press and not
    // left over from the pass before.
    PressSquare(1, 1);
    ASSERT_TRUE(form->GridCursor());
    Press(form->GridBox, x, y);
    EXPECT_FALSE(form->GridCursor());
    EXPECT_EQ(W, SquareBackground(1, 1));
  }
}

// Pixel (0,0) lies in square (1,1), so zero coordinates must not be taken for a missing cursor.
TEST_F(SelectionTest, TopLeftPixelIsACursorLikeAnyOther) {
  Press(form->GridBox, 0, 0);
  ASSERT_TRUE(form->GridCursor());
  TypeChars("q");
  EXPECT_EQ('Q', Puzzle().EntryAt(1, 1));
}

TEST_F(SelectionTest, RightPressOnTheFourthLetterSelectsItsWordAndPosition) {
  PressSquare(1, 1);
  PressSquare(3, 2, TMouseButton::mbRight);
  EXPECT_FALSE(form->GridCursor());
  EXPECT_EQ(2, CurrentWord());
  EXPECT_EQ(4, form->AnswerPos());
  EXPECT_EQ(1, form->ClueList.ItemIndex());
  EXPECT_EQ(W, SquareBackground(1, 1));
  EXPECT_EQ(Y, AcrosticSquare(2));
  EXPECT_EQ(W, AcrosticSquare(1));
  // DAYS has four letters: positions 1 to 3 are white, 4 carries the cursor, and 5 to 31 are
  // silver because the word does not reach them.
  for (int position = 1; position <= 31; ++position)
    EXPECT_EQ(position < 4 ? W : position == 4 ? Y : clSilver, AnswerSquare(position)) << position;
  TypeChars("s");
  EXPECT_EQ('S', Puzzle().EntryAt(3, 2));
  // The letter went into the word's last position, so the strip cursor moves to 32 instead of 5.
  EXPECT_EQ(32, form->AnswerPos());
}

// Unlike a left press, which drops the cursor on such places, a right press there leaves the
// cursor and its colour alone.
TEST_F(SelectionTest, RightPressOnABlackSquareChangesNothing) {
  PressSquare(1, 2);
  PressSquare(2, 2, TMouseButton::mbRight);
  ASSERT_TRUE(form->GridCursor());
  EXPECT_EQ(Y, SquareBackground(1, 2));
  Press(form->GridBox, 5 * CellSize(), Centre(1), TMouseButton::mbRight);
  EXPECT_TRUE(form->GridCursor());
}

TEST_F(SelectionTest, RightPressOnPunctuationClearsEverySelection) {
  PressSquare(5, 1, TMouseButton::mbRight);
  ASSERT_EQ(2, CurrentWord());
  PressSquare(4, 1, TMouseButton::mbRight);
  EXPECT_FALSE(form->GridCursor());
  EXPECT_EQ(0, CurrentWord());
  // Here the strip reports 0, not the 32 seen after other selections; neither is a position to
  // type at.
  EXPECT_EQ(0, form->AnswerPos());
  EXPECT_EQ(-1, form->ClueList.ItemIndex());
  TypeChars("X");
  EXPECT_EQ(0, Puzzle().EntryAt(5, 1));
}

TEST_F(SelectionTest, ReleaseOnTheAuthorTitleStripSelectsTheWordUnderIt) {
  struct Case {
    int x;
    int word;
  };
  // Within word 3; its closing line; less than a square to the left; far left.
  for (const Case &c : {Case{Centre(3), 3}, Case{3 * CellSize(), 0}, Case{-CellSize() / 2, 1},
                        Case{-5 * CellSize(), 0}}) {
    // With 21-pixel squares the releases are at x = 52, 63, -10 and -105. The press is on word 2
    // each time, so the selected word can only come from the release.
    SCOPED_TRACE(c.x);
    PressSquare(1, 1);
    Press(form->AcrosticBox, Centre(2), Centre(1));
    Release(form->AcrosticBox, c.x, Centre(1));
    EXPECT_EQ(c.word, CurrentWord());
    EXPECT_FALSE(form->GridCursor());
    EXPECT_EQ(32, form->AnswerPos());
    EXPECT_EQ(c.word - 1, form->ClueList.ItemIndex());
    EXPECT_EQ(W, SquareBackground(1, 1));
    // No answer-strip cursor yet: keys do nothing.
    TypeChars("Z");
    EXPECT_EQ(0, Puzzle().EntryAt(1, 1));
  }
}

TEST_F(SelectionTest, ReleaseOnTheAnswerStripMovesItsCursorButKeysStayWithTheDiagram) {
  PressSquare(1, 1);
  Click(form->AnswerBox, Centre(3), Centre(1));
  EXPECT_EQ(3, form->AnswerPos());
  ASSERT_TRUE(form->GridCursor());
  TypeChars("A");
  EXPECT_EQ('A', Puzzle().EntryAt(1, 1));
  // x = 31 * 21 + 3 = 654 lies past the last of the 31 squares, which gives 32.
  Click(form->AnswerBox, 31 * CellSize() + 3, Centre(1));
  EXPECT_EQ(32, form->AnswerPos());
}

TEST_F(SelectionTest, ClueLineClickSelectsItsWordAndArrowKeysDoNotMoveIt) {
  PressSquare(1, 1);
  // Two line heights plus 3 pixels fall in the third line, index 2, hence word 3.
  Click(form->ClueList, 20, form->ClueList.ItemHeight() * 2 + 3);
  EXPECT_EQ(3, CurrentWord());
  EXPECT_EQ(2, form->ClueList.ItemIndex());
  EXPECT_EQ(32, form->AnswerPos());
  EXPECT_FALSE(form->GridCursor());
  for (WORD key : {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT}) {
    KeyDown(key, form->ClueList.Handle());
    EXPECT_EQ(2, form->ClueList.ItemIndex()) << key;
  }
  // Typed characters never reach the list either.
  TypeChars("n", form->ClueList.Handle());
  EXPECT_EQ(2, form->ClueList.ItemIndex());
}

}  // namespace
}  // namespace fixture
