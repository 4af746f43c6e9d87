// The arrow keys and Tab on the small puzzle: where each cursor goes.
#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

constexpr TDirection Left = TDirection::Left, Right = TDirection::Right, Up = TDirection::Up,
                     Down = TDirection::Down;

// Squares are {column, row}, counted from 1, on a diagram of five columns and three rows. Row 2 is
// black at column 2 and row 3 at columns 2 to 4, which the cases below rely on.
TEST(GameKeyboard, ArrowsMoveTheDiagramCursorToTheNextOpenSquare) {
  struct Case {
    const char *name;
    TSquare from;
    TDirection direction;
    TSquare to;
  };
  // Left and Right follow the reading order past black squares and row ends, but stop at the first
  // and last open square. Up and Down keep to their column: both squares below {2, 1} are black,
  // so Down does not move.
  for (const Case &c : {
           Case{"right along the row", {1, 1}, Right, {2, 1}},
           Case{"right onto the hyphen", {3, 1}, Right, {4, 1}},
           Case{"right across the row end", {5, 1}, Right, {1, 2}},
           Case{"right over a black square", {1, 2}, Right, {3, 2}},
           Case{"right over black squares and a row end", {5, 2}, Right, {1, 3}},
           Case{"right over three black squares", {1, 3}, Right, {5, 3}},
           Case{"right at the last square stays", {5, 3}, Right, {5, 3}},
           Case{"left at the first square stays", {1, 1}, Left, {1, 1}},
           Case{"left back across the row end", {1, 2}, Left, {5, 1}},
           Case{"left over a black square", {3, 2}, Left, {1, 2}},
           Case{"left over black squares", {5, 3}, Left, {1, 3}},
           Case{"up in the column", {3, 2}, Up, {3, 1}},
           Case{"up from the bottom row", {5, 3}, Up, {5, 2}},
           Case{"up from the top row stays", {2, 1}, Up, {2, 1}},
           Case{"down in the column", {4, 1}, Down, {4, 2}},
           Case{"down twice over nothing black", {1, 2}, Down, {1, 3}},
           Case{"down onto black squares only stays", {2, 1}, Down, {2, 1}},
           Case{"down with a black square below stays", {3, 2}, Down, {3, 2}},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    game.PressDiagram(c.from);
    const TRedraw redraw = game.MoveCursor(c.direction);
    EXPECT_EQ(c.to, Cursor(game));
    if (c.to == c.from) {
      EXPECT_TRUE(redraw.Empty());
      continue;
    }
    // As a left press on the new square: the old run drawn, then the new one.
    TGame pressed = SmallGame();
    pressed.PressDiagram(c.from);
    EXPECT_EQ(pressed.PressDiagram(c.to).Squares, redraw.Squares);
    EXPECT_TRUE(game.InCursorRun(c.to));
    // The old square may share a run with the new one, as {1, 1} and {2, 1} do, or lie outside it,
    // so the press decides which answer is right.
    EXPECT_EQ(pressed.InCursorRun(c.from), game.InCursorRun(c.from));
  }
}

TEST(GameKeyboard, WithoutACursorRightAndDownStartAtTheFirstOpenSquare) {
  for (TDirection direction : {Right, Down}) {
    TGame game = SmallGame();
    const TRedraw redraw = game.MoveCursor(direction);
    EXPECT_EQ((TSquare{1, 1}), Cursor(game));
    // The run of {1, 1} passes the row end and takes in {1, 2}, where the black square {2, 2} ends
    // it: six squares, with no old run to draw.
    EXPECT_EQ((Squares{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}}), redraw.Squares);
  }
  for (TDirection direction : {Left, Up}) {
    TGame game = SmallGame();
    EXPECT_TRUE(game.MoveCursor(direction).Empty());
    EXPECT_FALSE(game.GridCursor());
  }
}

TEST(GameKeyboard, LeftAndRightMoveTheAnswerStripCursorWithinTheSelectedWord) {
  struct Case {
    const char *name;
    int from;  // 0: no position yet
    TDirection direction;
    int to;
  };
  // Word 2, DAYS, has four letters.
  for (const Case &c : {
           Case{"right to the next letter", 2, Right, 3},
           Case{"left to the previous letter", 2, Left, 1},
           Case{"right at the last letter stays", 4, Right, 4},
           Case{"left at the first letter stays", 1, Left, 1},
           Case{"right without a position starts at the first", 0, Right, 1},
           Case{"left without a position starts at the last", 0, Left, 4},
           Case{"up leaves it", 2, Up, 2},
           Case{"down leaves it", 2, Down, 2},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    // This makes word 2 current without giving the answer strip a position, which the cases
    // starting from 0 need.
    game.ReleaseAuthorStrip(2);
    if (c.from != 0) game.ReleaseAnswerStrip(c.from);
    const TRedraw redraw = game.MoveCursor(c.direction);
    EXPECT_EQ(c.to, game.AnswerPos());
    // The strip is redrawn exactly when the position changes: from 2 to 3 it is, from 4 to 4 it is
    // not.
    EXPECT_EQ(c.to != c.from, redraw.AnswerStrip);
    EXPECT_EQ(2, game.CurrentWord());
    EXPECT_FALSE(game.GridCursor());
  }
}

TEST(GameKeyboard, TabSelectsTheNextWordAsItsClueLineWithTheCursorOnItsFirstLetter) {
  struct Case {
    const char *name;
    bool backwards;
    int startLine;  // -1: a diagram cursor instead
    int word;
  };
  for (const Case &c : {
           Case{"tab from a diagram cursor", false, -1, 1},
           Case{"shift+tab from a diagram cursor", true, -1, 3},
           Case{"tab to the next line", false, 0, 2},
           Case{"tab from the last line goes round", false, 2, 1},
           Case{"shift+tab to the previous line", true, 2, 2},
           Case{"shift+tab from the first line goes round", true, 0, 3},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    if (c.startLine < 0)
      game.PressDiagram({3, 2});
    else
      game.ChooseClueLine(c.startLine);
    const TRedraw redraw = c.backwards ? game.SelectPreviousWord() : game.SelectNextWord();
    EXPECT_EQ(c.word, game.CurrentWord());
    EXPECT_EQ(c.word - 1, game.SelectedClueLine());
    // 99 is no line of this puzzle, so a redraw that names no clue line fails the comparison.
    EXPECT_EQ(c.word - 1, redraw.SelectClueLine.value_or(99));
    EXPECT_EQ(1, game.AnswerPos());
    EXPECT_FALSE(game.GridCursor());
    EXPECT_TRUE(redraw.Window);
  }
}

TEST(GameKeyboard, TabThenKeysFillTheWordFromItsFirstLetter) {
  TGame game = SmallGame();
  game.SelectNextWord();
  // The first call, with nothing selected, gives word 1 and the second gives word 2, DAYS.
  game.SelectNextWord();
  for (char key : std::string("days")) game.TypeChar(key);
  // The letters land where word 2 lies in the quotation: D at {5, 1}, A at {5, 2}, Y at {4, 2} and
  // S at {3, 2}. Each key is entered as a capital and moves on to the next letter.
  EXPECT_EQ("....D/.#SYA/.###.", Entries(game));
}

}  // namespace
}  // namespace fixture
