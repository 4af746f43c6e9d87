// Compiled records: the letter assignment, the dump round trip, binding to
// the player and the command line around them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "maker/model/dump.h"
#include "maker/model/text_parser.h"
#include "maker/record/binding.h"
#include "maker_fixture.h"
#include "puzzle/validate.h"

namespace {

using maker_test::CompileOrDie;
using maker_test::kFixture;

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void WriteFile(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string SampleText() { return ReadFile(VORLIX_SOURCE_DIR "/samples/sample.txt"); }

bool SameBytes(const TPuzzleRecord &a, const TPuzzleRecord &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string WordAt(const TPuzzleRecord &record, int word) {
  std::string letters;
  for (int position = 1; position <= MaxWordLength; ++position) {
    int col = 0;
    int row = 0;
    GetWordCell(record, WordKey(position, word), col, row);
    if (col == 0) break;
    letters += static_cast<char>(record.SolutionAt(col, row));
  }
  return letters;
}

TEST(MakerAssignment, PutsEveryLetterOnASquareOfThatLetter) {
  for (const std::string &text : {kFixture, SampleText()}) {
    const TPuzzleRecord record = CompileOrDie(text);
    EXPECT_EQ(ValidateRecord(record), std::nullopt);
    maker::Diagnostics unused;
    const maker::PuzzleSource source = maker::ParsePuzzleText(text, unused);
    ASSERT_EQ(CountWords(record), static_cast<int>(source.words.size()));
    for (std::size_t i = 0; i < source.words.size(); ++i)
      EXPECT_EQ(WordAt(record, static_cast<int>(i) + 1), source.words[i].answer);
  }
}

TEST(MakerAssignment, IsDeterministicAndIgnoresCommentsAndClues) {
  const TPuzzleRecord first = CompileOrDie(kFixture);
  EXPECT_TRUE(SameBytes(first, CompileOrDie(kFixture)));
  std::string edited = "# another comment\n" + kFixture;
  edited.replace(edited.find("Short names"), 11, "Brief names");
  const TPuzzleRecord second = CompileOrDie(edited);
  EXPECT_EQ(std::memcmp(first.CellWord, second.CellWord, sizeof first.CellWord), 0);
  EXPECT_EQ(std::memcmp(first.WordCell, second.WordCell, sizeof first.WordCell), 0);
}

TEST(MakerAssignment, KeepsWrittenSquares) {
  std::string text = kFixture;
  text.replace(text.find("Short names"), 11, "Short names @ 1,3 3,3 4,1");
  text.replace(text.find("Cul-de-sac"), 10, "Cul-de-sac @ 2,1 1,1 3,2 4,2 2,2 2,3 1,2");
  const TPuzzleRecord record = CompileOrDie(text);
  EXPECT_EQ(record.WordCellOf(WordKey(1, 1)), SquareCode(1, 3));
  EXPECT_EQ(record.WordCellOf(WordKey(3, 1)), SquareCode(4, 1));
  EXPECT_EQ(record.WordCellOf(WordKey(7, 2)), SquareCode(1, 2));
  EXPECT_EQ(record.CellWordAt(2, 1), WordKey(1, 2));
}

TEST(MakerDump, CompilesBackToTheSameBytes) {
  for (const std::string &text : {kFixture, SampleText()}) {
    const TPuzzleRecord record = CompileOrDie(text);
    EXPECT_TRUE(SameBytes(record, CompileOrDie(maker::DumpPuzzleText(record))));
    EXPECT_TRUE(maker::DumpRoundTrips(record));
  }
}

TEST(MakerDump, NoticesWhatTheTextCannotSay) {
  TPuzzleRecord record = CompileOrDie(kFixture);
  record.EntryAt(1, 1) = 'E';
  EXPECT_FALSE(maker::DumpRoundTrips(record));
  record = CompileOrDie(kFixture);
  record.Clue[0][20] = 'x';  // a leftover after the clue's 11 characters
  EXPECT_FALSE(maker::DumpRoundTrips(record));
}

// The record holds the system's single-byte texts; the text they come back
// in is the one authors write.
TEST(MakerDump, WritesAccentedTextsBackAsTheyWereWritten) {
  std::string text = kFixture;
  text.replace(text.find("Cul-de-sac"), 10, "Impasse, à la française");
  const TPuzzleRecord record = CompileOrDie(text);
  EXPECT_EQ(record.ClueText(2),
            "Impasse, \xE0 la fran\xE7"
            "aise");
  const std::string dumped = maker::DumpPuzzleText(record);
  EXPECT_NE(dumped.find("= Impasse, à la française @"), std::string::npos) << dumped;
  EXPECT_TRUE(maker::DumpRoundTrips(record));
}

// A line end inside a clue must not start a line of its own in the text.
TEST(MakerDump, KeepsEveryTextOnItsOwnLine) {
  TPuzzleRecord record = CompileOrDie(kFixture);
  const std::string clue = "One\nAuthor: Somebody else";
  record.Clue[0][0] = static_cast<std::uint8_t>(clue.size());
  std::memcpy(&record.Clue[0][1], clue.data(), clue.size());
  const std::string text = maker::DumpPuzzleText(record);
  EXPECT_EQ(text.find("\nAuthor: Somebody"), std::string::npos) << text;
  EXPECT_NE(text.find("One?Author: Somebody else"), std::string::npos) << text;
  EXPECT_FALSE(maker::DumpRoundTrips(record));
}

TEST(MakerBinding, PadsASmallPlayerToTheMinimumFileSize) {
  const std::string player(1000, 'p');
  const TPuzzleRecord record = CompileOrDie(kFixture);
  const std::string program = maker::BindPuzzle(player, record);
  ASSERT_EQ(program.size(), static_cast<std::size_t>(MinPlayerFileSize));
  EXPECT_EQ(program.substr(0, 1000), player);
  const std::size_t padding = MinPlayerFileSize - PuzzleRecordSize - 1000;
  EXPECT_EQ(program.substr(1000, padding), std::string(padding, '\0'));
  EXPECT_EQ(program.substr(MinPlayerFileSize - PuzzleRecordSize), maker::RecordBytes(record));
}

TEST(MakerBinding, AppendsToALargePlayerWithoutPadding) {
  const std::string player(MinPlayerFileSize, 'p');
  const TPuzzleRecord record = CompileOrDie(kFixture);
  const std::string program = maker::BindPuzzle(player, record);
  EXPECT_EQ(program, player + maker::RecordBytes(record));
  const auto extracted = maker::ExtractRecord(program);
  ASSERT_TRUE(extracted);
  EXPECT_TRUE(SameBytes(*extracted, record));
}

TEST(MakerBinding, ExtractsFromTheSmallestProgramOnly) {
  const TPuzzleRecord record = CompileOrDie(kFixture);
  const std::string program = maker::BindPuzzle("", record);
  const auto extracted = maker::ExtractRecord(program);
  ASSERT_TRUE(extracted);
  EXPECT_TRUE(SameBytes(*extracted, record));
  EXPECT_FALSE(maker::ExtractRecord(program.substr(1)));
}

// A player is refused unless it is a whole Windows program: what makes one,
// and a file cut short, are both in its headers.
TEST(MakerBinding, TakesOnlyAWholeWindowsProgramAsThePlayer) {
  const std::string program = maker_test::SmallWindowsProgram();
  // One section, whose bytes lie from 0x200 to 0x400.
  std::string sectioned = program;
  sectioned[0x40 + 6] = 1;
  sectioned += std::string(40, '\0');
  sectioned[0x40 + 24 + 17] = 0x02;  // its size: 0x200
  sectioned[0x40 + 24 + 21] = 0x02;  // where it starts: 0x200
  std::string library = program;
  library[0x40 + 23] = 0x20;
  std::string pointerPastTheEnd = program;
  pointerPastTheEnd[0x3D] = 0x10;
  const struct {
    const char *name;
    std::string player;
    const char *fault;  // the start of the message; empty: a player
  } cases[] = {
      {"the least program", program, ""},
      {"a program whole with its section", sectioned + std::string(0x400 - sectioned.size(), 'x'),
       ""},
      {"nothing", "", "not a Windows program (it does not begin with \"MZ\")"},
      {"\"MZ\" alone", "MZ", "not a Windows program (its \"MZ\" leads to no PE header)"},
      {"a DOS program", "MZ" + std::string(700000, '\0'),
       "not a Windows program (its \"MZ\" leads"},
      {"a header pointer past the end", pointerPastTheEnd,
       "not a Windows program (its \"MZ\" leads"},
      {"a library", library, "not a Windows program (a library or an object file)"},
      {"a section table cut off", sectioned.substr(0, sectioned.size() - 1),
       "a Windows program cut short: its headers take 128 bytes of 127"},
      {"a section cut off", sectioned + std::string(0x3FF - sectioned.size(), 'x'),
       "a Windows program cut short: its sections take 1024 bytes of 1023"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto fault = maker::PlayerFault(c.player);
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, std::nullopt) << *fault;
    } else {
      ASSERT_TRUE(fault);
      EXPECT_EQ(fault->rfind(c.fault, 0), 0u) << *fault;
    }
  }
}

// Each test works in a folder of its own: ctest may run them side by side.
class MakerCommand : public testing::Test {
 protected:
  void SetUp() override {
    const auto *test = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("vorlix_maker_" + std::to_string(::getpid()) + "_" + test->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string &name) const { return (folder_ / name).string(); }

  // Runs vorlix-make; its standard output lands in output_, its errors in errors_.
  int Run(const std::string &operands) {
    const std::string command = std::string(VORLIX_MAKER_EXE) + " " + operands + " 2>" +
                                Path("stderr.txt") + " >" + Path("stdout.txt");
    const int status = std::system(command.c_str());
    errors_ = ReadFile(Path("stderr.txt"));
    output_ = ReadFile(Path("stdout.txt"));
    return status;
  }

  std::filesystem::path folder_;
  std::string errors_;
  std::string output_;
};

TEST_F(MakerCommand, CompilesBindsExtractsAndDumps) {
  WriteFile(Path("puzzle.txt"), kFixture);
  WriteFile(Path("player.exe"), maker_test::SmallWindowsProgram());
  ASSERT_EQ(Run("compile " + Path("puzzle.txt") + " " + Path("puzzle.rec")), 0) << errors_;
  const std::string record = ReadFile(Path("puzzle.rec"));
  EXPECT_EQ(record.size(), static_cast<std::size_t>(PuzzleRecordSize));
  for (const std::string input : {"puzzle.txt", "puzzle.rec"}) {
    ASSERT_EQ(Run("bind " + Path("player.exe") + " " + Path(input) + " " + Path("game.exe")), 0)
        << errors_;
    EXPECT_EQ(ReadFile(Path("game.exe")).size(), static_cast<std::size_t>(MinPlayerFileSize));
    ASSERT_EQ(Run("extract " + Path("game.exe") + " " + Path("back.rec")), 0) << errors_;
    EXPECT_EQ(ReadFile(Path("back.rec")), record);
  }
  ASSERT_EQ(Run("validate " + Path("game.exe")), 0) << errors_;
  EXPECT_EQ(output_, "OK\n");
  ASSERT_EQ(Run("dump " + Path("game.exe")), 0) << errors_;
  EXPECT_EQ(output_, maker::DumpPuzzleText(CompileOrDie(kFixture)));
}

TEST_F(MakerCommand, ReportsFileAndLineAndFails) {
  WriteFile(Path("bad.txt"), kFixture + "  XYZZY = Magic word\n");
  EXPECT_NE(Run("compile " + Path("bad.txt") + " " + Path("bad.rec")), 0);
  EXPECT_NE(errors_.find(Path("bad.txt") + ":9: more words than"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find(Path("bad.txt") + ":6: letters in the answers beyond"), std::string::npos)
      << errors_;
}

TEST_F(MakerCommand, RefusesToExtractFromTooSmallAFile) {
  WriteFile(Path("small.exe"), std::string(MinPlayerFileSize - 1, 'p'));
  EXPECT_NE(Run("extract " + Path("small.exe") + " " + Path("small.rec")), 0);
  EXPECT_NE(errors_.find("689999 bytes"), std::string::npos) << errors_;
}

// Bad operands are refused with a message naming the file, and no file the
// command would have written changes.
TEST_F(MakerCommand, RefusesBadOperandsWithoutHarm) {
  struct Case {
    const char *name;
    const char *operands;
    const char *message;
  };
  const Case cases[] = {
      {"a folder as the player", "bind folder puzzle.txt out.exe", "folder: is a folder"},
      {"a player that is no Windows program", "bind notes.txt puzzle.txt out.exe",
       "notes.txt: not a Windows program"},
      {"a player of \"MZ\" alone", "bind mz.exe puzzle.txt out.exe",
       "mz.exe: not a Windows program (its \"MZ\" leads to no PE header)"},
      {"a binary file as the puzzle text", "bind player.exe binary.dat out.exe",
       "binary.dat: neither a puzzle text"},
      {"the text as its own output", "compile puzzle.txt puzzle.txt",
       "puzzle.txt: is also the input"},
      {"the puzzle program as its own output", "extract game.exe game.exe",
       "game.exe: is also the input"},
      {"a program whose record is damaged", "extract zeros.exe out.exe", "0 columns"},
      {"a folder as the output", "compile puzzle.txt folder", "folder: is a folder"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(Path("folder"));
    WriteFile(Path("folder/inside.txt"), "kept");
    WriteFile(Path("puzzle.txt"), kFixture);
    WriteFile(Path("player.exe"), maker_test::SmallWindowsProgram());
    WriteFile(Path("notes.txt"), "a shopping list");
    WriteFile(Path("mz.exe"), "MZ");
    WriteFile(Path("binary.dat"), std::string("MY\0DATA", 7));
    WriteFile(Path("zeros.exe"), std::string(MinPlayerFileSize, '\0'));
    WriteFile(Path("out.exe"), "earlier output");
    // Named as the new output's file before it takes the old one's place.
    WriteFile(Path("out.exe.tmp"), "the user's own");
    ASSERT_EQ(Run("compile " + Path("puzzle.txt") + " " + Path("game.rec")), 0) << errors_;
    ASSERT_EQ(Run("bind " + Path("player.exe") + " " + Path("game.rec") + " " + Path("game.exe")),
              0)
        << errors_;
    const std::string game = ReadFile(Path("game.exe"));

    std::istringstream words(c.operands);
    std::string operands;
    for (std::string word; words >> word;)
      operands +=
          word == "bind" || word == "compile" || word == "extract" ? word : " " + Path(word);
    EXPECT_NE(Run(operands), 0);
    EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    EXPECT_EQ(ReadFile(Path("puzzle.txt")), kFixture);
    EXPECT_EQ(ReadFile(Path("game.exe")), game);
    EXPECT_EQ(ReadFile(Path("out.exe")), "earlier output");
    EXPECT_EQ(ReadFile(Path("out.exe.tmp")), "the user's own");
    EXPECT_EQ(ReadFile(Path("folder/inside.txt")), "kept");
  }
}

// The file a new output is first written to never takes the name of one
// already there, not even of an input.
TEST_F(MakerCommand, WritesBesideTheOutputWithoutTouchingOtherFiles) {
  WriteFile(Path("puzzle.txt"), kFixture);
  WriteFile(Path("game.rec.tmp"), kFixture);
  ASSERT_EQ(Run("compile " + Path("game.rec.tmp") + " " + Path("game.rec")), 0) << errors_;
  EXPECT_EQ(ReadFile(Path("game.rec.tmp")), kFixture);
  EXPECT_EQ(ReadFile(Path("game.rec")).size(), static_cast<std::size_t>(PuzzleRecordSize));
  EXPECT_FALSE(std::filesystem::exists(Path("game.rec.tmp2")));
}

TEST_F(MakerCommand, AFullStandardOutputIsAFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const TPuzzleRecord record = CompileOrDie(kFixture);
  WriteFile(Path("game.rec"), maker::RecordBytes(record));
  for (const std::string command : {"dump", "validate"}) {
    SCOPED_TRACE(command);
    const std::string line = std::string(VORLIX_MAKER_EXE) + " " + command + " " +
                             Path("game.rec") + " >/dev/full 2>" + Path("stderr.txt");
    EXPECT_NE(std::system(line.c_str()), 0);
    EXPECT_NE(ReadFile(Path("stderr.txt")).find("standard output: cannot write"),
              std::string::npos);
  }
}

TEST_F(MakerCommand, ValidateNamesTheFault) {
  TPuzzleRecord record = CompileOrDie(kFixture);
  record.Cols = 40;
  WriteFile(Path("broken.rec"), maker::RecordBytes(record));
  EXPECT_NE(Run("validate " + Path("broken.rec")), 0);
  EXPECT_NE(errors_.find("40 columns"), std::string::npos) << errors_;
}

std::string Acrostic(const std::string &name) {
  return VORLIX_SOURCE_DIR "/tests/native/acrostics/" + name;
}

TEST_F(MakerCommand, TakesAcrosticsOfOtherToolsAndExportsIpuz) {
  WriteFile(Path("player.exe"), maker_test::SmallWindowsProgram());
  ASSERT_EQ(Run("compile " + Acrostic("ed.apz") + " " + Path("ed.rec")), 0) << errors_;
  const std::string record = ReadFile(Path("ed.rec"));
  ASSERT_EQ(Run("bind " + Path("player.exe") + " " + Acrostic("ed.ipuz") + " " + Path("ed.exe")), 0)
      << errors_;
  EXPECT_EQ(ReadFile(Path("ed.exe")).substr(MinPlayerFileSize - PuzzleRecordSize), record);
  ASSERT_EQ(Run("export " + Path("ed.exe") + " " + Path("ed.ipuz")), 0) << errors_;
  EXPECT_EQ(errors_, "");
  ASSERT_EQ(Run("compile " + Path("ed.ipuz") + " " + Path("back.rec")), 0) << errors_;
  EXPECT_EQ(ReadFile(Path("back.rec")), record);
  // The width asked for goes before or after the operands.
  ASSERT_EQ(Run("dump --columns 5 " + Acrostic("ed.json")), 0) << errors_;
  maker::PuzzleDetails details;
  details.copyright = "2023 Vorlix tests";
  details.quotation = "ED'S DEAD-END.";
  details.completion = "Ed’s dead-end. — Ed";
  EXPECT_EQ(output_, maker::DumpPuzzleText(*maker::RecordOfFile(record), details));
  ASSERT_EQ(Run("compile " + Acrostic("ed.json") + " " + Path("json.rec") + " --columns 5"), 0)
      << errors_;
  EXPECT_EQ(ReadFile(Path("json.rec")), record);
}

// The output's extension picks the format, --format overrides it, and a
// name export writes no format of is refused before anything is written.
TEST_F(MakerCommand, ExportPicksTheFormatByTheExtensionOrFormat) {
  const struct {
    const char *operands;
    const char *start;  // of the file written
  } cases[] = {
      {"out.ipuz", "{"},
      {"out.APZ", "<?xml"},
      {"out.jpz", "<?xml"},
      {"--format apz out.ipuz", "<?xml"},
      {"out.txt --format ipuz", "{"},
  };
  for (const auto &c : cases) {
    std::istringstream words(c.operands);
    std::string operands, file;
    for (std::string word; words >> word;) {
      if (word.rfind("out.", 0) == 0) file = word, word = Path(word);
      operands += " " + word;
    }
    ASSERT_EQ(Run("export " + Acrostic("ed.apz") + operands), 0) << c.operands << errors_;
    EXPECT_EQ(ReadFile(Path(file)).rfind(c.start, 0), 0u) << c.operands;
    std::filesystem::remove(Path(file));
  }
  for (const std::string &refused :
       {Path("out.txt"), Path("out"), "--format pdf " + Path("x.ipuz")}) {
    EXPECT_NE(Run("export " + Acrostic("ed.apz") + " " + refused), 0) << refused;
    EXPECT_NE(errors_.find("ipuz"), std::string::npos) << errors_;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
  EXPECT_FALSE(std::filesystem::exists(Path("out")));
  EXPECT_FALSE(std::filesystem::exists(Path("x.ipuz")));
}

TEST_F(MakerCommand, ShortensLongCluesOnlyWhenAskedAndSaysWhich) {
  std::string text = kFixture;
  const auto clue = text.find("= ") + 2;
  text.insert(clue, std::string(80, 'x') + " ");
  WriteFile(Path("long.txt"), text);
  EXPECT_NE(Run("compile " + Path("long.txt") + " " + Path("long.rec")), 0);
  EXPECT_NE(errors_.find(Path("long.txt") + ":"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find("characters; at most 80 fit (--shorten-clues cuts a clue to fit)"),
            std::string::npos)
      << errors_;
  ASSERT_EQ(Run("compile --shorten-clues " + Path("long.txt") + " " + Path("long.rec")), 0)
      << errors_;
  EXPECT_NE(errors_.find("; shortened to the 80 that fit"), std::string::npos) << errors_;
  WriteFile(Path("player.exe"), maker_test::SmallWindowsProgram());
  ASSERT_EQ(Run("bind " + Path("player.exe") + " " + Path("long.txt") + " " + Path("long.exe") +
                " --shorten-clues"),
            0)
      << errors_;
  EXPECT_EQ(ReadFile(Path("long.exe")).substr(MinPlayerFileSize - PuzzleRecordSize),
            ReadFile(Path("long.rec")));
}

TEST_F(MakerCommand, NamesTheFileAndTheClueOfAnImportFault) {
  std::string apz = ReadFile(Acrostic("ed.apz"));
  apz.replace(apz.find("5 10 3"), 6, "5 10 4");
  WriteFile(Path("bad.apz"), apz);
  EXPECT_NE(Run("compile " + Path("bad.apz") + " " + Path("bad.rec")), 0);
  EXPECT_NE(errors_.find(Path("bad.apz") + ": clue A: square 4 (1,2) holds 'D'"), std::string::npos)
      << errors_;
  WriteFile(Path("broken.jpz"), "<rectangular-puzzle>");
  EXPECT_NE(Run("dump " + Path("broken.jpz")), 0);
  EXPECT_NE(errors_.find(Path("broken.jpz") + ": not well-formed XML at line 1"), std::string::npos)
      << errors_;
  EXPECT_FALSE(std::filesystem::exists(Path("bad.rec")));
  for (const std::string wrong : {"--columns 0", "--columns 32", "--columns x", "--columns"}) {
    EXPECT_EQ(Run("dump " + Acrostic("ed.json") + " " + wrong), 2 << 8) << wrong;
  }
}

}  // namespace
