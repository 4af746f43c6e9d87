// What the diagram, the two strips and the clue list show, read back from
// the screen.
//
// The small puzzle:  S U N - D    word 1 SUN, word 2 DAYS (D at (5,1),
//                    O # S Y A    A (5,2), Y (4,2), S (3,2)), word 3 OWL
//                    W # # # L    ((1,2), (1,3), (5,3)); (4,1) a hyphen.
#include <cstdlib>
#include <vector>

#include "tests/win/player_fixture.h"
#include "view/layout.h"

namespace fixture {
namespace {

// These tests start a player window on a small puzzle, change its state and compare the pixels and
// list lines it then shows with that state. Most write letters straight into Puzzle() and then let
// a repaint, a click or a press bring them to the screen, so the order of write, draw and read
// matters. Squares are numbered from 1 and turned into pixels through CellSize(). The caret tests
// work on the clue list, where a line's colour and the dots along its top row are the evidence.
constexpr TColor W = clWhite, Y = clYellow, B = clBlack, S = clSilver;

class ViewTest : public PlayerTest {
 protected:
  // The middle of a square along either axis, within its box. With 21-pixel squares Centre(1) is
  // 10 and Centre(3) is 42 + 10 = 52.
  int Centre(int index) { return (index - 1) * CellSize() + CellSize() / 2; }
  // Selects by clicking the word's square in the author-title strip. A failed ASSERT leaves this
  // helper but not the test that called it, so later failures in that test may only follow from
  // this one.
  void SelectWord(int word) {
    Click(form->AcrosticBox, Centre(word), Centre(1));
    ASSERT_EQ(word, CurrentWord());
  }
  bool HasLetter(TControl &box, int col, int row) { return LetterInk(box, col, row).Count > 0; }
  // Samples two pixels in from the top left corner: past the border line, yet away from the middle
  // where a letter stands. For column 2 and 21-pixel squares that is (23, 2).
  TColor Fill(TControl &box, int col) { return PixelOf(box, (col - 1) * CellSize() + 2, 2); }
};

// The text cell of a letter drawn in the letters' font: "Arial", bold, cell
// height the square size less 4, made here independently of the window.
struct TTextCell {
  int Width = 0, Ascent = 0;
};

// Measures with a font of its own, so a wrong font or height in the window shows up as a
// difference instead of being repeated here.
TTextCell TextCellOf(char letter, int cellSize) {
  LOGFONTA description{};
  // A positive lfHeight asks for a cell height, a negative one would ask for a character height.
  // Squares of 21 pixels give 17.
  description.lfHeight = cellSize - 4;
  description.lfWeight = FW_BOLD;
  lstrcpynA(description.lfFaceName, "Arial", LF_FACESIZE);
  HFONT font = CreateFontIndirectA(&description);
  // Nothing is drawn, so a memory device context is enough for measuring.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  // The length of 1 is needed because letter is a single char with no terminator after it.
  GetTextExtentPoint32A(dc, &letter, 1, &size);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // The font has to leave the device context before it is deleted; GDI objects must not be deleted
  // while selected.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return {size.cx, metrics.tmAscent};
}

using ViewDiagramTest = ViewTest;

TEST_F(ViewDiagramTest, SquaresAreFilledAndOutlinedUpToTheClosingLine) {
  StartPlayer(SmallPuzzle());
  // The pixel numbers below rest on this size, so the test stops here if it differs.
  ASSERT_EQ(21, CellSize());
  // Each square owns its left and top line; one pixel more holds the closing line, which makes 106
  // by 64.
  EXPECT_EQ(5 * 21 + 1, form->GridBox.Width());
  EXPECT_EQ(3 * 21 + 1, form->GridBox.Height());
  // Indexed by row first, then column, unlike EntryAt, which takes the column first.
  const TColor expected[3][5] = {{W, W, W, W, W}, {W, B, W, W, W}, {W, B, B, B, W}};
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 5; ++col) {
      SCOPED_TRACE(testing::Message() << "square " << col << ", " << row);
      EXPECT_EQ(expected[row - 1][col - 1], SquareBackground(col, row));
      const int x = (col - 1) * CellSize(), y = (row - 1) * CellSize();
      // One point near the middle of each side. Neighbours share a line, so the right side of
      // column 1 is the left side of column 2. For column 5 the right side is at 84 + 21 = 105,
      // the last pixel of the box.
      for (auto [bx, by] : {std::pair{x, y + 10}, std::pair{x + CellSize(), y + 10},
                            std::pair{x + 10, y}, std::pair{x + 10, y + CellSize()}})
        EXPECT_EQ(B, PixelOf(form->GridBox, bx, by)) << bx << ", " << by;
    }
}

TEST_F(ViewDiagramTest, EachSquareShowsItsOwnEntryOnly) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(1, 1) = 'W';
  Puzzle().EntryAt(1, 2) = 'O';
  // Not a letter and the highest value of a byte, so a test for letters alone, or a signed
  // comparison, would lose it.
  Puzzle().EntryAt(5, 1) = 255;
  // The entries were written behind the window's back, so it has to be painted before its squares
  // are read.
  RepaintWindow();
  struct Case {
    int col, row;
    bool letter;
  };
  // Empty squares right after a letter and right after a black square; any
  // byte that is not 0 shows.
  for (const Case &c : {Case{1, 1, true}, Case{2, 1, false}, Case{1, 2, true}, Case{3, 2, false},
                        Case{5, 1, true}, Case{5, 3, false}})
    EXPECT_EQ(c.letter, HasLetter(form->GridBox, c.col, c.row)) << c.col << ", " << c.row;
}

