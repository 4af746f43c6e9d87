// Starting the real player as a process of its own and driving it from
// outside with real window messages, as a user would.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "puzzle/record.h"
#include "tests/common/capture.h"
#include "tests/common/process_window.h"
#include "tests/common/puzzles.h"
#include "view/layout.h"

namespace e2e {

// The player under test, as the command line names it.
inline std::string playerPath;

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

inline std::string WindowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char &character : path)
    if (character == '/') character = '\\';
  return "Z:" + path;
}

inline std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

constexpr COLORREF Grey = RGB(128, 128, 128);

inline std::string TextOf(HWND window) {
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

  // Where the diagram, the author-title strip and the answer strip lie in
  // the window: drawn on its face, they have no windows of their own.
  std::vector<TBounds> PaintBoxes(HWND main, const TPuzzleRecord &record) {
    RECT client{};
    GetClientRect(main, &client);
    const TControlLayout layout =
        PlaceControls(CellSize(), client.right, record.Cols, record.Rows, CountWords(record));
    return {layout.Grid, layout.Acrostic, layout.Answer};
  }

  // How many pixels of a colour a box shows, read from the screen: a device
  // context of another process's window reads black.
  int ColourCount(const TBounds &box, COLORREF colour) {
    const fixture::TCapture shown = fixture::CaptureFromScreen(main_);
    int count = 0;
    for (int y = box.Top; y < std::min(box.Top + box.Height, shown.Height); ++y)
      for (int x = box.Left; x < std::min(box.Left + box.Width, shown.Width); ++x)
        count += shown.At(x, y) == colour;
    return count;
  }

  void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, Patience, &result);
  }

  void ClickSquare(const TBounds &box, int col, int row) {
    const int size = CellSize();
    const LPARAM point =
        MAKELPARAM(box.Left + (col - 1) * size + size / 2, box.Top + (row - 1) * size + size / 2);
    Send(main_, WM_LBUTTONDOWN, MK_LBUTTON, point);
    Send(main_, WM_LBUTTONUP, 0, point);
  }

  // The small puzzle started as Small.exe, its window and its three paint boxes.
  void StartSmallPuzzle() {
    Start(Bind(fixture::SmallPuzzle(), "Small.exe"));
    main_ = WaitForWindow("VorlixForm");
    ASSERT_TRUE(main_) << "no window appeared";
    boxes_ = PaintBoxes(main_, fixture::SmallPuzzle());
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
    PostMessageA(toolBar, WM_LBUTTONUP, 0, PressToolButton(toolBar, index));
  }

  // The pointer moved onto a tool button and its left button pressed; answers
  // where, for the release.
  LPARAM PressToolButton(HWND toolBar, int index) {
    const RECT rect = ToolButtonRect(toolBar, index);
    const LPARAM centre = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    Send(toolBar, WM_MOUSEMOVE, 0, centre);
    Send(toolBar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    return centre;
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
  std::vector<TBounds> boxes_;
};

}  // namespace e2e
