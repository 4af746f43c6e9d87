// The real player program as a user meets it: bound to a puzzle, started as
// a process of its own, clicked and typed at, closed.
#include "tests/e2e/player_process.h"

#include "vorlix_version.h"

namespace {

using namespace e2e;

// Nothing is typed here, yet closing must still write a progress file. The 253 squares are shared
// among 21 words: 13 letters for the first, 12 for each of the others.
TEST_F(PlayerProcessTest, OpensCaptionedAndSizedThenSavesAtClose) {
  const TPuzzleRecord record = fixture::FullPuzzle(23, 11, 21);
  Start(Bind(record, "Acrostic.exe"));
  HWND main = WaitForWindow("VorlixForm");
  ASSERT_TRUE(main) << "no window appeared";
  EXPECT_EQ("ACROSTIC  by " + record.AuthorText(), TextOf(main));
  RECT frame{};
  GetWindowRect(main, &frame);
  const int cellSize = CellSize();
  // Both sizes follow from the cell size, a 48th of the full-screen width: 1920 pixels give cells
  // of 40, so 31 * 40 + 25 = 1265 wide, and 812 plus the caption high.
  EXPECT_EQ(31 * cellSize + 25, frame.right - frame.left);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION) + 18 * (cellSize + 1) + 40 + 34,
            frame.bottom - frame.top);

  PostMessageA(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitForExit());
  const std::string progress = ReadFile(TempFolder() + "ACROSTIC.ANTZS");
  // Each row takes 23 characters plus CR and LF, so 11 rows make 275 bytes.
  EXPECT_EQ(11u * (23 + 2), progress.size());
}

TEST_F(PlayerProcessTest, SolvingByClicksAndKeysEndsInTheProgressFile) {
  // An ASSERT inside the helper returns from the helper alone; this wrapper ends the test too,
  // before `boxes_` is indexed while empty.
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  ClickSquare(boxes_[0], 1, 1);
  Type(main_, "sun\rdo");
  ClickSquare(boxes_[0], 3, 2);
  // These letters go to (3, 2), (4, 2), (5, 2) and then (1, 3): entry runs on in reading order,
  // not along the word.
  Type(main_, "syaw");
  ClickSquare(boxes_[0], 5, 3);
  Type(main_, "l");
  // `Type` sends each key and waits for it to be handled, so the posted close comes after the
  // letters.
  PostMessageA(main_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitForExit());
  // The hyphen is saved as itself and a black square as a blank, hence the gap at (2, 2).
  EXPECT_EQ("SUN-D\r\nO SYA\r\nW   L\r\n", ReadFile(TempFolder() + "SMALL.ANTZS"));
}

// Killed, not closed, the player still leaves behind what was typed a few
// seconds before; and a save cut short by 1.0.0 leaves its letters set
// aside, where the next start finds them.
TEST_F(PlayerProcessTest, ALetterLeftForThreeSecondsSurvivesAKill) {
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the player starts.
  std::ofstream(TempFolder() + "SMALL.ANTZS.old", std::ios::binary)
      << "SUN-D\r\n     \r\n     \r\n";
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  ClickSquare(boxes_[0], 5, 3);
  Type(main_, "l");
  Sleep(3000);
  // A terminated process runs no closing code, so only a save made during the three seconds can
  // hold the L.
  ASSERT_TRUE(TerminateProcess(process_.hProcess, 1));
  ASSERT_TRUE(WaitForExit());
  // Row 1 comes from the letters set aside, the L from the key typed after they were restored.
  EXPECT_EQ("SUN-D\r\n     \r\n    L\r\n", ReadFile(TempFolder() + "SMALL.ANTZS"));
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "SMALL.ANTZS.old"));
}

TEST_F(PlayerProcessTest, APlayerFileUnderTheSmallestSizeEndsWithoutAWindowOrASave) {
  const std::string bytes = ReadFile(playerPath);
  ASSERT_LT(bytes.size(), static_cast<size_t>(MinPlayerFileSize)) << "the player alone is too big";
  const std::string path = folder_ + "Bare.exe";
  // The player is copied without `Bind`, which would pad it to the smallest size and append a
  // record.
  std::ofstream(path, std::ios::binary) << bytes;
  Start(path);
  // Waiting stops when the process ends; a window would end it sooner.
  EXPECT_FALSE(WaitForWindow("VorlixForm"));
  ASSERT_TRUE(WaitForExit());
  EXPECT_FALSE(std::filesystem::exists(TempFolder() + "BARE.ANTZS"));
}