TEST_F(ViewDiagramTest, TheFirstPaintCopiesPunctuationIntoTheEntries) {
  // No entry is typed before the check, so the hyphen found in (4,1) can only have come with
  // starting and painting.
  StartPlayer(SmallPuzzle());
  EXPECT_EQ('-', Puzzle().EntryAt(4, 1));
  EXPECT_TRUE(SquareHasColour(form->GridBox, 4, 1, clNavy));
  // A mark typed over stays only until the next paint.
  Puzzle().EntryAt(4, 1) = 'X';
  // Painting changes the puzzle as well as the screen: it puts the hyphen back over the X.
  RepaintWindow();
  EXPECT_EQ('-', Puzzle().EntryAt(4, 1));
}

// A box drawn again shows the game's state before any message is handled,
// and the paint owed over it is done with; one owed elsewhere stays owed.
TEST_F(ViewDiagramTest, ABoxRepaintedIsDrawnAtOnceAndSettlesThePaintOwedOverIt) {
  StartPlayer(SmallPuzzle());
  // Written without a paint, so the letter can be seen later only if Repaint really draws the
  // current entries.
  Puzzle().EntryAt(2, 1) = 'Q';
  const auto boxRect = [](TControl &box) {
    return RECT{box.Left(), box.Top(), box.Left() + box.Width(), box.Top() + box.Height()};
  };
  const RECT grid = boxRect(form->GridBox), answer = boxRect(form->AnswerBox);
  // Both boxes now owe a paint, but no message is handled before the checks, so WM_PAINT cannot
  // settle either of them.
  InvalidateRect(form->Handle(), &grid, FALSE);
  InvalidateRect(form->Handle(), &answer, FALSE);
  form->GridBox.Repaint();
  EXPECT_TRUE(HasLetter(form->GridBox, 2, 1));
  // GetUpdateRgn fills a region that already exists, hence the empty one made first.
  HRGN owed = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(form->Handle(), owed, FALSE);
  // The centre of each box stands for the whole of it: the grid's must have left the update
  // region, the answer strip's must still be in it.
  EXPECT_FALSE(PtInRegion(owed, (grid.left + grid.right) / 2, (grid.top + grid.bottom) / 2));
  EXPECT_TRUE(PtInRegion(owed, (answer.left + answer.right) / 2, (answer.top + answer.bottom) / 2));
  DeleteObject(owed);
}

