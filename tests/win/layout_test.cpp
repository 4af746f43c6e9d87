// The window's geometry: where every control lies at start-up, and how a
// change of the window's size snaps it back to whole squares.
#include "view/layout.h"
#include "tests/win/player_fixture.h"

namespace fixture {
namespace {

// Checks control positions in exact pixels, at start-up and after window resizes. All of it
// follows from the square size: the client area is 31 squares plus one closing line wide, the
// diagram and the strip are centred in it, and each row of controls sits below the last. A resize
// picks the largest square that fits the new width, never under the starting 21, and then sets the
// window's width and height to match. Tests resize relative to the size kept at start-up, so
// StartExample must come first wherever that is used.
class ViewLayoutTest : public PlayerTest {
 protected:
  // The 23 x 11 diagram with 21 words, on a screen 1024 pixels wide.
  void StartExample() {
    StartPlayer(FullPuzzle(23, 11, 21));
    ASSERT_EQ(21, BaseCellSize());
    startWidth_ = form->Width();
    startHeight_ = form->Height();
  }
  // The diagram's rows and seven more scale with the square, the rest is fixed: 11 rows at 21 give
  // 18 * 22 + 34 = 430, plus caption and tool bar.
  int OuterHeightFor(int rows, int cellSize) {
    return GetSystemMetrics(SM_CYCAPTION) + (rows + 7) * (cellSize + 1) + form->ToolBar.Height() +
           34;
  }
  void ExpectToolBarAndLabelInTheirCorners() {
    EXPECT_EQ(8, form->ToolBar.Left());
    EXPECT_EQ(form->ClientHeight(), form->ToolBar.Top() + form->ToolBar.Height());
    EXPECT_EQ(form->ClientWidth(), form->Label1.Left() + form->Label1.Width());
    EXPECT_EQ(form->ClientHeight(), form->Label1.Top() + form->Label1.Height());
  }
  void ExpectFontHeights(int height) {
    for (TPaintBox *box : {&form->GridBox, &form->AcrosticBox, &form->AnswerBox})
      EXPECT_EQ(height, box->Font.Height);
  }
  int startWidth_ = 0, startHeight_ = 0;
};

TEST_F(ViewLayoutTest, ExampleWindowIsLaidOutFromSquareSize21) {
  StartExample();
  EXPECT_EQ(21, CellSize());
  EXPECT_EQ(21, form->WordCount());
  EXPECT_EQ(652, form->ClientWidth());
  // The diagram is 23 * 21 + 1 = 484 wide and starts at (652 - 484) / 2 = 84. Its height of 232
  // and a gap of 4 put the strip at 236, and 22 + 4 more put the answer strip at 262.
  EXPECT_EQ((TBounds{84, 0, 484, 232}), BoundsOf(form->GridBox));
  EXPECT_EQ((TBounds{105, 236, 442, 22}), BoundsOf(form->AcrosticBox));
  EXPECT_EQ((TBounds{0, 262, 652, 22}), BoundsOf(form->AnswerBox));
  EXPECT_EQ((TBounds{0, 290, 652, 107}), BoundsOf(form->CluePanel));
  EXPECT_EQ((TBounds{0, 290, 651, 106}), BoundsOf(form->ClueList));
  ExpectFontHeights(17);
  EXPECT_EQ(2, form->TextTop());
  EXPECT_EQ(676, form->Width());
  EXPECT_EQ(OuterHeightFor(11, 21), form->Height());
  EXPECT_EQ(15, form->ClueList.ItemHeight());
  ExpectToolBarAndLabelInTheirCorners();
}

TEST_F(ViewLayoutTest, PanelEdgeShowsAlongTheListsRightAndBottomOnly) {
  StartExample();
  const TBounds list = BoundsOf(form->ClueList);
  const TColor shadow = GetSysColor(COLOR_BTNSHADOW);
  // The list is one pixel narrower and lower than its panel, so its width and height, used as
  // positions, are the first pixels beyond it.
  EXPECT_EQ(shadow, PixelOf(form->CluePanel, list.Width, list.Height / 2));
  EXPECT_EQ(shadow, PixelOf(form->CluePanel, list.Width / 2, list.Height));
  // The list covers the panel's left and top edges.
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), PixelOf(form->ClueList, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), PixelOf(form->ClueList, 0, list.Height - 1));
}

