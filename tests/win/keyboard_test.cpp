// The keyboard through real key messages: arrows, Tab, F1, undo and redo.
//
// The small puzzle:  S U N - D    word 1 SUN, word 2 DAYS (D at (5,1),
//                    O # S Y A    A (5,2), Y (4,2), S (3,2)), word 3 OWL
//                    W # # # L    ((1,2), (1,3), (5,3)); (4,1) a hyphen.
#include "app/help_form.h"
#include "tests/win/player_fixture.h"

namespace fixture {
namespace {

// Sends key messages to the main window, the clue list or the help window and checks that each
// reaches the same commands. Arrows move whichever cursor is set, in the diagram or in the answer
// strip, and Tab swaps the diagram cursor for one in a word. The steps inside a test build on each
// other, so their order matters.
class KeyboardTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartPlayer(SmallPuzzle());
    ASSERT_EQ(21, CellSize());
  }
  void ClickClueLine(int line) {
    Click(form->ClueList, 20, form->ClueList.ItemHeight() * line + 3);
  }
  // (0, 0) means no cursor, as real squares count from 1.
  TSquare Cursor() const {
    const std::optional<TSquare> &cursor = form->Game().GridCursor();
    return cursor ? *cursor : TSquare{0, 0};
  }
  bool Highlighted(int col, int row) { return SquareBackground(col, row) == clYellow; }
  HWND Help() { return form->HelpForm ? form->HelpForm->Handle() : nullptr; }
};

TEST_F(KeyboardTest, ArrowsMoveTheDiagramCursorAndItsHighlightedRun) {
  struct Step {
    WORD key;
    TSquare cursor;
  };
  PressSquare(5, 1);
  // Each step starts where the last one ended. Right wraps from (5,1) to (1,2) and then jumps the
  // black square to (3,2). Down from (2,1) meets a black square and Left from (1,1) the edge, so
  // both stay put.
  for (const Step &step : {Step{VK_RIGHT, {1, 2}}, Step{VK_RIGHT, {3, 2}}, Step{VK_UP, {3, 1}},
                           Step{VK_LEFT, {2, 1}}, Step{VK_DOWN, {2, 1}}, Step{VK_LEFT, {1, 1}},
                           Step{VK_LEFT, {1, 1}}, Step{VK_DOWN, {1, 2}}}) {
    KeyDown(step.key);
    EXPECT_EQ(step.cursor, Cursor()) << step.key;
  }
  // From (1, 2) the run stops at the black square beside it.
  EXPECT_TRUE(Highlighted(1, 2));
  EXPECT_FALSE(Highlighted(3, 2));
  EXPECT_FALSE(Highlighted(1, 1));
  KeyDown(VK_RIGHT);
  EXPECT_TRUE(Highlighted(3, 2) && Highlighted(4, 2) && Highlighted(5, 2) && Highlighted(1, 3));
  EXPECT_FALSE(Highlighted(1, 2));
  // Letters follow the run, not the word: S, A and Y land on (3,2), (4,2) and (5,2).
  TypeChars("say");
  EXPECT_EQ('S', Puzzle().EntryAt(3, 2));
  EXPECT_EQ('Y', Puzzle().EntryAt(5, 2));
}

TEST_F(KeyboardTest, WithoutACursorRightStartsAtTheFirstSquare) {
  // Only Right starts a cursor from nothing; Left does nothing.
  KeyDown(VK_LEFT);
  EXPECT_FALSE(form->GridCursor());
  KeyDown(VK_RIGHT);
  EXPECT_EQ((TSquare{1, 1}), Cursor());
  EXPECT_TRUE(Highlighted(1, 1));
}

TEST_F(KeyboardTest, TheClueListPassesArrowsToTheCursors) {
  PressSquare(1, 1);
  KeyDown(VK_RIGHT, form->ClueList.Handle());
  EXPECT_EQ((TSquare{2, 1}), Cursor());
  // Still -1, so the list didn't use the arrow to move its own selection.
  EXPECT_EQ(-1, form->ClueList.ItemIndex());

  ClickClueLine(1);
  ASSERT_EQ(2, CurrentWord());
  KeyDown(VK_RIGHT, form->ClueList.Handle());
  // Clicking the clue sets no answer cursor: the first Right goes to position 1, the second to 2.
  KeyDown(VK_RIGHT, form->ClueList.Handle());
  EXPECT_EQ(2, form->AnswerPos());
  KeyDown(VK_DOWN, form->ClueList.Handle());
  EXPECT_EQ(1, form->ClueList.ItemIndex());
  KeyDown(VK_LEFT);
  EXPECT_EQ(1, form->AnswerPos());
  TypeChars("d");
  EXPECT_EQ('D', Puzzle().EntryAt(5, 1));
}