TEST_F(ViewDiagramTest, ARepaintHighlightsTheRunFromTheCursorOnWithItsLetters) {
  // The colours are the whole diagram expected after a press on (col, row). From (3,1) the run
  // takes (3,1), the hyphen at (4,1) and (5,1), goes on to (1,2) and stops before the black (2,2).
  struct Case {
    int col, row;
    TColor colours[3][5];
  };
  // Across the row end; the last square; just before a black square.
  for (const Case &c : {Case{3, 1, {{W, W, Y, Y, Y}, {Y, B, W, W, W}, {W, B, B, B, W}}},
                        Case{5, 2, {{W, W, W, W, W}, {W, B, W, W, Y}, {Y, B, B, B, W}}},
                        Case{5, 3, {{W, W, W, W, W}, {W, B, W, W, W}, {W, B, B, B, Y}}},
                        Case{1, 3, {{W, W, W, W, W}, {W, B, W, W, W}, {Y, B, B, B, W}}}}) {
    SCOPED_TRACE(testing::Message() << "cursor " << c.col << ", " << c.row);
    StartPlayer(SmallPuzzle());
    // Fills row 1 with B, C, D, a hyphen and F. Together with (5,2) and (1,3) this gives
    // highlighted and plain squares both with and without letters across the cases.
    for (int col = 1; col <= 5; ++col) Puzzle().EntryAt(col, 1) = col == 4 ? '-' : 'A' + col;
    Puzzle().EntryAt(5, 2) = 'A';
    Puzzle().EntryAt(1, 3) = 'W';
    Press(form->GridBox, Centre(c.col), Centre(c.row));
    // The press may already have drawn the highlight; the full repaint checks that it is drawn
    // again from the game's state.
    RepaintWindow();
    for (int row = 1; row <= 3; ++row)
      for (int col = 1; col <= 5; ++col) {
        EXPECT_EQ(c.colours[row - 1][col - 1], SquareBackground(col, row)) << col << ", " << row;
        // Navy is the letters' colour, so it must appear exactly in the open squares with an
        // entry. An empty square showing navy would mean a letter drawn in the wrong place.
        EXPECT_EQ(Puzzle().EntryAt(col, row) != 0 && !Puzzle().IsBlack(col, row),
                  SquareHasColour(form->GridBox, col, row, clNavy))
            << col << ", " << row;
      }
    // Each case starts a player of its own, so the window and then procs are taken down before the
    // next StartPlayer.
    form.reset();
    procs.reset();
  }
}

// Here no repaint is asked for after the presses, so it is the handling of the press itself that
// must clear the old run and keep its letter.
TEST_F(ViewDiagramTest, TakingTheHighlightAwayKeepsTheLetters) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(3, 1) = 'N';
  Press(form->GridBox, Centre(3), Centre(1));
  ASSERT_EQ(Y, SquareBackground(3, 1));
  // The new run is the last square alone, so it shares nothing with the old one from (3,1) to
  // (1,2).
  Press(form->GridBox, Centre(5), Centre(3));
  EXPECT_EQ(W, SquareBackground(3, 1));
  EXPECT_TRUE(SquareHasColour(form->GridBox, 3, 1, clNavy));
  // The old run went over the row end to (1,2); clearing row 1 alone would leave this square
  // yellow.
  EXPECT_EQ(W, SquareBackground(1, 2));
}

