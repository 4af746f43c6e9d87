// Every key at the diagram cursor and at the answer-strip cursor, and the
// plus key pressed by Fill Letter and Fill Word.
#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

// Enters letters in the small puzzle by key, Delete, Fill Letter and Fill Word, then compares the
// letters, the cursor and the reported redraw. A test sets the diagram cursor with PressDiagram,
// or the strip's with ReleaseAuthorStrip for the word and then ReleaseAnswerStrip for the
// position. The table tests build a new game for each case, so no case depends on the one before
// it. A key at the strip's cursor sets Window in its redraw, while a key at the diagram cursor
// does not.
constexpr char Backspace = 8, Enter = 13;

// After a letter, plus, space or Enter the cursor moves one square right, or from a row end to the
// start of the next row. It disappears when the next square is black or there is none. It does
// stop on the hyphen: Q at (3,1) leaves it at (4,1).
TEST(GameEntry, KeysInTheDiagram) {
  struct Case {
    const char *name;
    TSquare at;
    char key;
    const char *after;
    TSquare cursor;  // (0, 0): none
    // The exact list: the square the key was typed on, but for Backspace the square the cursor
    // ends on, even when it stays put.
    Squares drawn;
    // True when the key lands on the first letter of a word, as at (1,1) for SUN and (5,1) for
    // DAYS. The strip shows those first letters.
    bool authorStrip;
    // Numbers of the words that use the typed square, counted from 1. The hyphen belongs to no
    // word, so its list is empty. Enter reports the line even though no letter changes.
    std::vector<int> clueLines;
  };
  const char *before = ".X..D/O#SYA/W###L";
  for (const Case &c : {
           Case{"a letter, upper-cased",
                {1, 1},
                'x',
                "XX..D/O#SYA/W###L",
                {2, 1},
                {{1, 1}},
                true,
                {1}},
           Case{"a later letter of a word",
                {3, 1},
                'Q',
                ".XQ.D/O#SYA/W###L",
                {4, 1},
                {{3, 1}},
                false,
                {1}},
           Case{"plus enters the solution",
                {2, 1},
                '+',
                ".U..D/O#SYA/W###L",
                {3, 1},
                {{2, 1}},
                false,
                {1}},
           Case{"Enter keeps a letter", {2, 1}, Enter, before, {3, 1}, {{2, 1}}, false, {1}},
           Case{"Enter on an empty square", {3, 1}, Enter, before, {4, 1}, {{3, 1}}, false, {1}},
           Case{"space erases", {2, 1}, ' ', "....D/O#SYA/W###L", {3, 1}, {{2, 1}}, false, {1}},
           Case{"the row end wraps to an open square",
                {5, 1},
                'E',
                ".X..E/O#SYA/W###L",
                {1, 2},
                {{5, 1}},
                true,
                {2}},
           Case{"a row end wraps past a black square",
                {5, 2},
                'E',
                ".X..D/O#SYE/W###L",
                {1, 3},
                {{5, 2}},
                false,
                {2}},
           Case{"a black square next ends the run",
                {1, 3},
                'E',
                ".X..D/O#SYA/E###L",
                {0, 0},
                {{1, 3}},
                false,
                {3}},
           Case{"the last square ends it",
                {5, 3},
                'E',
                ".X..D/O#SYA/W###E",
                {0, 0},
                {{5, 3}},
                false,
                {3}},
           Case{"punctuation takes a letter, in no word",
                {4, 1},
                'E',
                ".X.ED/O#SYA/W###L",
                {5, 1},
                {{4, 1}},
                false,
                {}},
           Case{"Backspace steps back, erasing nothing",
                {3, 1},
                Backspace,
                before,
                {2, 1},
                {{2, 1}},
                false,
                {}},
           Case{"Backspace at a row start goes to the row above",
                {1, 2},
                Backspace,
                before,
                {5, 1},
                {{5, 1}},
                false,
                {}},
           Case{"Backspace after a black square stays",
                {3, 2},
                Backspace,
                before,
                {3, 2},
                {{3, 2}},
                false,
                {}},
           Case{"Backspace at the first square stays",
                {1, 1},
                Backspace,
                before,
                {1, 1},
                {{1, 1}},
                false,
                {}},
           Case{"a digit is ignored", {1, 1}, '1', before, {1, 1}, {}, false, {}},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame(before);
    game.PressDiagram(c.at);
    // An ignored key such as a digit returns no squares, and the loop at the end then has nothing
    // to check.
    const TRedraw redraw = game.TypeChar(c.key);
    EXPECT_EQ(c.after, Entries(game));
    EXPECT_EQ(c.cursor, Cursor(game));
    EXPECT_EQ(c.drawn, redraw.Squares);
    EXPECT_EQ(c.authorStrip, redraw.AuthorStrip);
    EXPECT_EQ(c.clueLines, redraw.ClueLines);
    EXPECT_FALSE(redraw.Window);
    // Typed squares are drawn off the run; a square stepped back to, on it.
    for (const TSquare &square : redraw.Squares)
      EXPECT_EQ(c.key == Backspace, game.InCursorRun(square));
  }
}

TEST(GameEntry, DeleteErasesAndMovesOnLikeSpace) {
  TGame game = SmallGame(".X..D/O#SYA/W###L");
  game.PressDiagram({2, 1});
  game.PressDelete();
  EXPECT_EQ("....D/O#SYA/W###L", Entries(game));
  EXPECT_EQ((TSquare{3, 1}), Cursor(game));

  // Position 2 of word 2 is the A at (5,2). Deleting there empties that square and moves the
  // strip's cursor to position 3.
  game.ReleaseAuthorStrip(2);
  game.ReleaseAnswerStrip(2);
  game.PressDelete();
  EXPECT_EQ("....D/O#SY./W###L", Entries(game));
  EXPECT_EQ(3, game.AnswerPos());
}

// Word 2, DAYS, runs through the diagram out of reading order: positions 1 to 4 are (5,1), (5,2),
// (4,2) and (3,2). An e typed at position 1 therefore appears at the end of the first row, and a
// plus at position 4 puts the S in the middle of the second.
TEST(GameEntry, KeysInTheAnswerStrip) {
  struct Case {
    const char *name;
    int position;
    char key;
    const char *after;
    // The position after the key. Position 4 is the word's last, so moving on from it, or from 5,
    // gives NoAnswerPos.
    int next;
  };
  const char *before = "...../O#.YA/W###L";
  for (const Case &c : {
           Case{"a letter, upper-cased", 1, 'e', "....E/O#.YA/W###L", 2},
           Case{"plus enters the solution", 4, '+', "...../O#SYA/W###L", NoAnswerPos},
           Case{"space erases", 2, ' ', "...../O#.Y./W###L", 3},
           Case{"Enter moves on, keeping the letter", 2, Enter, before, 3},
           Case{"Backspace steps back, erasing nothing", 3, Backspace, before, 2},
           Case{"Backspace at the first position stays", 1, Backspace, before, 1},
           Case{"the last letter ends the strip's cursor", 4, 'Z', "...../O#ZYA/W###L",
                NoAnswerPos},
           Case{"a position past the word only moves on", 5, 'Z', before, NoAnswerPos},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame(before);
    // The word has to be selected first, because the position pressed next is counted within it.
    game.ReleaseAuthorStrip(2);
    game.ReleaseAnswerStrip(c.position);
    const TRedraw redraw = game.TypeChar(c.key);
    EXPECT_EQ(c.after, Entries(game));
    EXPECT_EQ(c.next, game.AnswerPos());
    EXPECT_TRUE(redraw.Window);
    EXPECT_EQ(std::vector<int>{2}, redraw.ClueLines);
    EXPECT_EQ(1, redraw.SelectClueLine.value_or(99));
    EXPECT_EQ(1, game.SelectedClueLine());
  }
}

// A game that has just started has neither a diagram cursor nor a selected word, so each call must
// return an empty redraw and leave the letters alone.
TEST(GameEntry, KeysWithNothingSelectedChangeNothing) {
  TGame game = SmallGame();
  for (char key : {'A', '+', ' ', Backspace, Enter}) EXPECT_TRUE(game.TypeChar(key).Empty());
  EXPECT_TRUE(game.PressDelete().Empty());
  EXPECT_TRUE(game.FillLetter().Empty());
  EXPECT_TRUE(game.FillWord().Empty());
  EXPECT_EQ("...../.#.../.###.", Entries(game));
}

// FillWord in the diagram follows the cursor's run, not a word of the answers: from (2,1) it
// enters U, N, the hyphen and D, wraps to O at (1,2) and stops at the black square. The S behind
// the cursor stays empty.
TEST(GameEntry, FillLetterAndFillWord) {
  struct Case {
    const char *name;
    TSquare pressed;  // (0, 0): a word instead, and a strip position if any
    // Zero means the step is skipped. Word 3 with position 0 is selected but has no strip cursor,
    // and FillWord then enters nothing.
    int word, position;
    bool wholeWord;
    const char *after;
    TSquare cursor;
    int answerPos;
  };
  for (const Case &c : {
           Case{"a letter at the cursor",
                {2, 1},
                0,
                0,
                false,
                ".U.../.#.../.###.",
                {3, 1},
                NoAnswerPos},
           Case{"a word from the cursor to the end of its run",
                {2, 1},
                0,
                0,
                true,
                ".UN-D/O#.../.###.",
                {0, 0},
                NoAnswerPos},
           Case{"a letter at the strip's cursor",
                {0, 0},
                2,
                2,
                false,
                "...../.#..A/.###.",
                {0, 0},
                3},
           Case{"the rest of the word from the strip's cursor",
                {0, 0},
                2,
                2,
                true,
                "...../.#SYA/.###.",
                {0, 0},
                NoAnswerPos},
           Case{"a word selected without a strip cursor",
                {0, 0},
                3,
                0,
                true,
                "...../.#.../.###.",
                {0, 0},
                NoAnswerPos},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = SmallGame();
    if (c.pressed.Col != 0) game.PressDiagram(c.pressed);
    if (c.word != 0) game.ReleaseAuthorStrip(c.word);
    if (c.position != 0) game.ReleaseAnswerStrip(c.position);
    if (c.wholeWord)
      game.FillWord();
    else
      game.FillLetter();
    EXPECT_EQ(c.after, Entries(game));
    EXPECT_EQ(c.cursor, Cursor(game));
    EXPECT_EQ(c.answerPos, game.AnswerPos());
  }
}

}  // namespace
}  // namespace fixture
