// What each kind of press and release selects on the small puzzle, and what
// it asks to be drawn again.
#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

// Word 2 and answer position 3 are selected before each press, so a left press is shown to clear
// both even when it misses; only the cursor and the run depend on where it lands. Cursor gives {0,
// 0} where none is set. A run goes from the pressed square in reading order until a black square
// or the end of the diagram: from (2, 1) it passes the hyphen at (4, 1), goes on in the next row
// at (1, 2) and stops before the black (2, 2).
TEST(GameSelection, ALeftPressPutsTheCursorOnAnOpenSquareAndHighlightsItsRun) {
  struct Case {
    const char *name;
    TSquare pressed;
    TSquare cursor;
    Squares run;
  };
  for (const Case &c : {
           Case{"a letter, the run crossing the row end",
                {2, 1},
                {2, 1},
                {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}}},
           Case{"the hyphen", {4, 1}, {4, 1}, {{4, 1}, {5, 1}, {1, 2}}},
           Case{"the last square", {5, 3}, {5, 3}, {{5, 3}}},
           Case{"a black square", {2, 2}, {0, 0}, {}},
           Case{"left of the diagram", {0, 1}, {0, 0}, {}},
           Case{"right of the diagram", {6, 1}, {0, 0}, {}},
           Case{"below the diagram", {1, 4}, {0, 0}, {}},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    game.ReleaseAuthorStrip(2);
    game.ReleaseAnswerStrip(3);
    const TRedraw redraw = game.PressDiagram(c.pressed);
    EXPECT_EQ(c.cursor, Cursor(game));
    EXPECT_EQ(c.run, redraw.Squares);
    // The four cases that set no cursor have an empty run and check nothing here.
    for (const TSquare &square : c.run) EXPECT_TRUE(game.InCursorRun(square));
    EXPECT_EQ(0, game.CurrentWord());
    EXPECT_EQ(NoAnswerPos, game.AnswerPos());
    EXPECT_EQ(-1, game.SelectedClueLine());
    EXPECT_TRUE(redraw.AuthorStrip && redraw.AnswerStrip && redraw.HideClueCaret);
    // SelectClueLine is optional, and -1 asks for no line to be selected. The fallback 99 makes a
    // redraw that says nothing about the list fail here.
    EXPECT_EQ(-1, redraw.SelectClueLine.value_or(99));
    EXPECT_FALSE(redraw.Window);
  }
}

TEST(GameSelection, ANewCursorFirstRedrawsTheOldRunThenTheNew) {
  TGame game = SmallGame();
  // This run is (3, 2), (4, 2), (5, 2), (1, 3), ended by the black square (2, 3); the second press
  // gives (1, 3) alone. A square in both runs is listed twice, not merged.
  game.PressDiagram({3, 2});
  const TRedraw redraw = game.PressDiagram({1, 3});
  EXPECT_EQ((Squares{{3, 2}, {4, 2}, {5, 2}, {1, 3}, {1, 3}}), redraw.Squares);
  EXPECT_FALSE(game.InCursorRun({3, 2}));
}