TEST_F(ViewTest, LettersSitCentredByTheirWidthInEveryView) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(1, 1) = 'I';
  Puzzle().EntryAt(2, 1) = 'W';
  // The first letter of word 2, which the author-title strip shows in its square 2. In the diagram
  // and the answer strip the W comes from (2,1), the second letter of word 1.
  Puzzle().EntryAt(5, 1) = 'W';
  SelectWord(1);
  struct Case {
    const char *view;
    TControl &box;
    int col, row;
    char letter;
  };
  for (const Case &c :
       {Case{"diagram", form->GridBox, 1, 1, 'I'}, Case{"diagram", form->GridBox, 2, 1, 'W'},
        Case{"author-title", form->AcrosticBox, 1, 1, 'I'},
        Case{"author-title", form->AcrosticBox, 2, 1, 'W'},
        Case{"answer", form->AnswerBox, 1, 1, 'I'}, Case{"answer", form->AnswerBox, 2, 1, 'W'}}) {
    SCOPED_TRACE(testing::Message() << c.view << " " << c.letter);
    const int x = (c.col - 1) * CellSize(), y = (c.row - 1) * CellSize();
    const TTextCell cell = TextCellOf(c.letter, CellSize());
    // Half of the space left over goes to the left, rounded down: a letter 6 wide in a square of
    // 21 starts 7 pixels in.
    const int cellLeft = x + (CellSize() - cell.Width) / 2;
    const TInk ink = LetterInk(c.box, c.col, c.row);
    ASSERT_GT(ink.Count, 0);
    EXPECT_TRUE(SquareHasColour(c.box, c.col, c.row, clNavy));
    // Within its text cell, and as far from the left border as the right.
    EXPECT_GE(ink.Left, cellLeft);
    // ink.Right is the last column with ink, so it must stay below the cell's end, which is one
    // past its last column.
    EXPECT_LT(ink.Right, cellLeft + cell.Width);
    // Both distances run to the border lines at x and x + CellSize(). The two pixels allowed take
    // up rounding and the uneven blank margins a glyph has in its cell.
    EXPECT_LE(std::abs((ink.Left - x) - (x + CellSize() - ink.Right)), 2)
        << "ink from " << ink.Left << " to " << ink.Right;
    // Capitals stand on the baseline of a text cell FTextTop below the top.
    EXPECT_EQ(y + form->TextTop() + cell.Ascent - 1, ink.Bottom);
  }
}

using ViewStripTest = ViewTest;

TEST_F(ViewStripTest, WithoutASelectedWordNoSquareIsYellowAndTheAnswerIsSilver) {
  StartPlayer(SmallPuzzle());
  // Gives word 1 a letter, so that the answer strip has something it could wrongly show.
  Puzzle().EntryAt(1, 1) = 'S';
  RepaintWindow();
  for (int word = 1; word <= 3; ++word) {
    EXPECT_EQ(W, Fill(form->AcrosticBox, word)) << word;
    EXPECT_FALSE(SquareHasColour(form->AcrosticBox, word, 1, Y)) << word;
  }
  // The closing line right of the third square, at 3 * 21 = 63 for squares of 21 pixels.
  EXPECT_EQ(B, PixelOf(form->AcrosticBox, 3 * CellSize(), Centre(1)));
  for (int position = 1; position <= 31; ++position) {
    EXPECT_EQ(S, Fill(form->AnswerBox, position)) << position;
    EXPECT_EQ(0, LetterInk(form->AnswerBox, position, 1).Count) << position;
  }
  EXPECT_EQ(B, PixelOf(form->AnswerBox, 31 * CellSize(), Centre(1)));
}

TEST_F(ViewStripTest, TheSelectedWordShowsItsLettersAndTheCursorPart) {
  // Three words of 7 letters, one per row; word 3 lies along row 3.
  StartPlayer(FullPuzzle(7, 3, 3));
  // Column 4 stays empty, so the answer strip must leave a gap at position 4 and not move the
  // later letters up.
  for (int col = 1; col <= 7; ++col)
    if (col != 4) Puzzle().EntryAt(col, 3) = Puzzle().SolutionAt(col, 3);
  // firstYellow is where the cursor part begins; 8 lies past the seven letters and so means none.
  // A click on 5 gives white for 1 to 4, yellow for 5 to 7 and silver from 8 on. A click on 9 is
  // outside the word and must change nothing.
  struct Case {
    int answerPos;  // 0: no click on the answer strip
    int firstYellow;
  };
  for (const Case &c : {Case{0, 8}, Case{5, 5}, Case{9, 8}, Case{1, 1}}) {
    SCOPED_TRACE(c.answerPos);
    // Selecting the word again must also drop the cursor part of the case before; otherwise the
    // click on 9 would still show yellow from 5.
    SelectWord(3);
    if (c.answerPos != 0) Click(form->AnswerBox, Centre(c.answerPos), Centre(1));
    for (int word = 1; word <= 3; ++word)
      EXPECT_EQ(word == 3 ? Y : W, Fill(form->AcrosticBox, word)) << word;
    for (int position = 1; position <= 31; ++position) {
      const TColor fill = position > 7 ? S : position < c.firstYellow ? W : Y;
      EXPECT_EQ(fill, Fill(form->AnswerBox, position)) << position;
      EXPECT_EQ(position <= 7 && position != 4, HasLetter(form->AnswerBox, position, 1))
          << position;
    }
  }
}