TEST_F(ViewLayoutTest, DiagramAndStripAreCentredAndAWholeWidthDiagramFillsTheRow) {
  struct Case {
    int cols, rows, words;
    TBounds grid, acrostic;
    int answerTop, panelTop;
  };
  // Odd space puts the extra pixel on the left: a strip of 30 words is 631 wide, half of the
  // remaining 21 is 10.5, and it starts at 11. A diagram of 31 columns is 652 wide and starts at
  // 0.
  for (const Case &c : {
           Case{31, 21, 30, {0, 0, 652, 442}, {11, 446, 631, 22}, 472, 500},
           Case{30, 2, 4, {11, 0, 631, 43}, {284, 47, 85, 22}, 73, 101},
           Case{1, 1, 1, {315, 0, 22, 22}, {315, 26, 22, 22}, 52, 80},
       }) {
    SCOPED_TRACE(c.cols);
    StartPlayer(FullPuzzle(c.cols, c.rows, c.words));
    EXPECT_EQ(21, CellSize());
    EXPECT_EQ(c.grid, BoundsOf(form->GridBox));
    EXPECT_EQ(c.acrostic, BoundsOf(form->AcrosticBox));
    EXPECT_EQ(c.answerTop, form->AnswerBox.Top());
    EXPECT_EQ(c.panelTop, form->CluePanel.Top());
    EXPECT_EQ(676, form->Width());
    EXPECT_EQ(OuterHeightFor(c.rows, 21), form->Height());
    ExpectToolBarAndLabelInTheirCorners();
    // Each case starts a player of its own, so the last one is taken down here, the form first.
    form.reset();
    procs.reset();
  }
}

TEST_F(ViewLayoutTest, ASizeChangeSnapsToWholeSquaresOfTheNewWidth) {
  StartExample();
  EXPECT_FALSE(GetWindowLongA(form->Handle(), GWL_STYLE) & WS_MAXIMIZEBOX);
  struct Case {
    const char *what;
    int extraWidth, extraHeight;
    int cellSize;
  };
  // One more pixel per square needs 31 more in width: 30 stay at 21, 31 give 22, 61 still 22 and
  // 62 give 23. Height has no say, and narrower windows return to 21. Extras count from the
  // starting size, not from the previous case.
  for (const Case &c : {Case{"30 pixels wider", 30, 0, 21}, Case{"only higher", 0, 50, 21},
                        Case{"31 pixels wider", 31, 0, 22}, Case{"61 wider, lower", 61, -10, 22},
                        Case{"62 pixels wider", 62, 0, 23}, Case{"back", 0, 0, 21},
                        Case{"smaller", -40, -40, 21}, Case{"narrower", -31, 0, 21}}) {
    SCOPED_TRACE(c.what);
    ResizeWindow(startWidth_ + c.extraWidth, startHeight_ + c.extraHeight);
    EXPECT_EQ(c.cellSize, CellSize());
    const int squares = c.cellSize - 21;
    EXPECT_EQ(startWidth_ + 31 * squares, form->Width());
    // 18 is the 11 rows plus the seven that scale with them.
    EXPECT_EQ(startHeight_ + 18 * squares, form->Height());
    EXPECT_EQ(31 * c.cellSize + 1, form->ClientWidth());
    ExpectFontHeights(c.cellSize - 4);
    EXPECT_EQ(2, form->TextTop());
    ExpectToolBarAndLabelInTheirCorners();
    // The list keeps its font and shows more lines instead.
    EXPECT_EQ(15, form->ClueList.ItemHeight());
  }
}

TEST_F(ViewLayoutTest, AResizeBeforeTheShowLeavesNothingBehind) {
  const std::string path = Folder() + "Puzzle.exe";
  WriteFile(path, PuzzleFileBytes(FullPuzzle(23, 11, 21)));
  // Built by hand, since the resize has to come between the creation of the form and its Show.
  form = std::make_unique<TRunVorlixForm1>(path);
  procs = std::make_unique<TVorlixProcs>();
  SetWindowPos(form->Handle(), nullptr, 0, 0, 900, 500, SWP_NOMOVE | SWP_NOZORDER);
  // Sized on the empty record: one pixel of diagram and of strip.
  EXPECT_EQ(1, form->GridBox.Width());
  EXPECT_EQ(1, form->AcrosticBox.Width());
  form->Show();
  Pump();
  EXPECT_EQ(21, CellSize());
  EXPECT_EQ(676, form->Width());
  // The same bounds as in a normal start, so the early resize left no trace.
  EXPECT_EQ((TBounds{84, 0, 484, 232}), BoundsOf(form->GridBox));
  EXPECT_EQ((TBounds{105, 236, 442, 22}), BoundsOf(form->AcrosticBox));
}