TEST_F(PlayerProcessTest, ToolBarFillsAWordChecksAndCloses) {
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  HWND toolBar = ChildOfClass(main_, "ToolbarWindow32");
  ASSERT_TRUE(toolBar);
  // Word 2 chosen on the author-title strip, its first letter on the answer
  // strip, then Fill Word.
  ClickSquare(boxes_[1], 2, 1);
  ClickSquare(boxes_[2], 1, 1);
  // Buttons are numbered from 0 by their place on the bar, as TB_GETITEMRECT counts them.
  ClickToolButton(toolBar, 3);

  ClickToolButton(toolBar, 1);
  HWND box = WaitForWindow("#32770");
  ASSERT_TRUE(box) << "Check Answers showed no message";
  EXPECT_EQ("SMALL", TextOf(box));
  EXPECT_EQ("Puzzle has not been completed !", TextOf(GetDlgItem(box, 0xFFFF)));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  // The box must be gone before the next tool button is clicked.
  EXPECT_TRUE(WaitUntil([box] { return !IsWindow(box); }));

  ClickToolButton(toolBar, 6);
  ASSERT_TRUE(WaitForExit());
  // Fill Word wrote only word 2: D at (5, 1), A at (5, 2), Y at (4, 2) and S at (3, 2).
  EXPECT_EQ("   -D\r\n  SYA\r\n     \r\n", ReadFile(TempFolder() + "SMALL.ANTZS"));
}

// Show Solution shows the missing letters in grey while the mouse holds it
// and takes them away at the release, leaving the player's letters as they were.
TEST_F(PlayerProcessTest, ShowSolutionHeldShowsTheLettersInGreyAndTheReleaseEndsThem) {
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  HWND toolBar = ChildOfClass(main_, "ToolbarWindow32");
  ASSERT_TRUE(toolBar);
  ClickSquare(boxes_[0], 1, 1);
  Type(main_, "s");
  // With no grey at the start, grey counted later can only come from holding the button.
  ASSERT_TRUE(WaitUntil([&] { return ColourCount(boxes_[0], Grey) == 0; }));

  const LPARAM centre = PressToolButton(toolBar, 4);
  EXPECT_TRUE(WaitUntil([&] { return ColourCount(boxes_[0], Grey) > 0; }))
      << "no grey letters while held";
  EXPECT_TRUE(WaitUntil([&] { return ColourCount(boxes_[1], Grey) > 0; }))
      << "no grey letters on the author-title strip while held";
  // The release goes to the point of the press. It is sent, not posted, so the player has normally
  // handled it before the repaint is awaited.
  Send(toolBar, WM_LBUTTONUP, 0, centre);
  EXPECT_TRUE(WaitUntil([&] { return ColourCount(boxes_[0], Grey) == 0; }))
      << "grey letters stayed after the release";
  EXPECT_EQ(0, ColourCount(boxes_[1], Grey));

  ClickToolButton(toolBar, 6);
  ASSERT_TRUE(WaitForExit());
  // Only the typed S and the diagram's own hyphen are saved; the letters shown in grey never
  // became entries.
  EXPECT_EQ("S  - \r\n     \r\n     \r\n", ReadFile(TempFolder() + "SMALL.ANTZS"));
}

TEST_F(PlayerProcessTest, HelpOpensOwnedAndOnTopAndTheNextClickReleasesIt) {
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  HWND toolBar = ChildOfClass(main_, "ToolbarWindow32");
  ASSERT_TRUE(toolBar);
  ClickToolButton(toolBar, 0);
  HWND help = nullptr;
  // The condition also stores the handle, so `help` is set once the wait succeeds. The main window
  // has the same class, so the search goes by caption.
  ASSERT_TRUE(WaitUntil([&] { return (help = HelpWindow()) != nullptr; })) << "no help window";
  EXPECT_EQ(main_, GetWindow(help, GW_OWNER));
  EXPECT_TRUE(GetWindowLongPtrA(help, GWL_EXSTYLE) & WS_EX_TOPMOST);

  // The same button that opened the help must now close it, not open another.
  ClickToolButton(toolBar, 0);
  EXPECT_TRUE(WaitUntil([help] { return !IsWindow(help); })) << "the help window stayed";
  EXPECT_TRUE(IsWindowVisible(main_));
  ClickToolButton(toolBar, 6);
  ASSERT_TRUE(WaitForExit());
}

TEST(PlayerFileTest, TheVersionInformationNamesTheBuildVersion) {
  DWORD ignored = 0;
  // The size is 0 for a file without version information, which leaves the vector empty.
  std::vector<char> info(GetFileVersionInfoSizeA(playerPath.c_str(), &ignored));
  ASSERT_FALSE(info.empty()) << "the player has no version information";
  ASSERT_TRUE(
      GetFileVersionInfoA(playerPath.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT size = 0;
  // The answer points into `info`, which must therefore outlive `fixed`; so do the string values
  // below.
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &size));
  const DWORD numbers[] = {VORLIX_VERSION_NUMBERS};
  // MAKELONG takes the low word first: numbers 1, 2, 3, 4 give 0x00010002 here and 0x00030004 for
  // the lower half.
  EXPECT_EQ(MAKELONG(numbers[1], numbers[0]), fixed->dwFileVersionMS);
  EXPECT_EQ(MAKELONG(numbers[3], numbers[2]), fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileVersionMS, fixed->dwProductVersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, fixed->dwProductVersionLS);
  for (const char *name : {"FileVersion", "ProductVersion"}) {
    char *text = nullptr;
    const std::string key = std::string("\\StringFileInfo\\040904E4\\") + name;
    ASSERT_TRUE(VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void **>(&text), &size))
        << name;
    EXPECT_STREQ(VORLIX_VERSION, text) << name;
  }
}