// Square (5,1) is the first letter of word 2 and so appears in all three views. The byte 255
// counts as a letter in the diagram and the answer strip, but the author-title strip leaves its
// square empty.
TEST_F(ViewStripTest, AFirstLetterOf255ShowsOnlyOutsideTheAuthorTitleStrip) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(5, 1) = 255;
  Puzzle().EntryAt(1, 1) = 'S';
  SelectWord(2);
  EXPECT_TRUE(HasLetter(form->GridBox, 5, 1));
  EXPECT_TRUE(HasLetter(form->AnswerBox, 1, 1));
  EXPECT_FALSE(HasLetter(form->AcrosticBox, 2, 1));
  // The S of word 1 does show, so the empty square 2 is not just a strip that was never painted.
  EXPECT_TRUE(HasLetter(form->AcrosticBox, 1, 1));
}

TEST_F(ViewStripTest, APuzzleWithoutWordsDrawsNoAuthorTitleSquare) {
  TPuzzleRecord record{};
  record.Cols = 2;
  record.Rows = 1;
  PlaceBlack(record, 1, 1);
  // Solution is indexed by column and then row from 0, so this is square (2,1). With the other
  // square black, no letter is left to form a word.
  record.Solution[1][0] = Hyphen;
  StartPlayer(record);
  ASSERT_TRUE(form->PuzzleLoaded());
  EXPECT_EQ(0, form->WordCount());
  // No squares times CellSize() plus 1. Even that one pixel must keep the window's face colour
  // instead of becoming a black closing line.
  EXPECT_EQ(1, form->AcrosticBox.Width());
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), PixelOf(form->AcrosticBox, 0, 0));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), PixelOf(form->AcrosticBox, 0, CellSize()));
  EXPECT_EQ(S, Fill(form->AnswerBox, 1));
  EXPECT_EQ(0, form->ClueList.Count());
}

using ViewClueListTest = ViewTest;

TEST_F(ViewClueListTest, EachLineIsTheClueFiveSpacesAndTheLettersSoFar) {
  // Written before the start so that the player finds it when it loads. The second line holds O at
  // (1,2) and Y at (4,2); word 2 runs (5,1), (5,2), (4,2), (3,2), hence D __ Y __ below.
  WriteFile(TempFolder() + "PUZZLE.ANTZS", "S N-D\r\nO  Y \r\nW   L\r\n");
  StartPlayer(SmallPuzzle());
  ASSERT_EQ(3, form->ClueList.Count());
  EXPECT_EQ("Star of the day     S __ N ", form->ClueList.Item(0));
  EXPECT_EQ("Stretches of time     D __ Y __ ", form->ClueList.Item(1));
  EXPECT_EQ("Night bird     O W L ", form->ClueList.Item(2));
}

TEST_F(ViewClueListTest, ALongestClueKeepsAllFiveSpaces) {
  TPuzzleRecord record = SmallPuzzle();
  // Exactly MaxTextLength characters, with a different last one, so that losing a single character
  // at the end would be noticed.
  const std::string clue = std::string(MaxTextLength - 1, 'c') + "!";
  SetText(record.Clue[0], clue);
  StartPlayer(record);
  EXPECT_EQ(clue + "     __ __ __ ", form->ClueList.Item(0));
}