TEST_F(KeyboardTest, TabAndShiftTabSelectWordsWithTheCursorOnTheFirstLetter) {
  PressSquare(3, 2);
  KeyDown(VK_TAB);
  EXPECT_EQ(1, CurrentWord());
  EXPECT_EQ(0, form->ClueList.ItemIndex());
  EXPECT_EQ(1, form->AnswerPos());
  EXPECT_FALSE(form->GridCursor());
  EXPECT_FALSE(Highlighted(3, 2));
  KeyDown(VK_TAB, form->ClueList.Handle());
  EXPECT_EQ(2, CurrentWord());
  EXPECT_EQ(1, form->ClueList.ItemIndex());
  // Backwards from word 2 to word 1, then round to word 3, the last.
  KeyDown(VK_TAB, nullptr, ssShift);
  KeyDown(VK_TAB, nullptr, ssShift);
  EXPECT_EQ(3, CurrentWord());
  EXPECT_EQ(2, form->ClueList.ItemIndex());
  TypeChars("ow");
  EXPECT_EQ('O', Puzzle().EntryAt(1, 2));
  EXPECT_EQ('W', Puzzle().EntryAt(1, 3));
  EXPECT_EQ(3, form->AnswerPos());
}

TEST_F(KeyboardTest, F1OpensAndClosesHelpAsItsButtonDoes) {
  KeyDown(VK_F1);
  HWND help = Help();
  ASSERT_TRUE(help && IsWindowVisible(help));
  EXPECT_EQ("Close Help", form->HelpBtn.Hint());
  KeyDown(VK_F1, form->ClueList.Handle());
  EXPECT_FALSE(IsWindow(help));
  EXPECT_EQ("Open Help", form->HelpBtn.Hint());
  // Opened, the help window has the focus: F1 there closes it as well.
  KeyDown(VK_F1);
  // Fetched again, since the last F1 destroyed the window behind the old handle.
  help = Help();
  ASSERT_EQ(help, GetActiveWindow());
  KeyDown(VK_F1, help);
  EXPECT_FALSE(IsWindow(help));
  EXPECT_EQ("Open Help", form->HelpBtn.Hint());
}

TEST_F(KeyboardTest, CtrlZUndoesAndCtrlYOrCtrlShiftZRedoesEachStep) {
  PressSquare(3, 2);
  const std::string cleanLine = form->ClueList.Item(1);
  TypeChars("x");
  // The typed X moved the cursor to (4,2), so Fill Word enters Y, A and W from there, as one step.
  ClickToolButton(form->WordBtn);
  ASSERT_EQ('X', Puzzle().EntryAt(3, 2));
  ASSERT_EQ('A', Puzzle().EntryAt(5, 2));
  // Moves the cursor away, so that undo has to bring it back.
  PressSquare(1, 1);

  KeyDown('Z', nullptr, ssCtrl);
  EXPECT_EQ('X', Puzzle().EntryAt(3, 2));
  EXPECT_EQ(0, Puzzle().EntryAt(5, 2));
  // Undo returns the cursor to where the step began, (4,2) for the filled word and (3,2) for the
  // typed X.
  EXPECT_EQ((TSquare{4, 2}), Cursor());
  EXPECT_TRUE(Highlighted(4, 2));
  EXPECT_FALSE(Highlighted(1, 1));
  // No ink left proves that the square was repainted, not just emptied in the record.
  EXPECT_EQ(0, LetterInk(form->GridBox, 5, 2).Count);

  KeyDown('Z', form->ClueList.Handle(), ssCtrl);
  EXPECT_EQ(0, Puzzle().EntryAt(3, 2));
  EXPECT_EQ((TSquare{3, 2}), Cursor());
  EXPECT_EQ(cleanLine, form->ClueList.Item(1));
  EXPECT_EQ(0, LetterInk(form->GridBox, 3, 2).Count);

  KeyDown('Y', nullptr, ssCtrl);
  EXPECT_EQ('X', Puzzle().EntryAt(3, 2));
  EXPECT_GT(LetterInk(form->GridBox, 3, 2).Count, 0);
  KeyDown('Z', nullptr, ssCtrl | ssShift);
  EXPECT_EQ('A', Puzzle().EntryAt(5, 2));
  EXPECT_GT(LetterInk(form->GridBox, 5, 2).Count, 0);
  // A plain Z is a letter, not an undo.
  KeyDown('Z');
  EXPECT_EQ('A', Puzzle().EntryAt(5, 2));
}

}  // namespace
}  // namespace fixture
