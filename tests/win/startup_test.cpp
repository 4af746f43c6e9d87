// Start-up, caption, application title, refusal and the progress file at close.
#include <filesystem>

#include "puzzle/progress.h"
#include "tests/win/player_fixture.h"
#include "toolkit/application.h"
#include "view/layout.h"

namespace fixture {
namespace {

using StartupTest = PlayerTest;

// The author loses its leading spaces and its trailing space and tab before it enters the caption.
// Window title, close hint and progress file name all build on the same upper-case program name.
TEST_F(StartupTest, ShowsTheWindowCaptionedWithTitleAndTrimmedAuthor) {
  TPuzzleRecord record = SmallPuzzle();
  SetText(record.Author, "  Star Dog Owl \t");
  StartPlayer(record, "Puzzle.exe");
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ("PUZZLE", Application.Title);
  EXPECT_EQ("PUZZLE  by Star Dog Owl", form->Caption());
  EXPECT_EQ("Close PUZZLE", form->CloseBtn.Hint());
  EXPECT_EQ(TempFolder() + "PUZZLE.ANTZS", form->ProgressPath());
  // Centred on the screen, with the size the show gave it.
  RECT frame{};
  GetWindowRect(form->Handle(), &frame);
  EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - form->Width()) / 2, frame.left);
  EXPECT_EQ((GetSystemMetrics(SM_CYSCREEN) - form->Height()) / 2, frame.top);
  // Shown with nothing selected.
  EXPECT_FALSE(form->GridCursor());
  EXPECT_EQ(0, CurrentWord());
  EXPECT_EQ(32, form->AnswerPos());
  EXPECT_EQ(-1, form->ClueList.ItemIndex());
  EXPECT_EQ(3, form->ClueList.Count());
}

// The title is the file name in capitals less its last four characters, whatever they are:
// "Puzzle.program" keeps "PUZZLE.PRO", and "ab.x" leaves nothing, so its progress file is named
// just ".ANTZS".
TEST_F(StartupTest, TitleRulesFollowTheProgramFileName) {
  struct Case {
    const char *fileName;
    const char *title;
  };
  for (const Case &c : {Case{"Puzzle0412.exe", "PUZZLE0412"}, Case{"Puzzle.program", "PUZZLE.PRO"},
                        Case{"ab.x", ""}, Case{"mixed-Case_1.exe", "MIXED-CASE_1"}}) {
    SCOPED_TRACE(c.fileName);
    TPuzzleRecord record = SmallPuzzle();
    SetText(record.Author, "");
    StartPlayer(record, c.fileName);
    EXPECT_EQ(c.title, Application.Title);
    EXPECT_EQ(std::string(c.title) + "  by ", form->Caption());
    EXPECT_EQ(std::string("Close ") + c.title, form->CloseBtn.Hint());
    EXPECT_EQ(TempFolder() + c.title + ".ANTZS", form->ProgressPath());
    ClosePlayer();
    EXPECT_TRUE(FileExists(TempFolder() + c.title + ".ANTZS"));
    // Application outlives the form, so each pass drops the form and restarts Application before
    // the next player is started.
    form.reset();
    procs.reset();
    Application.Restart();
  }
}

TEST_F(StartupTest, AcceptsAFileOfExactlyTheSmallestSize) {
  StartPlayer(SmallPuzzle());
  EXPECT_EQ(MinPlayerFileSize, static_cast<long>(ReadFile(Folder() + "Puzzle.exe").size()));
  EXPECT_TRUE(form->PuzzleLoaded());
  EXPECT_EQ(5, Puzzle().Cols);
}

TEST_F(StartupTest, RefusesASmallerFileSilentlyAndLeavesTheProgressFileAlone) {
  const std::string progress = TempFolder() + "PUZZLE.ANTZS";
  WriteFile(progress, "SUN-D\r\nO SYA\r\nW   L\r\n");
  std::string bytes = PuzzleFileBytes(SmallPuzzle());
  // One byte less than the whole file is enough to be refused.
  bytes.erase(0, 1);
  WriteFile(Folder() + "Puzzle.exe", bytes);
  StartPlayerOnFile(Folder() + "Puzzle.exe");
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->Active());
  EXPECT_TRUE(Application.Terminated());
  // No columns means that no puzzle was loaded. The close that follows must therefore not write,
  // or the letters already in the progress file would be lost.
  EXPECT_EQ(0, Puzzle().Cols);
  ClosePlayer();
  EXPECT_EQ("SUN-D\r\nO SYA\r\nW   L\r\n", ReadFile(progress));
}

// Letters are put straight into the record, without typing, so the lower-case x shows that saving
// and loading keep an entry as it is. The file has one line per row, five characters each, with
// spaces for empty and black squares alike.
TEST_F(StartupTest, CloseSavesTheLettersAndTheNextStartRestoresThem) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(1, 1) = 'S';
  Puzzle().EntryAt(5, 3) = 'x';
  ClosePlayer();
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ("S  - \r\n     \r\n    x\r\n", ReadFile(TempFolder() + "PUZZLE.ANTZS"));

  form.reset();
  procs.reset();
  Application.Restart();
  // The record is not part of the form and survives its reset. Emptied here, it can get its
  // letters back only from the files.
  Puzzle() = TPuzzleRecord{};
  StartPlayerOnFile(Folder() + "Puzzle.exe");
  EXPECT_EQ('S', Puzzle().EntryAt(1, 1));
  EXPECT_EQ('x', Puzzle().EntryAt(5, 3));
  // The restored x at (5,3) is the third letter of word 3, so the clue line shows two blanks and
  // then the x.
  EXPECT_EQ("Night bird     __ __ x ", form->ClueList.Item(2));
}

