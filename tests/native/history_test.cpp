// Undo and redo: each letter-entry call is one step, and the cursor returns
// to where the step was typed.
#include <algorithm>

#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

// Changes letters through the entry calls, then checks what Undo and Redo restore and what they
// report for redrawing. A call that changes letters adds one step, however many squares it fills,
// and a call that changes none adds no step. A step also keeps the place it was typed, in the
// diagram or in the answer strip, so tests move the cursor away before Undo to prove that it comes
// back. SmallGame sets its letters before Start, so they are never steps themselves.
TEST(GameHistory, EachEntryCallIsOneStepUndoneAndRedoneWhole) {
  struct Case {
    const char *name;
    void (*enter)(TGame &);
    const char *after;
    TSquare cursor;  // at undo and redo: the first square changed
    // Only squares whose letter differs. Fill Word from (3,2) also passes the A at (5,2) and the W
    // at (1,3), but these are already right, so they are not listed and word 3's clue line is not
    // redrawn.
    Squares changed;
    std::vector<int> clueLines;
  };
  const char *before = ".X..D/O#.YA/W###L";
  for (const Case &c : {
           Case{"a typed key",
                [](TGame &game) {
                  game.PressDiagram({1, 1});
                  game.TypeChar('q');
                },
                "QX..D/O#.YA/W###L",
                {1, 1},
                {{1, 1}},
                {1}},
           Case{"delete",
                [](TGame &game) {
                  game.PressDiagram({2, 1});
                  game.PressDelete();
                },
                "....D/O#.YA/W###L",
                {2, 1},
                {{2, 1}},
                {1}},
           Case{"fill letter",
                [](TGame &game) {
                  game.PressDiagram({3, 2});
                  game.FillLetter();
                },
                ".X..D/O#SYA/W###L",
                {3, 2},
                {{3, 2}},
                {2}},
           Case{"fill word, across a row end",
                [](TGame &game) {
                  game.PressDiagram({3, 2});
                  // The two wrong letters give Fill Word something to replace at (3,2) and (4,2).
                  // They are two earlier steps, so one Undo brings back BB, not the starting
                  // letters.
                  game.TypeChar('b');
                  game.TypeChar('b');
                  game.PressDiagram({3, 2});
                  game.FillWord();
                },
                ".X..D/O#SYA/W###L",
                {3, 2},
                {{3, 2}, {4, 2}},
                {2}},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame(before);
    c.enter(game);
    const std::string entered = Entries(game);
    ASSERT_EQ(c.after, entered);
    // Puts the cursor somewhere else, so that finding it at the step's first square shows that
    // Undo moved it.
    game.PressDiagram({5, 3});

    TRedraw redraw = game.Undo();
    const std::string undone = Entries(game);
    EXPECT_NE(entered, undone);
    EXPECT_EQ(c.cursor, Cursor(game));
    // Looks for each changed square instead of comparing lists, which leaves room for other
    // squares in the redraw.
    for (const TSquare &square : c.changed)
      EXPECT_NE(redraw.Squares.end(),
                std::find(redraw.Squares.begin(), redraw.Squares.end(), square));
    EXPECT_EQ(c.clueLines, redraw.ClueLines);
    EXPECT_TRUE(redraw.AnswerStrip);

    game.PressDiagram({5, 3});
    redraw = game.Redo();
    EXPECT_EQ(c.after, Entries(game));
    EXPECT_EQ(c.cursor, Cursor(game));
    EXPECT_EQ(c.clueLines, redraw.ClueLines);
    // The step redone was the newest one, so nothing is left to redo.
    EXPECT_FALSE(game.CanRedo());
  }
}

TEST(GameHistory, UndoingEveryStepGivesBackTheStartingLetters) {
  TGame game = SmallGame(".X..D/O#.YA/W###L");
  game.PressDiagram({1, 1});
  // A std::string ends at the n. Looping over the bare literal would also type its terminating
  // null.
  for (char key : std::string("sun")) game.TypeChar(key);
  game.PressDiagram({3, 2});
  // Only the S at (3,2) is missing from this run, so the history holds four steps: three keys and
  // one fill.
  game.FillWord();
  const std::string full = Entries(game);
  while (game.CanUndo()) game.Undo();
  EXPECT_EQ(".X..D/O#.YA/W###L", Entries(game));
  while (game.CanRedo()) game.Redo();
  EXPECT_EQ(full, Entries(game));
}

TEST(GameHistory, AStepTypedInTheAnswerStripReturnsToItsWordAndPosition) {
  TGame game = SmallGame();
  game.ReleaseAuthorStrip(2);
  game.ReleaseAnswerStrip(2);
  game.TypeChar('a');
  game.PressDiagram({1, 1});
  const TRedraw redraw = game.Undo();
  EXPECT_EQ(0, game.Record().EntryAt(5, 2));
  EXPECT_FALSE(game.GridCursor());
  EXPECT_EQ(2, game.CurrentWord());
  EXPECT_EQ(2, game.AnswerPos());
  EXPECT_EQ(1, game.SelectedClueLine());
  EXPECT_EQ(1, redraw.SelectClueLine.value_or(99));
  EXPECT_TRUE(redraw.Window);
  EXPECT_EQ(std::vector<int>{2}, redraw.ClueLines);
}

TEST(GameHistory, TheFirstLetterOfAWordRedrawsTheAuthorStrip) {
  TGame game = SmallGame();
  // The first letter of word 2, which the author strip shows as well.
  game.PressDiagram({5, 1});
  game.TypeChar('d');
  EXPECT_TRUE(game.Undo().AuthorStrip);
}

// Each case starts on the X at (2,1), and with no step recorded Undo must return an empty redraw.
// Fill Letter on the empty hyphen square counts as no change to undo.
TEST(GameHistory, OnlyChangedLettersMakeSteps) {
  struct Case {
    const char *name;
    void (*enter)(TGame &);
  };
  for (const Case &c : {
           Case{"the same letter again", [](TGame &game) { game.TypeChar('X'); }},
           Case{"delete on an empty square",
                [](TGame &game) {
                  game.PressDiagram({1, 1});
                  game.PressDelete();
                }},
           Case{"enter and backspace",
                [](TGame &game) {
                  game.TypeChar('\r');
                  game.TypeChar('\b');
                }},
           Case{"fill letter on the hyphen",
                [](TGame &game) {
                  game.PressDiagram({4, 1});
                  game.FillLetter();
                }},
           Case{"a key without a cursor",
                [](TGame &game) {
                  game.ClearSelection();
                  game.TypeChar('Z');
                }},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame(".X..D/O#SYA/W###L");
    game.PressDiagram({2, 1});
    c.enter(game);
    EXPECT_FALSE(game.CanUndo());
    EXPECT_TRUE(game.Undo().Empty());
  }
}

// The front end keeps the progress file up to date from this flag alone.
TEST(GameHistory, ExactlyTheCallsThatChangeLettersSaySo) {
  struct Case {
    const char *name;
    // Returns the redraw of its last call only, so the undo and redo cases do not see the flag set
    // by the typing before them.
    TRedraw (*act)(TGame &);
    bool letters;
  };
  for (const Case &c : {
           Case{"a new letter", [](TGame &game) { return game.TypeChar('q'); }, true},
           Case{"the same letter again", [](TGame &game) { return game.TypeChar('x'); }, false},
           Case{"backspace", [](TGame &game) { return game.TypeChar('\b'); }, false},
           Case{"delete", [](TGame &game) { return game.PressDelete(); }, true},
           Case{"fill word", [](TGame &game) { return game.FillWord(); }, true},
           Case{"a move", [](TGame &game) { return game.MoveCursor(TDirection::Right); }, false},
           Case{"a press",
                [](TGame &game) {
                  return game.PressDiagram({3, 2});
                },
                false},
           Case{"the same letter in the answer strip",
                [](TGame &game) {
                  // Word 3 is OWL, and its first square (1,2) already holds the O. In the next
                  // case position 2 is the W at (1,3), which z replaces.
                  game.ReleaseAuthorStrip(3);
                  game.ReleaseAnswerStrip(1);
                  return game.TypeChar('o');
                },
                false},
           Case{"a new letter in the answer strip",
                [](TGame &game) {
                  game.ReleaseAuthorStrip(3);
                  game.ReleaseAnswerStrip(2);
                  return game.TypeChar('z');
                },
                true},
           Case{"undo",
                [](TGame &game) {
                  game.TypeChar('q');
                  return game.Undo();
                },
                true},
           Case{"redo",
                [](TGame &game) {
                  game.TypeChar('q');
                  game.Undo();
                  return game.Redo();
                },
                true},
           Case{"undo with nothing to undo", [](TGame &game) { return game.Undo(); }, false},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame(".X..D/O#.YA/W###L");
    game.PressDiagram({2, 1});
    EXPECT_EQ(c.letters, c.act(game).Letters);
  }
}

TEST(GameHistory, ANewChangeAfterUndoDropsWhatCouldBeRedone) {
  TGame game = SmallGame();
  game.PressDiagram({1, 1});
  game.TypeChar('a');
  game.Undo();
  EXPECT_TRUE(game.CanRedo());
  // Undo put the cursor back on (1,1), so the b lands where the a was. The undone a can no longer
  // be redone, and Redo must leave the B in place.
  game.TypeChar('b');
  EXPECT_FALSE(game.CanRedo());
  EXPECT_TRUE(game.Redo().Empty());
  EXPECT_EQ('B', game.Record().EntryAt(1, 1));
}

TEST(GameHistory, StartingAgainForgetsTheHistory) {
  TGame game = SmallGame();
  game.PressDiagram({1, 1});
  game.TypeChar('a');
  // Start on the same game empties the history, so the a typed before it can no longer be undone.
  game.Start();
  EXPECT_FALSE(game.CanUndo());
}

}  // namespace
}  // namespace fixture