TEST_F(ViewClueListTest, AWordWithoutLettersShowsItsClueAndTheSpacesOnly) {
  StartPlayer(SmallPuzzle());
  // Clears the cells of all three positions of word 3. The line then has not even the __ of an
  // empty square, as there is no square to stand for.
  for (int position = 1; position <= 3; ++position)
    WordCellEntry(Puzzle(), WordKey(position, 3)) = 0;
  // Must replace the line in place: the count stays 3 and word 3 keeps index 2.
  form->RefreshClueLine(3);
  EXPECT_EQ(3, form->ClueList.Count());
  EXPECT_EQ("Night bird     ", form->ClueList.Item(2));
}

TEST_F(ViewClueListTest, OnlyTheSelectedWordsLineIsHighlighted) {
  StartPlayer(SmallPuzzle());
  const int height = form->ClueList.ItemHeight();
  // Near the right edge, clear of these short clue texts, so the pixel shows the line's
  // background.
  const int x = form->ClueList.ClientWidth() - 5;
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), PixelOf(form->ClueList, x, line * height + 1)) << line;
  SelectWord(2);
  EXPECT_EQ(1, form->ClueList.ItemIndex());
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(GetSysColor(line == 1 ? COLOR_HIGHLIGHT : COLOR_WINDOW),
              PixelOf(form->ClueList, x, line * height + 1))
        << line;
}

class ViewCaretLineTest : public ViewTest {
 protected:
  // The lines whose top row carries the dots of a focus rectangle.
  std::vector<int> FocusRectangleLines() {
    // A line counts when some pixel of its top row differs from its own fill, taken one row lower.
    // Comparing with the line's fill lets this work for highlighted and plain lines alike.
    std::vector<int> lines;
    const int height = form->ClueList.ItemHeight();
    for (int line = 0; line < form->ClueList.Count(); ++line) {
      const TColor fill =
          PixelOf(form->ClueList, form->ClueList.ClientWidth() - 5, line * height + 1);
      for (int x = 0; x < form->ClueList.ClientWidth(); ++x)
        if (PixelOf(form->ClueList, x, line * height) != fill) {
          lines.push_back(line);
          break;
        }
    }
    return lines;
  }
  void ClickLine(int line) {
    Click(form->ClueList, 20, line * form->ClueList.ItemHeight() + 3);
    ASSERT_EQ(line, form->ClueList.ItemIndex());
  }
};

TEST_F(ViewCaretLineTest, StartsWithNoCaretLineEvenWithTheFocus) {
  StartPlayer(SmallPuzzle());
  EXPECT_EQ(-1, form->ClueList.ItemIndex());
  EXPECT_EQ(-1, form->ClueList.CaretIndex());
  form->ClueList.SetFocus();
  // Lets the pending messages run, so that the list has drawn itself with the focus before its
  // pixels are read.
  Pump();
  EXPECT_EQ(std::vector<int>{}, FocusRectangleLines());
}

TEST_F(ViewCaretLineTest, TheFocusRectangleFollowsClicksAndGoesWithTheFocus) {
  StartPlayer(SmallPuzzle());
  ClickLine(2);
  EXPECT_EQ(2, form->ClueList.CaretIndex());
  EXPECT_EQ(std::vector<int>{2}, FocusRectangleLines());
  // A left press on the diagram leaves the list its focus but no caret line.
  Press(form->GridBox, Centre(1), Centre(1));
  // The missing rectangle must come from the lost caret line and not from a lost focus, so the
  // focus is checked first.
  ASSERT_EQ(GetFocus(), form->ClueList.Handle());
  EXPECT_EQ(-1, form->ClueList.CaretIndex());
  EXPECT_EQ(std::vector<int>{}, FocusRectangleLines());
  ClickLine(1);
  EXPECT_EQ(std::vector<int>{1}, FocusRectangleLines());
  // Now the reverse: the caret line may stay, but without the focus its rectangle must go.
  SetFocus(form->Handle());
  Pump();
  EXPECT_EQ(std::vector<int>{}, FocusRectangleLines());
}

}  // namespace
}  // namespace fixture