// Each damaged record is refused by the real player with the fault named in
// its error box; the player then ends without touching the saved letters.
TEST_F(PlayerProcessTest, ADamagedRecordIsRefusedWithItsFaultAndTheSavedLettersStay) {
  using fixture::SetText;
  using fixture::WordCellEntry;
  struct Case {
    const char *name;
    // A plain function pointer, so the lambdas below can capture nothing.
    void (*damage)(TPuzzleRecord &);
    const char *fault;
  };
  // Each case damages a fresh small puzzle in its own way, and the fault is compared word for
  // word.
  const Case cases[] = {
      {"no rows", [](TPuzzleRecord &r) { r.Rows = 0; },
       "the diagram is 0 rows high; 1 to 21 are allowed"},
      {"too many columns", [](TPuzzleRecord &r) { r.Cols = 32000; },
       "the diagram is 32000 columns wide; 1 to 31 are allowed"},
      {"a clue over 80 characters", [](TPuzzleRecord &r) { r.Clue[1][0] = 200; },
       "clue 2 is 200 characters long; at most 80 are allowed"},
      {"an author-title text over 80 characters", [](TPuzzleRecord &r) { r.Author[0] = 81; },
       "the author-title text is 81 characters long; at most 80 are allowed"},
      {"a gap in the word numbers",
       [](TPuzzleRecord &r) {
         // A key is position * 100 + word, so these are the four letters of word 2. Key 102 holds
         // 501, the square (5, 1), which is `Solution[4][0]`. The squares turn black and the
         // lookup is cleared in both directions, so that the missing word is the only fault.
         for (const int key : {102, 202, 302, 402}) {
           const int code = WordCellEntry(r, key);
           WordCellEntry(r, key) = 0;
           r.Solution[code / 100 - 1][code % 100 - 1] = BlackSquare;
           r.CellWord[code / 100 - 1][code % 100 - 1] = 1;
         }
         // A length byte of 0 empties the clue, so word 2 leaves no text behind either.
         r.Clue[1][0] = 0;
       },
       "word 3 has letters but word 2 has none"},
      {"CellWord and WordCell disagreeing", [](TPuzzleRecord &r) { r.CellWord[0][0] = 203; },
       "word key 101 points to square (1, 1), which carries word key 203"},
      {"a key outside the diagram", [](TPuzzleRecord &r) { WordCellEntry(r, 103) = 3001; },
       "word key 103 points to square (30, 1), outside the 5 x 3 diagram"},
      {"an empty square inside the diagram", [](TPuzzleRecord &r) { r.Solution[2][2] = 0; },
       "square (3, 3) lies inside the diagram but has no solution"},
      {"nothing but zeros", [](TPuzzleRecord &r) { r = TPuzzleRecord{}; },
       "the diagram is 0 columns wide; 1 to 31 are allowed"},
  };
  const std::string saved = "S  - \r\n     \r\n     \r\n";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so that the comparison at the end does not depend on the case
    // before.
    std::ofstream(TempFolder() + "DAMAGED.ANTZS", std::ios::binary) << saved;
    TPuzzleRecord record = fixture::SmallPuzzle();
    SetText(record.Clue[1], "Stretches of time");
    c.damage(record);
    const std::string path = Bind(record, "Damaged.exe");
    Start(path);
    HWND box = WaitForWindow("#32770");
    ASSERT_TRUE(box) << "no error box appeared";
    EXPECT_EQ("DAMAGED", TextOf(box));
    // A message box shows its text in the static control of id 0xFFFF.
    EXPECT_EQ("The puzzle in \"" + path + "\" is damaged: " + c.fault + ".",
              TextOf(GetDlgItem(box, 0xFFFF)));
    // A limit of 0 looks once without waiting, as the error box is already up.
    EXPECT_FALSE(WaitForWindow("VorlixForm", 0));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitForExit());
    // `TearDown` closes only the last process's handles, so each turn closes its own and clears
    // `process_`, or they would leak or be closed twice.
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = {};
    EXPECT_EQ(saved, ReadFile(TempFolder() + "DAMAGED.ANTZS"));
  }
}

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of `argv`, so the player's path comes first. A Unix
  // path is turned into a Wine one: /a/b becomes Z:\a\b.
  if (argc > 1) e2e::playerPath = e2e::WindowsPath(argv[1]);
  return RUN_ALL_TESTS();
}
