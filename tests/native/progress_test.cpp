/*
 * Checks how the letters entered in a puzzle become text and return from it, first in memory and
 * then through files. FormatProgress writes the diagram row by row and ApplyProgress reads such
 * text back into a record; SaveProgress and RestoreProgress do the same with a file and report a
 * status and an error text. AreaRows turns a record into strings so that two records can be
 * compared. The file tests work in scratch folders, where they lay out files with suffixes such as
 * .old, .kept and .tmp and look at what remains after a restore or save.
 */
#include "puzzle/progress.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "tests/native/fixture.h"

namespace {

using fixture::ReadFile;
using fixture::WriteFile;
using Status = ProgressResult::Status;

// The braces zero the whole record, so every square starts empty and only the size is set.
TPuzzleRecord EmptyDiagram(int cols, int rows) {
  TPuzzleRecord record{};
  record.Cols = static_cast<std::int16_t>(cols);
  record.Rows = static_cast<std::int16_t>(rows);
  return record;
}

// The rows of the puzzle area as text, with a space for an empty square.
std::vector<std::string> AreaRows(const TPuzzleRecord &record) {
  std::vector<std::string> rows;
  for (int row = 1; row <= record.Rows; ++row) {
    std::string line;
    // An empty square and one holding a space both come out as a space, so comparisons made
    // through these rows treat the two alike.
    for (int col = 1; col <= record.Cols; ++col)
      line += record.EntryAt(col, row) == 0 ? ' ' : static_cast<char>(record.EntryAt(col, row));
    rows.push_back(line);
  }
  return rows;
}

TEST(ProgressFilePath, TitleAndExtensionFollowTheFolder) {
  // The folder is expected to end in its separator already; title and extension are simply
  // appended, and an empty title leaves the bare extension as the name.
  EXPECT_EQ(ProgressFilePath("C:\\Temp\\", "PUZZLE"), "C:\\Temp\\PUZZLE.ANTZS");
  EXPECT_EQ(ProgressFilePath("C:\\Temp\\", ""), "C:\\Temp\\.ANTZS");
}

TEST(FormatProgress, FifteenByTenGivesTenLinesOf170Bytes) {
  TPuzzleRecord record = EmptyDiagram(15, 10);
  record.EntryAt(1, 1) = 'A';
  record.EntryAt(15, 1) = '-';
  record.EntryAt(2, 10) = 'z';
  record.EntryAt(16, 1) = 'Q';  // outside the diagram: never written

  const std::string text = FormatProgress(record);
  // Ten rows of 15 characters plus two for the line end: 10 * 17 = 170. The last row has its line
  // end too.
  EXPECT_EQ(text.size(), 170u);
  const std::string blank(15, ' ');
  std::string expected = "A" + std::string(13, ' ') + "-\r\n";
  for (int row = 2; row <= 9; ++row) expected += blank + "\r\n";
  expected += " z" + std::string(13, ' ') + "\r\n";
  EXPECT_EQ(text, expected);
}

TEST(FormatProgress, RoundTripKeepsEveryByte) {
  TPuzzleRecord saved = fixture::SmallPuzzle();
  // None of these values is a carriage return or line feed, which would be read back as the end of
  // a row. The 15 squares take all ten values once and the first five again, including 0 for empty
  // and 255 for the top of the byte range.
  const std::uint8_t letters[] = {'A', 'q', '-', '\'', 0, 255, '#', 'Z', 0, '?'};
  int next = 0;
  for (int col = 1; col <= saved.Cols; ++col)
    for (int row = 1; row <= saved.Rows; ++row) saved.EntryAt(col, row) = letters[next++ % 10];

  TPuzzleRecord restored = fixture::SmallPuzzle();
  ApplyProgress(FormatProgress(saved), restored);
  EXPECT_EQ(AreaRows(restored), AreaRows(saved));
}

struct TextCase {
  const char *name;
  const char *text;
  std::vector<std::string> rows;  // the 5 x 3 area afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// contents of the structure.
void PrintTo(const TextCase &param, std::ostream *out) { *out << param.name; }

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so each TextCase name must keep to that.
std::string TextCaseName(const testing::TestParamInfo<TextCase> &info) { return info.param.name; }

class ApplyProgressTest : public testing::TestWithParam<TextCase> {};

// Squares outside the area start as '?', inside as 'X', so every square the text
// should clear or leave alone shows.
TEST_P(ApplyProgressTest, FillsTheAreaAndNothingElse) {
  TPuzzleRecord record = fixture::SmallPuzzle();
  std::memset(record.Entry, '?', sizeof record.Entry);
  for (int col = 1; col <= record.Cols; ++col)
    for (int row = 1; row <= record.Rows; ++row) record.EntryAt(col, row) = 'X';

  ApplyProgress(GetParam().text, record);
  EXPECT_EQ(AreaRows(record), GetParam().rows);
  for (int col = 1; col <= MaxCols; ++col)
    for (int row = 1; row <= MaxRows; ++row) {
      if (col <= record.Cols && row <= record.Rows) continue;
      EXPECT_EQ(record.EntryAt(col, row), '?') << "square (" << col << ", " << row << ")";
    }
}

// A carriage return followed by a line feed ends one row, while either character alone ends a row
// as well. In "SUN-D\n\rW   L" the line feed ends row 1 and the carriage return ends an empty row
// 2, so W lands in row 3. Missing text clears squares; characters past column 5 and lines past row
// 3 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ApplyProgressTest,
    testing::Values(
        TextCase{"CrLf", "SUN-D\r\nO SYA\r\nW   L\r\n", {"SUN-D", "O SYA", "W   L"}},
        TextCase{"LfOnly", "SUN-D\nO SYA\nW   L\n", {"SUN-D", "O SYA", "W   L"}},
        TextCase{"CrOnly", "SUN-D\rO SYA\rW   L\r", {"SUN-D", "O SYA", "W   L"}},
        TextCase{"NoFinalLineEnd", "SUN-D\r\nO SYA\r\nW   L", {"SUN-D", "O SYA", "W   L"}},
        TextCase{"CrCrIsTwoLineEnds", "SUN-D\r\rW   L", {"SUN-D", "     ", "W   L"}},
        TextCase{"LfCrIsTwoLineEnds", "SUN-D\n\rW   L", {"SUN-D", "     ", "W   L"}},
        TextCase{"LowerCaseAndOthersKept", "sun-d\r\n\x01+?'.\r\n", {"sun-d", "\x01+?'.", "     "}},
        TextCase{"ShortLinesLeaveSquaresEmpty", "SU\r\n\r\nW\r\n", {"SU   ", "     ", "W    "}},
        TextCase{"ShortFileLeavesRowsEmpty", "SUN-D\r\n", {"SUN-D", "     ", "     "}},
        TextCase{"EmptyFileEmptiesAll", "", {"     ", "     ", "     "}},
        TextCase{"ExtraTextIgnored",
                 "SUN-DAY\r\nO SYAX\r\nW   L  \r\nMORE\r\n",
                 {"SUN-D", "O SYA", "W   L"}}),
    TextCaseName);

// Lets a test make the next writes fail part way, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, so this must be in place before the limit is
    // lowered.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets the destructor
    // raise the soft one again without special rights.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so the old signal handler never runs together with the lowered
    // limit. Both settings belong to the whole process, so an object of this class should live
    // only around the write it is meant to disturb.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // A copy would restore the saved settings a second time, perhaps while another limit is in
  // force.
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class ProgressFileTest : public testing::Test {
 protected:
  bool Exists(const std::string &path) { return std::filesystem::exists(path); }

  // Members are initialised in the order they are declared, and path_ is built from dir_, so dir_
  // has to stay first.
  fixture::ScratchDir dir_;
  const std::string path_ = dir_.File("PUZZLE.ANTZS");
};

TEST_F(ProgressFileTest, SavedLettersComeBack) {
  TPuzzleRecord saved = fixture::SmallPuzzle();
  saved.EntryAt(1, 1) = 'S';
  saved.EntryAt(4, 1) = '-';
  saved.EntryAt(5, 3) = 'l';

  ASSERT_EQ(SaveProgress(path_, saved).status, Status::Done);
  EXPECT_EQ(ReadFile(path_), FormatProgress(saved));
  EXPECT_FALSE(Exists(path_ + ".tmp"));

  TPuzzleRecord restored = fixture::SmallPuzzle();
  const ProgressResult result = RestoreProgress(path_, restored);
  EXPECT_EQ(result.status, Status::Done);
  EXPECT_EQ(AreaRows(restored), AreaRows(saved));
}

TEST_F(ProgressFileTest, MissingFileRestoresNothing) {
  TPuzzleRecord record = fixture::SmallPuzzle();
  record.EntryAt(2, 1) = 'U';

  const ProgressResult result = RestoreProgress(path_, record);
  EXPECT_EQ(result.status, Status::NoFile);
  // The letter entered beforehand survives: without a file the record is left as it was, not
  // emptied.
  EXPECT_EQ(record.EntryAt(2, 1), 'U');
}

TEST_F(ProgressFileTest, UnreadableFileIsReported) {
  // A directory under the file's name makes opening fail with EISDIR even for a user whom file
  // permissions would not stop.
  std::filesystem::create_directory(path_);
  TPuzzleRecord record = fixture::SmallPuzzle();

  const ProgressResult result = RestoreProgress(path_, record);
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_EQ(result.error, "Cannot open file \"" + path_ + "\". " + std::strerror(EISDIR));
}

TEST_F(ProgressFileTest, MissingFolderCannotBeCreatedIn) {
  const std::string path = dir_.File("gone/PUZZLE.ANTZS");

  const ProgressResult result = SaveProgress(path, fixture::SmallPuzzle());
  EXPECT_EQ(result.status, Status::Failed);
  // The message names the progress file itself, not a temporary name used on the way.
  EXPECT_EQ(result.error, "Cannot create file \"" + path + "\". " + std::strerror(ENOENT));
}

TEST_F(ProgressFileTest, FailedWriteLeavesPreviousFileWhole) {
  const std::string previous = "SUN-D\r\nO SYA\r\nW   L\r\n";
  WriteFile(path_, previous);
  // The diagram must be large enough to exceed the limit of 64 bytes. The 5 x 3 puzzle would not
  // do, as its text takes only 3 * 7 = 21 bytes.
  TPuzzleRecord record = EmptyDiagram(MaxCols, MaxRows);
  {
    // The inner block lifts the limit again before the checks, so the second save below can write
    // the same record in full.
    FileSizeLimit limit(64);
    const ProgressResult result = SaveProgress(path_, record);
    EXPECT_EQ(result.status, Status::Failed);
    EXPECT_EQ(result.error, "Stream write error");
  }
  EXPECT_EQ(ReadFile(path_), previous);
  EXPECT_FALSE(Exists(path_ + ".tmp"));

  ASSERT_EQ(SaveProgress(path_, record).status, Status::Done);
  EXPECT_EQ(ReadFile(path_), FormatProgress(record));
}

TEST_F(ProgressFileTest, KeepPreviousSetsUnreadFilesAside) {
  TPuzzleRecord record = fixture::SmallPuzzle();
  record.EntryAt(1, 1) = 'S';

  // The third argument asks for a file already there to be set aside before the new one takes its
  // place.
  ASSERT_EQ(SaveProgress(path_, record, true).status, Status::Done);
  EXPECT_FALSE(Exists(path_ + ".kept"));  // nothing there to keep

  WriteFile(path_, "first unread");
  ASSERT_EQ(SaveProgress(path_, record, true).status, Status::Done);
  WriteFile(path_, "second unread");
  // The name .kept is taken by now, so the second file goes to .kept2. A file set aside earlier is
  // not overwritten.
  ASSERT_EQ(SaveProgress(path_, record, true).status, Status::Done);

  EXPECT_EQ(ReadFile(path_), FormatProgress(record));
  EXPECT_EQ(ReadFile(path_ + ".kept"), "first unread");
  EXPECT_EQ(ReadFile(path_ + ".kept2"), "second unread");
  EXPECT_FALSE(Exists(path_ + ".kept3"));
}

// What a save cut short leaves: the name set aside (by 1.0.0 at every save
// on Windows, now only where the system will not replace a file), or a
// temporary file. The letters come back from the right one, and the next
// save leaves the progress file alone.
TEST_F(ProgressFileTest, ACutSaveIsRecoveredAndTheNextSaveLeavesOnlyTheProgressFile) {
  // The contents differ in their letters, so the restored rows tell which file was read.
  const std::string older = "S    \r\n     \r\n     \r\n";
  const std::string newer = "SUN-D\r\nO    \r\n     \r\n";
  const std::string half = "SUN-D\r\nO SYA\r\nW";
  struct Case {
    const char *name;
    std::vector<std::pair<std::string, std::string>> files;  // suffix, bytes
    std::vector<std::string> restored;                       // empty: no file
  };
  // The order of preference shown is the progress file, then the set-aside file with the highest
  // number. A .tmp file may be cut off in mid-row, as here, and counts as no file at all.
  for (const Case &c : {
           Case{"set aside, never moved in", {{".old", newer}}, {"SUN-D", "O    ", "     "}},
           Case{"the progress file wins",
                {{"", newer}, {".old", older}},
                {"SUN-D", "O    ", "     "}},
           Case{"the last set aside wins",
                {{".old", older}, {".old2", newer}},
                {"SUN-D", "O    ", "     "}},
           Case{"a temporary file is never read", {{".tmp", half}}, {}},
           Case{"nor beside a set-aside one",
                {{".old", older}, {".tmp", half}},
                {"S    ", "     ", "     "}},
       }) {
    SCOPED_TRACE(c.name);
    // Each case gets a folder of its own, so leftovers of one cannot decide the next.
    fixture::ScratchDir dir;
    const std::string path = dir.File("PUZZLE.ANTZS");
    for (const auto &[suffix, bytes] : c.files) WriteFile(path + suffix, bytes);

    TPuzzleRecord record = fixture::SmallPuzzle();
    const ProgressResult restored = RestoreProgress(path, record);
    EXPECT_EQ(c.restored.empty() ? Status::NoFile : Status::Done, restored.status);
    if (!c.restored.empty()) {
      EXPECT_EQ(c.restored, AreaRows(record));
    }

    // No file laid out above has a letter at (5, 3), so the comparison at the end can succeed only
    // with newly saved text.
    record.EntryAt(5, 3) = 'L';
    ASSERT_EQ(Status::Done, SaveProgress(path, record).status);
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(dir.File("")))
      names.push_back(entry.path().filename().string());
    // The whole folder is compared, so any .old, .old2 or .tmp left behind fails the test. With a
    // single name expected, the unspecified order of the directory listing does not matter.
    EXPECT_EQ(std::vector<std::string>{"PUZZLE.ANTZS"}, names);
    EXPECT_EQ(FormatProgress(record), ReadFile(path));
  }
}

// An unreadable set-aside file is reported by its own name, and kept aside
// like an unreadable progress file rather than removed.
TEST_F(ProgressFileTest, AnUnreadableSetAsideFileIsNamedAndKept) {
  std::filesystem::create_directory(path_ + ".old");
  TPuzzleRecord record = fixture::SmallPuzzle();
  const ProgressResult result = RestoreProgress(path_, record);
  EXPECT_EQ(Status::Failed, result.status);
  EXPECT_EQ("Cannot open file \"" + path_ + ".old\". " + std::strerror(EISDIR), result.error);

  ASSERT_EQ(Status::Done, SaveProgress(path_, record, true).status);
  // It is still a directory under the new name, so it was moved there and not replaced by a fresh
  // file.
  EXPECT_TRUE(std::filesystem::is_directory(path_ + ".kept"));
  EXPECT_FALSE(Exists(path_ + ".old"));
  EXPECT_EQ(FormatProgress(record), ReadFile(path_));
}

}  // namespace
