// Fill Letter and Fill Word press the plus key for the player; Show
// Solution shows the missing letters in grey while it is held.
#include <functional>
#include <set>

#include "tests/win/commands_fixture.h"

namespace fixture {
namespace {

using Squares = std::vector<std::pair<int, int>>;

// Presses the hint buttons and compares the entries, the cursors and the painted colours with what
// is expected. Entries are written row by row with a slash between rows: a dot is an empty square,
// # a black one and - the hyphen. StartWith sets them up, a press on a square or a word places a
// cursor, and Entries() reads them back. Navy is the colour of entered letters and grey that of
// letters shown only while Show Solution is held, so a colour search tells the two apart.
class HintTest : public CommandsTest {
 protected:
  // The diagram cursor's square, as (column, row); (0, 0) for none.
  std::pair<int, int> CursorSquare() {
    // Squares count from 1, so (0, 0) can't be a real one. Below, a cursor at pixel 42 with
    // squares of 21 gives 42 / 21 + 1 = column 3.
    if (!form->GridCursor()) return {0, 0};
    return {form->GridCursor()->X / CellSize() + 1, form->GridCursor()->Y / CellSize() + 1};
  }
};

TEST_F(HintTest, FillLetterAndFillWordEnterCorrectLettersWhereTypingWould) {
  struct Case {
    const char *name, *before;
    std::function<void()> select;
    // A pointer to a member, because the table is built before StartWith runs; it is applied to
    // the form of the running case.
    TToolButton TRunVorlixForm1::*button;
    const char *after;
    std::pair<int, int> cursor;
    // 32 stands for no answer cursor, one past the strip's 31 squares.
    int answerPos;
  };
  const auto none = [] {};
  // The inner lambda copies col and row, since it runs long after this call has returned.
  const auto square = [&](int col, int row) { return [=, this] { PressSquare(col, row); }; };
  // Position 0 selects the word without setting an answer cursor.
  const auto word = [&](int w, int position) { return [=, this] { SelectWord(w, position); }; };
  const auto letter = &TRunVorlixForm1::LetterBtn, whole = &TRunVorlixForm1::WordBtn;
  // Fill Letter enters one letter and moves its cursor on: S at (1,1) leads to (2,1), and the A of
  // DAYS at position 2 leads to 3. Fill Word goes on to the end of the run or word and leaves no
  // cursor. From (3,1) it enters N, passes the hyphen, enters D, wraps to O and stops at the black
  // square. Squares before the cursor keep what they have, so in the last case the wrong X in the
  // O of OWL stays while W and L are corrected.
  const Case cases[] = {
      {"letter without a cursor",
       "...-./.#.../.###.",
       none,
       letter,
       "...-./.#.../.###.",
       {0, 0},
       32},
      {"letter at the diagram cursor",
       "...-./.#.../.###.",
       square(1, 1),
       letter,
       "S..-./.#.../.###.",
       {2, 1},
       32},
      {"letter at the answer cursor",
       "...-./.#.../.###.",
       word(2, 2),
       letter,
       "...-./.#..A/.###.",
       {0, 0},
       3},
      {"word wrapping to the next row",
       "...-./.#.../.###.",
       square(3, 1),
       whole,
       "..N-D/O#.../.###.",
       {0, 0},
       32},
      {"word from the last square before a black one",
       "...-./.#.../.###.",
       square(1, 2),
       whole,
       "...-./O#.../.###.",
       {0, 0},
       32},
      {"word from the last column",
       "...-./.#.../.###.",
       square(5, 2),
       whole,
       "...-./.#..A/W###.",
       {0, 0},
       32},
      {"word from the answer strip's third letter",
       "...-./.#.../.###.",
       word(2, 3),
       whole,
       "...-./.#SY./.###.",
       {0, 0},
       32},
      {"word with a word but no answer cursor",
       "...-./.#.../.###.",
       word(2, 0),
       whole,
       "...-./.#.../.###.",
       {0, 0},
       32},
      {"word without any cursor",
       "...-./.#.../.###.",
       none,
       whole,
       "...-./.#.../.###.",
       {0, 0},
       32},
      {"word over wrong letters in the diagram",
       "XXX-X/X#XXX/X###X",
       square(2, 1),
       whole,
       "XUN-D/O#XXX/X###X",
       {0, 0},
       32},
      {"word over wrong letters in the answer strip",
       "XXX-X/X#XXX/X###X",
       word(3, 2),
       whole,
       "XXX-X/X#XXX/W###L",
       {0, 0},
       32},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(c.before);
    c.select();
    ClickToolButton((*form).*c.button);
    EXPECT_EQ(c.after, Entries());
    EXPECT_EQ(c.cursor, CursorSquare());
    EXPECT_EQ(c.answerPos, form->AnswerPos());
  }
}

TEST_F(HintTest, FilledLettersShowInTheDiagramTheStripAndTheClueLines) {
  StartWith("...-./.#.../.###.");
  PressSquare(3, 1);
  ClickToolButton(form->WordBtn);
  // The run from (3,1) is N, D and O; the hyphen at (4,1) takes no letter. White behind them shows
  // that the highlight went with the cursor.
  for (auto [col, row] : {std::pair{3, 1}, std::pair{5, 1}, std::pair{1, 2}}) {
    EXPECT_TRUE(SquareHasColour(form->GridBox, col, row, clNavy)) << col << "," << row;
    EXPECT_EQ(clWhite, SquareBackground(col, row)) << col << "," << row;
  }
  // D and O are the first letters of words 2 and 3.
  EXPECT_EQ(Squares({{2, 1}, {3, 1}}), SquaresWith(form->AcrosticBox, 3, 1, clNavy));
  EXPECT_EQ("Star of the day     __ __ N ", form->ClueList.Item(0));
  EXPECT_EQ("Stretches of time     D __ __ __ ", form->ClueList.Item(1));
  EXPECT_EQ("Night bird     O __ __ ", form->ClueList.Item(2));
}

// Adds pixel-exact comparison, needed to show that grey and navy letters are drawn in the same
// place.
class ShowSolutionTest : public HintTest {
 protected:
  // The pixels of one colour inside a square, relative to its corner.
  std::set<std::pair<int, int>> PixelsOf(TControl &box, int col, int row, TColor colour) {
    // Both loops start at 1 to leave out the grid line on the square's left and top edge. Relative
    // positions let squares of different boxes and colours be compared.
    std::set<std::pair<int, int>> pixels;
    for (int y = 1; y < CellSize(); ++y)
      for (int x = 1; x < CellSize(); ++x)
        if (PixelOf(box, (col - 1) * CellSize() + x, (row - 1) * CellSize() + y) == colour)
          pixels.emplace(x, y);
    return pixels;
  }
};

TEST_F(ShowSolutionTest, WhileHeldEmptySquaresShowTheirLettersInGrey) {
  // S right, X wrong and W right stay as they are; the rest is empty.
  StartWith("S.X-./.#.../W###.");
  PressToolButton(form->RevealBtn);
  // Just the seven empty squares, row by row: the hyphen and the black squares get no letter, and
  // the wrong X at (3,1) isn't corrected.
  EXPECT_EQ(Squares({{2, 1}, {5, 1}, {1, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}}),
            DiagramSquaresWith(clGray));
  // Words 2 and 3 begin with the empty D and O; word 1 with the entered S.
  EXPECT_EQ(Squares({{2, 1}, {3, 1}}), SquaresWith(form->AcrosticBox, 3, 1, clGray));
  // No word is selected, so the answer strip has nothing to show.
  EXPECT_EQ(Squares{}, SquaresWith(form->AnswerBox, 31, 1, clGray));
  EXPECT_EQ(7, form->RevealBtn.ImageIndex());
  EXPECT_FALSE(ButtonShowsPicture(form->RevealBtn, 4));
  // The grey letters are only painted; the entries stay untouched.
  EXPECT_EQ("S.X-./.#.../W###.", Entries());

  ReleaseToolButton(form->RevealBtn);
  EXPECT_EQ(4, form->RevealBtn.ImageIndex());
  EXPECT_TRUE(ButtonShowsPicture(form->RevealBtn, 4));
  EXPECT_EQ(Squares{}, DiagramSquaresWith(clGray));
  EXPECT_EQ(Squares{}, SquaresWith(form->AcrosticBox, 3, 1, clGray));
}

// Any button, a quick second press included, shows the letters; the release
// ends them wherever the pointer has gone by then.
TEST_F(ShowSolutionTest, AnyPressShowsTheLettersAndItsReleaseEndsThemAnywhere) {
  struct Case {
    const char *name;
    UINT down, up;
    WPARAM held;
    TToolButton *releasedOver;  // nullptr: left of the tool bar
  };
  // One player serves all the cases, so each must end with the grey letters gone, or the next
  // would start from the wrong picture.
  StartWith("...-./.#.../.###.");
  // Windows sends a double-click message in place of the second button-down, so a quick second
  // press needs a case of its own.
  const Case cases[] = {
      {"left, released over Fill Word", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, &form->WordBtn},
      {"right, released off the tool bar", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, nullptr},
      {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, &form->RevealBtn},
      {"a quick second left press", WM_LBUTTONDBLCLK, WM_LBUTTONUP, MK_LBUTTON, &form->RevealBtn},
  };
  TToolBar &bar = *form->RevealBtn.ToolBar();
  const auto centreOf = [&](TToolButton *button) {
    // Mouse positions are signed 16-bit halves: -20 is stored as 65516 and read back as -20. With
    // the mouse captured, such positions outside the window do arrive.
    if (!button) return MAKELPARAM(static_cast<WORD>(-20), 10);
    int left = 0, top = 0, right = 0, bottom = 0;
    bar.ButtonRect(*button, left, top, right, bottom);
    return MAKELPARAM((left + right) / 2, (top + bottom) / 2);
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SendMessageA(bar.Handle(), c.down, c.held, centreOf(&form->RevealBtn));
    // Lets pending paint messages through before pixels are read.
    Pump();
    EXPECT_FALSE(DiagramSquaresWith(clGray).empty());
    EXPECT_FALSE(ButtonShowsPicture(form->RevealBtn, 4));
    SendMessageA(bar.Handle(), WM_MOUSEMOVE, c.held, centreOf(c.releasedOver));
    // The key state is 0 here because the button is already up when its release is reported.
    SendMessageA(bar.Handle(), c.up, 0, centreOf(c.releasedOver));
    Pump();
    EXPECT_EQ(Squares{}, DiagramSquaresWith(clGray));
    EXPECT_TRUE(ButtonShowsPicture(form->RevealBtn, 4));
    EXPECT_EQ("...-./.#.../.###.", Entries());
  }
}

// No release comes when another window takes the mouse while the button is
// held (a switch to another program): that ends the letters too.
TEST_F(ShowSolutionTest, LosingTheMouseWhileHeldEndsTheLetters) {
  StartWith("...-./.#.../.###.");
  PressToolButton(form->RevealBtn);
  // Without this the empty result below would prove nothing.
  ASSERT_FALSE(DiagramSquaresWith(clGray).empty());
  // Taking the capture for the main window makes Windows tell the previous holder that it lost the
  // mouse; no button-up is sent. ReleaseCapture then frees the mouse again.
  SetCapture(form->Handle());
  ReleaseCapture();
  Pump();
  EXPECT_EQ(Squares{}, DiagramSquaresWith(clGray));
  EXPECT_TRUE(ButtonShowsPicture(form->RevealBtn, 4));
}

TEST_F(ShowSolutionTest, GreyLettersStandWhereTheDiagramAndTheStripDrawLetters) {
  StartWith("...-./.#.../.###.");
  PressToolButton(form->RevealBtn);
  // (5,1) is the D that begins DAYS, so the same letter also stands in the strip's second square.
  const auto greyInDiagram = PixelsOf(form->GridBox, 5, 1, clGray);
  const auto greyInStrip = PixelsOf(form->AcrosticBox, 2, 1, clGray);
  ReleaseToolButton(form->RevealBtn);
  // Two empty sets would be equal too, so there must be grey pixels to compare.
  ASSERT_FALSE(greyInDiagram.empty());
  PressSquare(5, 1);
  TypeChars("d");
  EXPECT_EQ(greyInDiagram, PixelsOf(form->GridBox, 5, 1, clNavy));
  EXPECT_EQ(greyInStrip, PixelsOf(form->AcrosticBox, 2, 1, clNavy));
}

TEST_F(ShowSolutionTest, AFilledDiagramShowsNoGreyButTheButtonStillLosesItsPicture) {
  // The wrong X at (5,1) counts as filled: Show Solution fills gaps and doesn't mark mistakes.
  StartWith("SUN-X/O#SYA/W###L");
  PressToolButton(form->RevealBtn);
  EXPECT_EQ(Squares{}, DiagramSquaresWith(clGray));
  EXPECT_EQ(Squares{}, SquaresWith(form->AcrosticBox, 3, 1, clGray));
  EXPECT_FALSE(ButtonShowsPicture(form->RevealBtn, 4));
  ReleaseToolButton(form->RevealBtn);
  EXPECT_TRUE(ButtonShowsPicture(form->RevealBtn, 4));
}

TEST_F(ShowSolutionTest, GreyLettersOnTheHighlightedRunKeepTheHighlight) {
  StartWith("...-./.#.../.###.");
  PressSquare(3, 1);
  PressToolButton(form->RevealBtn);
  // The run from (3,1) passes the hyphen and wraps to (1,2). Pressing the button leaves the cursor
  // in place, so the yellow is there during the press and after it.
  for (auto [col, row] : {std::pair{3, 1}, std::pair{5, 1}, std::pair{1, 2}}) {
    EXPECT_EQ(clYellow, SquareBackground(col, row)) << col << "," << row;
    EXPECT_TRUE(SquareHasColour(form->GridBox, col, row, clGray)) << col << "," << row;
  }
  ReleaseToolButton(form->RevealBtn);
  EXPECT_EQ(clYellow, SquareBackground(3, 1));
  EXPECT_EQ(Squares{}, DiagramSquaresWith(clGray));
}

}  // namespace
}  // namespace fixture