TEST_F(ViewLayoutTest, WithoutAPuzzleAResizeChangesNothing) {
  std::string bytes = PuzzleFileBytes(SmallPuzzle());
  // Dropping the first byte shifts the whole file, and the player finds no puzzle in it.
  bytes.erase(0, 1);
  WriteFile(Folder() + "Puzzle.exe", bytes);
  StartPlayerOnFile(Folder() + "Puzzle.exe");
  ASSERT_FALSE(form->Active());
  const TBounds grid = BoundsOf(form->GridBox);
  // With a puzzle, 100 pixels would be enough for three more pixels per square.
  ResizeWindow(form->Width() + 100, form->Height());
  EXPECT_EQ(21, CellSize());
  EXPECT_EQ(grid, BoundsOf(form->GridBox));
}

TEST_F(ViewLayoutTest, OneMoreSquarePixelPlacesEveryControlAfresh) {
  StartExample();
  ResizeWindow(startWidth_ + 31, startHeight_);
  ASSERT_EQ(22, CellSize());
  EXPECT_EQ(683, form->ClientWidth());
  // With squares of 22 the diagram is 23 * 22 + 1 = 507 wide and starts at (683 - 507) / 2 = 88.
  EXPECT_EQ((TBounds{88, 0, 507, 243}), BoundsOf(form->GridBox));
  EXPECT_EQ((TBounds{110, 247, 463, 23}), BoundsOf(form->AcrosticBox));
  EXPECT_EQ((TBounds{0, 274, 683, 23}), BoundsOf(form->AnswerBox));
  EXPECT_EQ((TBounds{0, 303, 683, 112}), BoundsOf(form->CluePanel));
  EXPECT_EQ((TBounds{0, 303, 682, 111}), BoundsOf(form->ClueList));
  EXPECT_EQ(OuterHeightFor(11, 22), form->Height());
  // Painted anew in full, not only where the boxes grew.
  for (int col = 1; col <= 23; ++col) {
    // Lines must stand at multiples of 22, with white just before the next. A line left from
    // squares of 21 would show at x = 21, the last pixel of column 1.
    EXPECT_EQ(clBlack, PixelOf(form->GridBox, (col - 1) * 22, 5)) << col;
    EXPECT_EQ(clWhite, PixelOf(form->GridBox, col * 22 - 1, 5)) << col;
  }
  EXPECT_EQ(clBlack, PixelOf(form->GridBox, 23 * 22, 5));
  for (int position = 1; position <= 31; ++position)
    EXPECT_EQ(clBlack, PixelOf(form->AnswerBox, (position - 1) * 22, 5)) << position;
}

TEST_F(ViewLayoutTest, AResizeDropsTheDiagramCursorAndItsHighlight) {
  StartExample();
  // With 0 the width snaps back and the square size stays the same; even then the cursor goes.
  for (int extraWidth : {0, 31}) {
    SCOPED_TRACE(extraWidth);
    // With squares of 21 this is (45, 24), inside column 3 of row 2.
    Press(form->GridBox, CellSize() * 2 + 3, CellSize() + 3);
    ASSERT_TRUE(form->GridCursor());
    ASSERT_EQ(clYellow, SquareBackground(3, 2));
    ResizeWindow(startWidth_ + extraWidth, startHeight_ + 20);
    EXPECT_FALSE(form->GridCursor());
    for (int row = 1; row <= 11; ++row)
      for (int col = 1; col <= 23; ++col)
        ASSERT_EQ(clWhite, SquareBackground(col, row)) << col << ", " << row;
    // Typing goes nowhere now.
    TypeChars("Q");
    EXPECT_EQ(0, Puzzle().EntryAt(3, 2));
  }
}

TEST_F(ViewLayoutTest, AResizeKeepsTheSelectedWordAndTheAnswerCursor) {
  StartExample();
  // 2 * 21 + 5 = 47 lies in the third square, word 3; the click below at 89 lies in the fifth.
  Click(form->AcrosticBox, 2 * CellSize() + 5, 5);
  ASSERT_EQ(3, CurrentWord());
  Click(form->AnswerBox, 4 * CellSize() + 5, 5);
  ASSERT_EQ(5, form->AnswerPos());
  ResizeWindow(startWidth_ + 31, startHeight_);
  ASSERT_EQ(22, CellSize());
  EXPECT_EQ(3, CurrentWord());
  EXPECT_EQ(5, form->AnswerPos());
  for (int word = 1; word <= 21; ++word)
    EXPECT_EQ(word == 3 ? clYellow : clWhite, PixelOf(form->AcrosticBox, (word - 1) * 22 + 2, 2))
        << word;
  // Word 3 has 12 letters.
  for (int position = 1; position <= 31; ++position)
    EXPECT_EQ(position < 5     ? clWhite
              : position <= 12 ? clYellow
                               : clSilver,
              PixelOf(form->AnswerBox, (position - 1) * 22 + 2, 2))
        << position;
}

}  // namespace
}  // namespace fixture