TEST_F(StartupTest, CloseButtonSavesLikeTheCloseBox) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(2, 1) = 'U';
  ClickToolButton(form->CloseBtn);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(" U - \r\n     \r\n     \r\n", ReadFile(TempFolder() + "PUZZLE.ANTZS"));
}

// Windows first asks every window whether the session may end, then reports with TRUE that it does
// end. The file is read without ClosePlayer, so these two messages alone must have saved it.
TEST_F(StartupTest, EndOfTheSessionSavesLikeAClose) {
  StartPlayer(SmallPuzzle());
  Puzzle().EntryAt(5, 3) = 'L';
  EXPECT_TRUE(SendMessageA(form->Handle(), WM_QUERYENDSESSION, 0, 0));
  SendMessageA(form->Handle(), WM_ENDSESSION, TRUE, 0);
  EXPECT_EQ("   - \r\n     \r\n    L\r\n", ReadFile(TempFolder() + "PUZZLE.ANTZS"));
}

// A task bar taking the bottom of a short screen: the tallest diagram starts
// with smaller squares and the window, centred, moves up out of its way.
TEST_F(StartupTest, TheWholeWindowStartsWithinTheWorkArea) {
  // The work area belongs to the whole desktop, so the old one is kept to be put back.
  RECT screenArea{}, workArea{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &screenArea, 0);
  RECT shortArea = screenArea;
  shortArea.bottom = 660;
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &shortArea, 0);
  // Read back, because the system may not have taken the new area; without it the checks below
  // would say nothing about a short screen.
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  if (workArea.bottom != shortArea.bottom) GTEST_SKIP() << "the work area cannot be set here";
  StartPlayer(FullPuzzle(31, 21, 30));
  // Put back as soon as the player has started and before the checks, so a failing check cannot
  // leave the desktop changed.
  SystemParametersInfoA(SPI_SETWORKAREA, 0, &screenArea, 0);
  RECT frame{};
  GetWindowRect(form->Handle(), &frame);
  EXPECT_LT(CellSize(), BaseCellSize());
  EXPECT_GE(frame.top, 0);
  EXPECT_LE(frame.bottom, 660);
  // Only the height was cut, so the window is still centred across the full screen width.
  EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - form->Width()) / 2, frame.left);
}

// Nor does it count as a resize: the diagram cursor stays where it was.
TEST_F(StartupTest, MinimizingAndRestoringNeitherShowsNorClosesAgain) {
  StartPlayer(SmallPuzzle());
  // The click at (10, 31) with 21-pixel squares is in column 1, row 2; the zero-based divisions at
  // the end give 0 and 1 for it.
  Click(form->GridBox, CellSize() / 2, CellSize() + CellSize() / 2);
  ASSERT_TRUE(form->GridCursor());
  const int width = form->Width(), height = form->Height();
  const int toolBarTop = form->ToolBar.Top(), labelLeft = form->Label1.Left();
  ShowWindow(form->Handle(), SW_MINIMIZE);
  Pump();
  ShowWindow(form->Handle(), SW_RESTORE);
  Pump();
  EXPECT_EQ(width, form->Width());
  EXPECT_EQ(height, form->Height());
  EXPECT_EQ(toolBarTop, form->ToolBar.Top());
  EXPECT_EQ(labelLeft, form->Label1.Left());
  ASSERT_TRUE(form->GridCursor());
  EXPECT_EQ(0, form->GridCursor()->X / CellSize());
  EXPECT_EQ(1, form->GridCursor()->Y / CellSize());
  // A progress file here would mean that minimizing had been handled as a close.
  EXPECT_FALSE(FileExists(TempFolder() + "PUZZLE.ANTZS"));
}

// Longer than the 240 characters an old fixed buffer held, within what the
// system's narrow file calls take.
TEST_F(StartupTest, LongTemporaryFoldersHoldTheProgressFile) {
  std::string longTemp = TempFolder();
  while (longTemp.size() < 220) longTemp += std::string(20, 'd') + "\\";
  // The loop adds 21 characters at a time and so ends between 220 and 240, given a shorter start.
  // That leaves room for at least one 'e' and the closing backslash: from 230, eleven 'e's and the
  // backslash make 242. With the 12 characters of the file name the path has 254, below the 260 of
  // MAX_PATH.
  longTemp += std::string(242 - longTemp.size() - 1, 'e') + "\\";
  ASSERT_EQ(242u, longTemp.size());
  std::filesystem::create_directories(longTemp);
  ASSERT_TRUE(std::filesystem::is_directory(longTemp));
  // Set before the player starts, since the form's temporary folder is expected to follow it.
  SetEnvironmentVariableA("TMP", longTemp.c_str());
  StartPlayer(SmallPuzzle());
  EXPECT_EQ(longTemp, form->TempDir());
  Puzzle().EntryAt(1, 1) = 'S';
  ClosePlayer();
  EXPECT_EQ("S  - \r\n     \r\n     \r\n", ReadFile(longTemp + "PUZZLE.ANTZS"));
}

}  // namespace
}  // namespace fixture
