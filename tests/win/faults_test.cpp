// The progress file when the file system says no: the error box names the
// file and the reason, the window stays open with the letters, the last
// saved letters stay whole, and the next close after the fault saves.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "puzzle/progress.h"
#include "tests/win/commands_fixture.h"
#include "tests/win/held_open.h"

namespace fixture {
namespace {

constexpr const char *Saved = "S  - \r\nO    \r\n     \r\n";

class FaultTest : public CommandsTest {
 protected:
  std::string Progress() const { return TempFolder() + "PUZZLE.ANTZS"; }

  // The small puzzle restored from Saved, with D typed at the top right
  // and L at the bottom right.
  void StartPlaying() {
    WriteFile(Progress(), Saved);
    StartPlayerAfresh(SmallPuzzle());
    PressSquare(5, 1);
    TypeChars("d");
    PressSquare(5, 3);
    TypeChars("l");
    ASSERT_EQ("S..-D/O#.../.###L", Entries());
  }

  // A fresh window that keeps the boxes its start-up shows.
  void StartWatched(const TPuzzleRecord &record) {
    DiscardPlayer();
    boxes.Clear();
    StartPlayer(record);
  }

  void ExpectStillPlaying() {
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(Application.Terminated());
    EXPECT_EQ("S..-D/O#.../.###L", Entries());
    EXPECT_EQ("Night bird     O __ L ", form->ClueList.Item(2));
  }
};

std::vector<std::string> FilesIn(const std::string &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The system's description of one of its error codes, as the boxes end.
std::string Described(DWORD code) {
  return std::system_category().message(static_cast<int>(code)) + ".";
}

std::string CannotCreate(const std::string &path, DWORD code) {
  return "Cannot create file \"" + path + "\". " + Described(code);
}

TEST_F(FaultTest, AFailedSaveKeepsTheWindowTheLettersAndTheLastSavedFile) {
  struct Case {
    const char *name;
    DWORD error;
    std::function<void(const std::string &progress)> fault, mend;
  };
  const Case cases[] = {
      {"a read-only progress file", ERROR_ACCESS_DENIED,
       [](const std::string &progress) {
         SetFileAttributesA(progress.c_str(), FILE_ATTRIBUTE_READONLY);
       },
       [](const std::string &progress) {
         SetFileAttributesA(progress.c_str(), FILE_ATTRIBUTE_NORMAL);
       }},
      {"a folder where the new file is written first", ERROR_ACCESS_DENIED,
       [](const std::string &progress) { CreateDirectoryA((progress + ".tmp").c_str(), nullptr); },
       [](const std::string &progress) { RemoveDirectoryA((progress + ".tmp").c_str()); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    c.fault(Progress());
    ClosePlayer();
    EXPECT_EQ(std::vector<std::string>{CannotCreate(Progress(), c.error)}, boxes.Texts());
    ExpectStillPlaying();
    c.mend(Progress());
    EXPECT_EQ(Saved, ReadFile(Progress()));
    EXPECT_EQ(std::vector<std::string>{"PUZZLE.ANTZS"}, FilesIn(TempFolder()));

    boxes.Clear();
    ClosePlayer();
    EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ("S  -D\r\nO    \r\n    L\r\n", ReadFile(Progress()));
  }
}

// Windows asks before the session ends: a save that fails says no, with its
// box, and the letters wait for a save that works.
TEST_F(FaultTest, AFailedSaveWhenWindowsAsksToEndTheSessionRefusesIt) {
  StartPlaying();
  SetFileAttributesA(Progress().c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(SendMessageA(form->Handle(), WM_QUERYENDSESSION, 0, 0));
  EXPECT_EQ(std::vector<std::string>{CannotCreate(Progress(), ERROR_ACCESS_DENIED)}, boxes.Texts());
  ExpectStillPlaying();
  EXPECT_EQ(Saved, ReadFile(Progress()));

  SetFileAttributesA(Progress().c_str(), FILE_ATTRIBUTE_NORMAL);
  boxes.Clear();
  EXPECT_TRUE(SendMessageA(form->Handle(), WM_QUERYENDSESSION, 0, 0));
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_EQ("S  -D\r\nO    \r\n    L\r\n", ReadFile(Progress()));
}

TEST_F(FaultTest, AProgressFileHeldOpenByAnotherProgramIsNotReplaced) {
  StartPlaying();
  HeldOpen other(Progress());
  ASSERT_TRUE(other.Held());
  ClosePlayer();
  ASSERT_EQ(1u, boxes.Seen().size());
  EXPECT_EQ(CannotCreate(Progress(), ERROR_SHARING_VIOLATION), boxes.Seen()[0].Text);
  EXPECT_EQ("PUZZLE", boxes.Seen()[0].Caption);
  ExpectStillPlaying();
  other.Release();
  EXPECT_EQ(Saved, ReadFile(Progress()));

  boxes.Clear();
  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_EQ("S  -D\r\nO    \r\n    L\r\n", ReadFile(Progress()));
}

// A viewer that lets others delete the file it shows: the old file only goes
// when the viewer lets go, so it must not be the one the letters wait on.
TEST_F(FaultTest, AProgressFileOpenInAViewerIsReplacedAndStays) {
  StartPlaying();
  HeldOpen viewer(Progress(), FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  ASSERT_TRUE(viewer.Held());
  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_FALSE(form->Visible());
  viewer.Release();
  EXPECT_EQ("S  -D\r\nO    \r\n    L\r\n", ReadFile(Progress()));
  EXPECT_EQ(std::vector<std::string>{"PUZZLE.ANTZS"}, FilesIn(TempFolder()));
}

TEST_F(FaultTest, ATemporaryFolderThatCannotBeMadeIsReportedAtClose) {
  // A file stands where the folder's parent would have to be.
  const std::string blocker = Folder() + "blocker";
  WriteFile(blocker, "not a folder");
  const std::string temp = blocker + "\\temp\\";
  SetEnvironmentVariableA("TMP", temp.c_str());
  StartPlayerAfresh(SmallPuzzle());
  ASSERT_EQ(temp, form->TempDir());
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  PressSquare(1, 1);
  TypeChars("sun");

  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{CannotCreate(temp + "PUZZLE.ANTZS", ERROR_PATH_NOT_FOUND)},
            boxes.Texts());
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ("SUN-./.#.../.###.", Entries());

  DeleteFileA(blocker.c_str());
  std::filesystem::create_directories(temp);
  boxes.Clear();
  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_EQ("SUN- \r\n     \r\n     \r\n", ReadFile(temp + "PUZZLE.ANTZS"));
}

// The system's own code names what went wrong with the player's file: a file
// locked by another program is a sharing violation, not a denied access.
TEST_F(FaultTest, APlayerFileLockedByAnotherProgramIsReportedByTheSystemsCode) {
  const std::string path = Folder() + "Puzzle.exe";
  WriteFile(path, PuzzleFileBytes(SmallPuzzle()));
  WriteFile(Progress(), Saved);
  HeldOpen other(path);
  ASSERT_TRUE(other.Held());
  DiscardPlayer();
  boxes.Clear();
  // Not owned by the window that was never shown: the box needs a task bar
  // button of its own.
  std::atomic<bool> owned{true};
  boxes.SetOnBox([&](HWND box) { owned = GetWindow(box, GW_OWNER) != nullptr; });
  StartPlayerOnFile(path);
  EXPECT_FALSE(owned);
  ASSERT_EQ(1u, boxes.Seen().size());
  EXPECT_EQ("I/O error 32.", boxes.Seen()[0].Text);
  EXPECT_EQ("PUZZLE", boxes.Seen()[0].Caption);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(Saved, ReadFile(Progress()));
}

// Wine maps the Windows file system onto the Unix one, and its programs may
// start Unix programs: a link to the device that is always full, standing
// where the file is written, is a disk that fills up while it is written.
class FullDevice {
 public:
  explicit FullDevice(const std::string &path) : path_(path) {
    using UnixName = char *(CDECL *)(const WCHAR *);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName) return;
    const std::wstring wide(path.begin(), path.end());
    char *name = unixName(wide.c_str());
    if (!name) return;
    unixPath_ = name;
    HeapFree(GetProcessHeap(), 0, name);
    Run("/bin/ln -sf /dev/full \"" + unixPath_ + "\"");
    placed_ = WaitUntil(true);
  }
  ~FullDevice() { Remove(); }
  bool Placed() const { return placed_; }
  // The Windows side can neither see nor delete the link.
  void Remove() {
    if (unixPath_.empty()) return;
    Run("/bin/rm -f \"" + unixPath_ + "\"");
    WaitUntil(false);
    unixPath_.clear();
  }

 private:
  // Whether a write there fails for want of space.
  bool Full() const {
    HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool full = !::WriteFile(file, "x", 1, &written, nullptr) || !FlushFileBuffers(file);
    CloseHandle(file);
    return full;
  }
  // A Unix program's end cannot be waited for from here: watch its effect.
  bool WaitUntil(bool full) const {
    for (int tries = 0; tries < 200; ++tries) {
      if (Full() == full) return true;
      Sleep(10);
    }
    return false;
  }
  static void Run(std::string command) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
      return;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }

  std::string path_, unixPath_;
  bool placed_ = false;
};

TEST_F(FaultTest, AFullDiskWhileWritingIsAStreamWriteError) {
  StartPlaying();
  FullDevice full(Progress() + ".tmp");
  if (!full.Placed()) GTEST_SKIP() << "no full device to write to here";
  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{"Stream write error."}, boxes.Texts());
  ExpectStillPlaying();
  EXPECT_EQ(Saved, ReadFile(Progress()));

  full.Remove();
  boxes.Clear();
  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_EQ("S  -D\r\nO    \r\n    L\r\n", ReadFile(Progress()));
}

TEST_F(FaultTest, AnUnreadableProgressFileIsReportedAndKeptAsideAtClose) {
  struct Case {
    const char *name;
    std::function<void(const std::string &progress)> make;
    DWORD error;
  };
  const Case cases[] = {
      {"held open by another program",
       [](const std::string &progress) { WriteFile(progress, Saved); }, ERROR_SHARING_VIOLATION},
      {"a folder of that name",
       [](const std::string &progress) {
         CreateDirectoryA(progress.c_str(), nullptr);
         WriteFile(progress + "\\inside", "kept too");
       },
       ERROR_ACCESS_DENIED},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.make(Progress());
    const bool folder = std::filesystem::is_directory(Progress());
    std::optional<HeldOpen> other;
    if (!folder) other.emplace(Progress());
    StartWatched(SmallPuzzle());
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("Cannot open file \"" + Progress() + "\". " + Described(c.error),
              boxes.Seen()[0].Text);
    EXPECT_EQ("PUZZLE", boxes.Seen()[0].Caption);
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(3, form->ClueList.Count());
    EXPECT_EQ("Star of the day     __ __ __ ", form->ClueList.Item(0));
    PressSquare(5, 3);
    TypeChars("l");
    if (other) other->Release();

    boxes.Clear();
    ClosePlayer();
    EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
    EXPECT_EQ("   - \r\n     \r\n    L\r\n", ReadFile(Progress()));
    if (folder)
      EXPECT_EQ("kept too", ReadFile(Progress() + ".kept\\inside"));
    else
      EXPECT_EQ(Saved, ReadFile(Progress() + ".kept"));
    std::filesystem::remove_all(Progress() + ".kept");
    DeleteFileA(Progress().c_str());
  }
}

TEST_F(FaultTest, AnUnreadFileStillHeldAtCloseIsNeitherReplacedNorLost) {
  WriteFile(Progress(), Saved);
  HeldOpen other(Progress());
  ASSERT_TRUE(other.Held());
  StartWatched(SmallPuzzle());
  EXPECT_EQ(1u, boxes.Seen().size());
  PressSquare(5, 3);
  TypeChars("l");
  boxes.Clear();

  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{"Cannot rename file \"" + Progress() + "\" to \"" +
                                     Progress() + ".kept\". " + Described(ERROR_SHARING_VIOLATION)},
            boxes.Texts());
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ("...-./.#.../.###L", Entries());
  other.Release();
  EXPECT_EQ(Saved, ReadFile(Progress()));

  boxes.Clear();
  ClosePlayer();
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_EQ(Saved, ReadFile(Progress() + ".kept"));
  EXPECT_EQ("   - \r\n     \r\n    L\r\n", ReadFile(Progress()));
}

}  // namespace
}  // namespace fixture
