// The real player program as a user meets it: bound to a puzzle, started as
// a process of its own, clicked and typed at, closed.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "puzzle/record.h"
#include "tests/common/capture.h"
#include "tests/common/process_window.h"
#include "tests/common/puzzles.h"
#include "vorlix_version.h"

namespace {

std::string playerPath;

// The release player runs under emulation here, many times slower than the
// x86_64 one: every wait is for a condition, with room to spare.
constexpr int Patience = 60000;

template <typename Condition>
bool WaitUntil(Condition condition, int milliseconds = Patience) {
  for (int waited = 0;; waited += 20) {
    if (condition()) return true;
    if (waited >= milliseconds) return false;
    Sleep(20);
  }
}

std::string WindowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char &character : path)
    if (character == '/') character = '\\';
  return "Z:" + path;
}

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr COLORREF Grey = RGB(128, 128, 128);

// How many pixels of a colour another process's window shows.
int ColourCount(HWND window, COLORREF colour) {
  const std::vector<COLORREF> pixels = fixture::CaptureFromScreen(window).Pixels;
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

std::string TextOf(HWND window) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

class PlayerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH + 1];
    GetTempPathA(sizeof temp, temp);
    folder_ = std::string(temp) + "vorlix-e2e-" + std::to_string(GetCurrentProcessId()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "\\";
    std::filesystem::create_directories(TempFolder());
    SetEnvironmentVariableA("TMP", TempFolder().c_str());
  }
  void TearDown() override {
    if (process_.hProcess) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process_.hProcess, 1);
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    SetEnvironmentVariableA("TMP", nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string TempFolder() const { return folder_ + "temp\\"; }

  // The player's bytes, zero padding when the player is small, the record.
  std::string Bind(const TPuzzleRecord &record, const std::string &name) {
    std::string bytes = ReadFile(playerPath);
    if (bytes.size() < MinPlayerFileSize - PuzzleRecordSize)
      bytes.resize(MinPlayerFileSize - PuzzleRecordSize, '\0');
    bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
    const std::string path = folder_ + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  void Start(const std::string &path) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + path + "\"";
    ASSERT_TRUE(CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, folder_.c_str(), &startup, &process_));
    WaitForInputIdle(process_.hProcess, Patience);
  }

  HWND WaitForWindow(const char *className, int milliseconds = Patience) {
    for (int waited = 0;; waited += 50) {
      if (HWND window = fixture::FindProcessWindow(process_.dwProcessId, className)) return window;
      if (waited >= milliseconds) return nullptr;
      if (WaitForSingleObject(process_.hProcess, 50) == WAIT_OBJECT_0) return nullptr;
    }
  }

  bool WaitForExit(int milliseconds = Patience) {
    return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(milliseconds)) ==
           WAIT_OBJECT_0;
  }

  // The paint boxes in creation order: diagram, author-title strip, answer strip.
  std::vector<HWND> PaintBoxes(HWND main) {
    std::vector<HWND> boxes;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char className[64] = {};
      GetClassNameA(child, className, sizeof className);
      if (std::string(className) == "VorlixPaintBox") boxes.push_back(child);
    }
    std::sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) {
      RECT ra, rb;
      GetWindowRect(a, &ra);
      GetWindowRect(b, &rb);
      return ra.top < rb.top;
    });
    return boxes;
  }

  void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, Patience, &result);
  }

  void ClickSquare(HWND box, int col, int row) {
    const int size = CellSize();
    const LPARAM point = MAKELPARAM((col - 1) * size + size / 2, (row - 1) * size + size / 2);
    Send(box, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Send(box, WM_LBUTTONUP, 0, point);
  }

  // The small puzzle started as Small.exe, its window and its three paint boxes.
  void StartSmallPuzzle() {
    Start(Bind(fixture::SmallPuzzle(), "Small.exe"));
    main_ = WaitForWindow("VorlixForm");
    ASSERT_TRUE(main_) << "no window appeared";
    boxes_ = PaintBoxes(main_);
    ASSERT_EQ(3u, boxes_.size());
  }

  static int CellSize() { return GetSystemMetrics(SM_CXFULLSCREEN) / 48; }

  HWND ChildOfClass(HWND main, const char *className) {
    return FindWindowExA(main, nullptr, className, nullptr);
  }

  // The tool bar answers where a button is only into the player's own memory.
  RECT ToolButtonRect(HWND toolBar, int index) {
    void *remote =
        VirtualAllocEx(process_.hProcess, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    RECT rect{};
    Send(toolBar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process_.hProcess, remote, &rect, sizeof rect, nullptr);
    VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
    return rect;
  }

  // A click as the mouse makes it; the release is posted, since a command
  // may open a message box that waits for us.
  void ClickToolButton(HWND toolBar, int index) {
    const RECT rect = ToolButtonRect(toolBar, index);
    const LPARAM centre = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    Send(toolBar, WM_MOUSEMOVE, 0, centre);
    Send(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageA(toolBar, WM_LBUTTONUP, 0, centre);
  }

  // The help window, found by its caption among the player's windows.
  HWND HelpWindow() {
    HWND help = FindWindowA("VorlixForm", "Vorlix Player Help");
    DWORD owner = 0;
    GetWindowThreadProcessId(help, &owner);
    return owner == process_.dwProcessId && IsWindowVisible(help) ? help : nullptr;
  }

  void Type(HWND window, const std::string &text) {
    for (char character : text) Send(window, WM_CHAR, static_cast<unsigned char>(character), 1);
  }

  std::string folder_;
  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
  std::vector<HWND> boxes_;
};

TEST_F(PlayerProcessTest, OpensCaptionedAndSizedThenSavesAtClose) {
  const TPuzzleRecord record = fixture::FullPuzzle(23, 11, 21);
  Start(Bind(record, "Acrostic.exe"));
  HWND main = WaitForWindow("VorlixForm");
  ASSERT_TRUE(main) << "no window appeared";
  EXPECT_EQ("ACROSTIC  by " + record.AuthorText(), TextOf(main));
  RECT frame{};
  GetWindowRect(main, &frame);
  const int cellSize = CellSize();
  EXPECT_EQ(31 * cellSize + 25, frame.right - frame.left);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION) + 18 * (cellSize + 1) + 40 + 34,
            frame.bottom - frame.top);

  PostMessageA(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitForExit());
  const std::string progress = ReadFile(TempFolder() + "ACROSTIC.ANTZS");
  EXPECT_EQ(11u * (23 + 2), progress.size());
}