TEST(GameSelection, ARightPressSelectsTheSquaresWordAtItsPosition) {
  struct Case {
    const char *name;
    TSquare pressed;
    int word, position, line;
    bool redrawn;
  };
  // The clue line is the word number less one, so no word is line -1. The hyphen counts as a hit:
  // it clears the word and redraws the window. A black square or a place outside changes nothing,
  // so word 1, chosen beforehand, stays.
  for (const Case &c : {
           Case{"first letter of word 1", {1, 1}, 1, 1, 0, true},
           Case{"a letter of word 2 down the side", {5, 2}, 2, 2, 1, true},
           Case{"the last letter of word 3", {5, 3}, 3, 3, 2, true},
           Case{"the hyphen, in no word", {4, 1}, 0, 0, -1, true},
           Case{"a black square", {2, 2}, 1, NoAnswerPos, 0, false},
           Case{"outside", {9, 9}, 1, NoAnswerPos, 0, false},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    game.ReleaseAuthorStrip(1);
    const TRedraw redraw = game.LocateInAcrostic(c.pressed);
    EXPECT_EQ(c.word, game.CurrentWord());
    EXPECT_EQ(c.position, game.AnswerPos());
    EXPECT_EQ(c.line, game.SelectedClueLine());
    EXPECT_FALSE(game.GridCursor());
    EXPECT_EQ(c.redrawn, redraw.Window);
  }
}

TEST(GameSelection, ARightPressDropsTheCursor) {
  TGame game = SmallGame();
  game.PressDiagram({2, 1});
  // (3, 2) holds the fourth letter of word 2.
  game.LocateInAcrostic({3, 2});
  EXPECT_FALSE(game.GridCursor());
  EXPECT_EQ(2, game.CurrentWord());
  EXPECT_EQ(4, game.AnswerPos());
}

TEST(GameSelection, AStripReleaseSelectsByTheSquareUnderThePointer) {
  struct Case {
    const char *name;
    int index, word, position;
  };
  // The index on the author strip is the word number; one with no word behind it selects word 0
  // and clue line -1.
  for (const Case &c : {Case{"author-title square 3", 3, 3, NoAnswerPos},
                        Case{"past the last word", 4, 0, NoAnswerPos},
                        Case{"before the first", 0, 0, NoAnswerPos}}) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    game.PressDiagram({1, 1});
    const TRedraw redraw = game.ReleaseAuthorStrip(c.index);
    EXPECT_EQ(c.word, game.CurrentWord());
    EXPECT_EQ(c.position, game.AnswerPos());
    EXPECT_EQ(c.word - 1, game.SelectedClueLine());
    EXPECT_FALSE(game.GridCursor());
    EXPECT_TRUE(redraw.Window);
  }
  // Positions up to 31, the longest word allowed, are taken although word 2 has four letters; 0
  // and 32 give NoAnswerPos. The word stays, and the strip is redrawn without the whole window.
  for (const auto &[index, position] :
       std::vector<std::pair<int, int>>{{1, 1}, {31, 31}, {32, NoAnswerPos}, {0, NoAnswerPos}}) {
    TGame game = SmallGame();
    game.ReleaseAuthorStrip(2);
    const TRedraw redraw = game.ReleaseAnswerStrip(index);
    EXPECT_EQ(position, game.AnswerPos()) << index;
    EXPECT_EQ(2, game.CurrentWord());
    EXPECT_TRUE(redraw.AnswerStrip && !redraw.Window);
  }
}

TEST(GameSelection, AClueLineChosenInTheListSelectsItsWord) {
  TGame game = SmallGame();
  game.PressDiagram({1, 1});
  const TRedraw redraw = game.ChooseClueLine(2);
  EXPECT_EQ(3, game.CurrentWord());
  EXPECT_EQ(2, game.SelectedClueLine());
  EXPECT_FALSE(game.GridCursor());
  EXPECT_TRUE(redraw.Window);
}

// The list has no line for a word without a clue: asking for it leaves the
// selection, and the word, as they were.
TEST(GameSelection, ALineTheListDoesNotHaveLeavesTheSelection) {
  // The clue has to go before Start, so the game is put together here and not by SmallGame. A
  // clue's first byte is its length; 0 empties it.
  TGame game;
  game.Record() = SmallPuzzle();
  game.Record().Clue[2][0] = 0;
  game.Start();
  ASSERT_EQ(2, game.ClueLineCount());
  EXPECT_EQ((std::vector<int>{1, 2}), game.ClueWords());
  game.ReleaseAuthorStrip(2);
  // (1, 2) belongs to word 3, whose clue is gone.
  game.LocateInAcrostic({1, 2});
  EXPECT_EQ(2, game.CurrentWord());
  EXPECT_EQ(1, game.SelectedClueLine());
}

TEST(GameSelection, DroppingTheCursorAndClearingRedrawWhatTheyShowed) {
  TGame game = SmallGame();
  game.PressDiagram({3, 2});
  EXPECT_EQ((Squares{{3, 2}, {4, 2}, {5, 2}, {1, 3}}), game.DropGridCursor().Squares);
  EXPECT_FALSE(game.GridCursor());
  // The first call gave up the run, so the second has nothing to redraw.
  EXPECT_TRUE(game.DropGridCursor().Empty());

  game.ReleaseAuthorStrip(2);
  game.ReleaseAnswerStrip(2);
  const TRedraw cleared = game.ClearSelection();
  EXPECT_EQ(0, game.CurrentWord());
  EXPECT_EQ(NoAnswerPos, game.AnswerPos());
  EXPECT_EQ(-1, game.SelectedClueLine());
  EXPECT_TRUE(cleared.Window && cleared.HideClueCaret);
}

}  // namespace
}  // namespace fixture