TEST_F(PlayerProcessTest, SolvingByClicksAndKeysEndsInTheProgressFile) {
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  ClickSquare(boxes_[0], 1, 1);
  Type(main_, "sun\rdo");
  ClickSquare(boxes_[0], 3, 2);
  Type(main_, "syaw");
  ClickSquare(boxes_[0], 5, 3);
  Type(main_, "l");
  PostMessageA(main_, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitForExit());
  EXPECT_EQ("SUN-D\r\nO SYA\r\nW   L\r\n", ReadFile(TempFolder() + "SMALL.ANTZS"));
}

TEST_F(PlayerProcessTest, APlayerFileUnderTheSmallestSizeEndsWithoutAWindowOrASave) {
  const std::string bytes = ReadFile(playerPath);
  ASSERT_LT(bytes.size(), static_cast<size_t>(MinPlayerFileSize)) << "the player alone is too big";
  const std::string path = folder_ + "Bare.exe";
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
  ClickToolButton(toolBar, 3);

  ClickToolButton(toolBar, 1);
  HWND box = WaitForWindow("#32770");
  ASSERT_TRUE(box) << "Check Answers showed no message";
  EXPECT_EQ("SMALL", TextOf(box));
  EXPECT_EQ("Puzzle has not been completed !", TextOf(GetDlgItem(box, 0xFFFF)));
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(WaitUntil([box] { return !IsWindow(box); }));

  ClickToolButton(toolBar, 6);
  ASSERT_TRUE(WaitForExit());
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
  ASSERT_TRUE(WaitUntil([&] { return ColourCount(boxes_[0], Grey) == 0; }));

  const RECT button = ToolButtonRect(toolBar, 4);
  const LPARAM centre =
      MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  Send(toolBar, WM_MOUSEMOVE, 0, centre);
  Send(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  EXPECT_TRUE(WaitUntil([&] { return ColourCount(boxes_[0], Grey) > 0; }))
      << "no grey letters while held";
  EXPECT_TRUE(WaitUntil([&] { return ColourCount(boxes_[1], Grey) > 0; }))
      << "no grey letters on the author-title strip while held";
  Send(toolBar, WM_LBUTTONUP, 0, centre);
  EXPECT_TRUE(WaitUntil([&] { return ColourCount(boxes_[0], Grey) == 0; }))
      << "grey letters stayed after the release";
  EXPECT_EQ(0, ColourCount(boxes_[1], Grey));

  ClickToolButton(toolBar, 6);
  ASSERT_TRUE(WaitForExit());
  EXPECT_EQ("S  - \r\n     \r\n     \r\n", ReadFile(TempFolder() + "SMALL.ANTZS"));
}

TEST_F(PlayerProcessTest, HelpOpensOwnedAndOnTopAndTheNextClickReleasesIt) {
  ASSERT_NO_FATAL_FAILURE(StartSmallPuzzle());
  HWND toolBar = ChildOfClass(main_, "ToolbarWindow32");
  ASSERT_TRUE(toolBar);
  ClickToolButton(toolBar, 0);
  HWND help = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (help = HelpWindow()) != nullptr; })) << "no help window";
  EXPECT_EQ(main_, GetWindow(help, GW_OWNER));
  EXPECT_TRUE(GetWindowLongPtrA(help, GWL_EXSTYLE) & WS_EX_TOPMOST);

  ClickToolButton(toolBar, 0);
  EXPECT_TRUE(WaitUntil([help] { return !IsWindow(help); })) << "the help window stayed";
  EXPECT_TRUE(IsWindowVisible(main_));
  ClickToolButton(toolBar, 6);
  ASSERT_TRUE(WaitForExit());
}

TEST(PlayerFileTest, TheVersionInformationNamesTheBuildVersion) {
  DWORD ignored = 0;
  std::vector<char> info(GetFileVersionInfoSizeA(playerPath.c_str(), &ignored));
  ASSERT_FALSE(info.empty()) << "the player has no version information";
  ASSERT_TRUE(
      GetFileVersionInfoA(playerPath.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT size = 0;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &size));
  const DWORD numbers[] = {VORLIX_VERSION_NUMBERS};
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
    void (*damage)(TPuzzleRecord &);
    const char *fault;
  };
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
         for (const int key : {102, 202, 302, 402}) {
           const int code = WordCellEntry(r, key);
           WordCellEntry(r, key) = 0;
           r.Solution[code / 100 - 1][code % 100 - 1] = BlackSquare;
           r.CellWord[code / 100 - 1][code % 100 - 1] = 1;
         }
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
    EXPECT_FALSE(WaitForWindow("VorlixForm", 0));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitForExit());
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = {};
    EXPECT_EQ(saved, ReadFile(TempFolder() + "DAMAGED.ANTZS"));
  }
}

}  // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) playerPath = WindowsPath(argv[1]);
  return RUN_ALL_TESTS();
}
