// vorlix-make as a command-line tool: help and version on standard output,
// usage on standard error with status 2 for wrong arguments, status 1 for a
// command that fails; construct and letters on files; the files it reads and
// writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "maker/construct/word_list.h"
#include "maker/formats/puzzle_file.h"
#include "maker/record/binding.h"
#include "maker_fixture.h"

namespace {

struct Outcome {
  int status = -1;
  std::string output, errors;
};

Outcome RunMaker(const fixture::ScratchDir &dir, const std::string &operands) {
  const std::string command = std::string(VORLIX_MAKER_EXE) + " " + operands + " >" +
                              dir.File("out") + " 2>" + dir.File("err");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fixture::ReadFile(dir.File("out")),
          fixture::ReadFile(dir.File("err"))};
}

const std::string kQuestion =
    "Columns: 17\nAuthor: Thoreau, Walden\nQuotation:\n"
    "  I went to the woods because I wished to live deliberately,\n"
    "  to front only the essential facts of life.\nWords:\n";

TEST(MakerCommandLine, AnswersHelpVersionAndWrongArguments) {
  fixture::ScratchDir dir;
  fixture::WriteFile(dir.File("q.txt"), kQuestion);
  const struct {
    std::string operands;
    int status;
    const char *output;  // expected in standard output
    const char *errors;  // expected in standard error
  } cases[] = {
      {"--help", 0, "vorlix-make construct IN.txt OUT.txt\n      finds the answers", ""},
      {"help letters", 0, "vorlix-make letters PUZZLE.txt\n      counts the letters", ""},
      {"help construct", 0, "--seed N", ""},
      {"--version", 0, "vorlix-make 1.", ""},
      {"", 2, "", "usage:\n"},
      {"frobnicate x", 2, "", "vorlix-make: no command 'frobnicate'\nusage:\n"},
      {"help frobnicate", 2, "", "no command 'frobnicate'"},
      {"compile only-one", 2, "", "compile takes 2 files"},
      {"construct --seed x q.txt out.txt", 2, "", "--seed does not take 'x'"},
      {"construct --words", 2, "", "--words needs a value"},
      {"compile --seed 3 a b", 2, "", "are for construct"},
      {"compile missing.txt out.rec", 1, "", "missing.txt: cannot open"},
      {"construct --words missing.lst q.txt out.txt", 1, "", "missing.lst: cannot open"},
      {"html --player q.txt q.txt out.txt", 2, "", "--player is for studio"},
      {"studio --player", 2, "", "--player needs a value"},
      {"studio --player q.txt out.txt", 1, "", "q.txt: not a Windows program"},
      {"studio --player missing.txt out.txt", 1, "", "missing.txt: cannot open"},
      {"letters missing.txt", 2, "", "missing.txt: cannot open"},
      {"compile /proc/self/mem out.txt", 1, "", "/proc/self/mem: cannot read: Input/output error"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.operands);
    std::string operands = c.operands;
    for (const char *file : {"q.txt", "out.txt", "missing.txt", "missing.lst"}) {
      const auto at = operands.find(file);
      if (at != std::string::npos) operands.replace(at, std::string(file).size(), dir.File(file));
    }
    const Outcome outcome = RunMaker(dir, operands);
    EXPECT_EQ(outcome.status, c.status) << outcome.errors;
    EXPECT_NE(outcome.output.find(c.output), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.errors.find(c.errors), std::string::npos) << outcome.errors;
    EXPECT_EQ(c.status == 0 ? outcome.errors : outcome.output, "");
  }
}

TEST(MakerCommandLine, ConstructsFromAWordListAndCountsLetters) {
  fixture::ScratchDir dir;
  fixture::WriteFile(dir.File("q.txt"),
                     "Columns: 9\nAuthor: AE\nQuotation:\n  abcd efha\nWords:\n");
  fixture::WriteFile(dir.File("words.lst"), "abch;50\nEFDA;60\n#;x\n");
  Outcome outcome = RunMaker(dir, "construct --words " + dir.File("words.lst") + " " +
                                      dir.File("q.txt") + " " + dir.File("a.txt"));
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.errors.find("1 lines skipped, the first at line 3"), std::string::npos);
  EXPECT_EQ(fixture::ReadFile(dir.File("a.txt")),
            "Columns: 9\nAuthor: AE\nQuotation:\n  abcd efha\nWords:\n"
            "# Found by vorlix-make construct: write a clue after each '=' that has none.\n"
            "  ABCH =\n  EFDA =\n");
  outcome = RunMaker(dir, "letters " + dir.File("a.txt"));
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.output.find("left over: none"), std::string::npos) << outcome.output;
  outcome = RunMaker(dir, "letters " + dir.File("q.txt"));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.output.find("initials still unanswered: A (1), E (2)"), std::string::npos);
  // A text whose letters cannot be counted is an error, not an unfinished count.
  fixture::WriteFile(dir.File("bad.txt"), "Columns: 9\nQuotation:\n  abcd efha\nWords:\n");
  outcome = RunMaker(dir, "letters " + dir.File("bad.txt"));
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.errors.find("bad.txt: letters not counted"), std::string::npos)
      << outcome.errors;
  // A refusal names the input and changes no file.
  outcome = RunMaker(dir, "construct --avoid efda --words " + dir.File("words.lst") + " " +
                              dir.File("q.txt") + " " + dir.File("a.txt"));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.errors.find(dir.File("q.txt") +
                                ": no word of the list begins with E and fits the quotation's "
                                "letters (at least 4 letters); try a longer list or a lower "
                                "--min-length"),
            std::string::npos)
      << outcome.errors;
  // What to change, named by the options.
  outcome = RunMaker(dir, "construct --use begh --min-score 10 --words " + dir.File("words.lst") +
                              " " + dir.File("q.txt") + " " + dir.File("a.txt"));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(outcome.errors.find(": --use BEGH: no answer beginning with B is left for it; try "
                                "fewer --use words"),
            std::string::npos)
      << outcome.errors;
  EXPECT_NE(fixture::ReadFile(dir.File("a.txt")).find("ABCH"), std::string::npos);
}

namespace fs = std::filesystem;

// The operands with each file name (a word with a dot or a hyphen inside)
// put in the folder; options, commands and absolute paths stay.
std::string InFolder(const fixture::ScratchDir &dir, const std::string &operands) {
  std::string placed;
  std::istringstream words(operands);
  for (std::string word; words >> word;) {
    const bool file =
        word[0] != '-' && word[0] != '/' && word.find_first_of(".-") != std::string::npos;
    placed += " " + (file ? dir.File(word) : word);
  }
  return placed;
}

// Each input is measured before it is read, so a file far over its limit
// costs nothing; a device is read only up to the limit.
TEST(MakerCommandLine, RefusesAnInputOverItsLimitBeforeReadingIt) {
  fixture::ScratchDir dir;
  fixture::WriteFile(dir.File("q.txt"), kQuestion);
  fixture::WriteFile(dir.File("player.exe"), maker_test::SmallWindowsProgram());
  const struct {
    const char *file;
    std::uintmax_t size;
  } files[] = {{"2GB.txt", std::uintmax_t{2} << 30},
               {"source.txt", maker::MaxSourceSize},
               {"over-source.txt", maker::MaxSourceSize + 1},
               {"over-player.exe", maker::MaxPlayerSize + 1},
               {"over-list.lst", maker::MaxWordListSize + 1}};
  for (const auto &file : files) {
    fixture::WriteFile(dir.File(file.file), "");
    fs::resize_file(dir.File(file.file), file.size);
  }
  const auto over = [](std::size_t limit) {
    return " (over " + std::to_string(limit >> 20) + " MiB)\n";
  };
  const std::string puzzle = ": too large for a puzzle" + over(maker::MaxSourceSize);
  const std::string anyPuzzle =
      ": too large for a puzzle, a puzzle program or a page" + over(maker::MaxPlayerSize);
  const std::string player = ": too large for the player" + over(maker::MaxPlayerSize);
  const std::string list = ": too large for a word list" + over(maker::MaxWordListSize);
  const struct {
    std::string operands;
    std::string message;
  } cases[] = {
      {"compile 2GB.txt out.rec", "2GB.txt" + puzzle},
      {"compile over-source.txt out.rec", "over-source.txt" + puzzle},
      {"compile /dev/zero out.rec", "/dev/zero" + puzzle},
      {"letters 2GB.txt", "2GB.txt" + puzzle},
      {"construct 2GB.txt out.txt", "2GB.txt" + puzzle},
      {"dump 2GB.txt", "2GB.txt" + anyPuzzle},
      {"extract over-player.exe out.rec", "over-player.exe" + anyPuzzle},
      {"bind over-player.exe q.txt out.exe", "over-player.exe" + player},
      {"studio --player 2GB.txt out.rec", "2GB.txt" + player},
      {"construct --words over-list.lst q.txt out.txt", "over-list.lst" + list},
      {"construct --words /dev/zero q.txt out.txt", "/dev/zero" + list},
      // At the limit, the content decides.
      {"compile source.txt out.rec", "source.txt:"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.operands);
    const Outcome outcome = RunMaker(dir, InFolder(dir, c.operands));
    EXPECT_EQ(outcome.status, c.operands.rfind("letters", 0) == 0 ? 2 : 1);
    const std::string message = c.message.front() == '/' ? c.message : dir.File(c.message);
    EXPECT_EQ(outcome.errors.rfind(message, 0), 0u) << outcome.errors;
    const auto tooLarge = [](const std::string &text) {
      return text.find("too large") != std::string::npos;
    };
    EXPECT_EQ(tooLarge(outcome.errors), tooLarge(c.message)) << outcome.errors;
    EXPECT_FALSE(fs::exists(dir.File("out.rec")));
    EXPECT_FALSE(fs::exists(dir.File("out.txt")));
  }
}

// However the output is named, it is refused when it is one of the files
// read, the options' files included, and that file is left as it was.
TEST(MakerCommandLine, NeverWritesOverAFileItReads) {
  fixture::ScratchDir dir;
  fs::create_directories(dir.File("sub"));
  const std::string player = maker_test::SmallWindowsProgram();
  const struct {
    const char *operands;
    const char *input;  // the file that must stay as it was
  } cases[] = {
      {"construct q.txt words.lst --words words.lst", "words.lst"},
      {"construct q.txt sub/../words.lst --words words.lst", "words.lst"},
      {"construct q.txt words-link --words words.lst", "words.lst"},
      {"construct q.txt words-hard --words words.lst", "words.lst"},
      {"construct q.txt q-hard --words words.lst", "q.txt"},
      {"compile q.txt ./q-link", "q.txt"},
      {"studio --player player.exe player-hard", "player.exe"},
      {"bind player.exe q.txt sub/../player.exe", "player.exe"},
      {"export q.txt q-link --format ipuz", "q.txt"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.operands);
    for (const char *name : {"words-link", "words-hard", "q-link", "q-hard", "player-hard"})
      fs::remove(dir.File(name));
    fixture::WriteFile(dir.File("q.txt"), kQuestion);
    fixture::WriteFile(dir.File("words.lst"), "abch;50\nEFDA;60\n");
    fixture::WriteFile(dir.File("player.exe"), player);
    fs::create_symlink("words.lst", dir.File("words-link"));
    fs::create_hard_link(dir.File("words.lst"), dir.File("words-hard"));
    fs::create_symlink(dir.File("q.txt"), dir.File("q-link"));
    fs::create_hard_link(dir.File("q.txt"), dir.File("q-hard"));
    fs::create_hard_link(dir.File("player.exe"), dir.File("player-hard"));
    const Outcome outcome = RunMaker(dir, InFolder(dir, c.operands));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find(": is also the input"), std::string::npos) << outcome.errors;
    EXPECT_EQ(fixture::ReadFile(dir.File("words.lst")), "abch;50\nEFDA;60\n");
    EXPECT_EQ(fixture::ReadFile(dir.File("q.txt")), kQuestion);
    EXPECT_EQ(fixture::ReadFile(dir.File("player.exe")), player);
    EXPECT_TRUE(fs::is_symlink(dir.File("q-link")));
  }
}

std::vector<std::string> FolderContents(const fixture::ScratchDir &dir, const std::string &name) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(dir.File(name)))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A link is written through, a read-only file kept, an output keeps its
// permissions, and no run leaves a file of its own behind, even where the
// write fails halfway.
TEST(MakerCommandLine, WritesOutputsAsOtherToolsDo) {
  fixture::ScratchDir dir;
  fs::create_directories(dir.File("outputs"));
  fixture::WriteFile(dir.File("puzzle.txt"), maker_test::kFixture);
  const std::string compile = "compile " + dir.File("puzzle.txt") + " ";

  fixture::WriteFile(dir.File("outputs/target.rec"), "earlier");
  fs::create_symlink("target.rec", dir.File("outputs/link.rec"));
  Outcome outcome = RunMaker(dir, compile + dir.File("outputs/link.rec"));
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_TRUE(fs::is_symlink(dir.File("outputs/link.rec")));
  EXPECT_EQ(fixture::ReadFile(dir.File("outputs/target.rec")).size(),
            static_cast<std::size_t>(PuzzleRecordSize));

  // A link to nothing yet makes the file it names.
  fs::create_symlink("made.rec", dir.File("outputs/ahead.rec"));
  outcome = RunMaker(dir, compile + dir.File("outputs/ahead.rec"));
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_TRUE(fs::is_symlink(dir.File("outputs/ahead.rec")));
  EXPECT_TRUE(fs::is_regular_file(dir.File("outputs/made.rec")));

  fixture::WriteFile(dir.File("outputs/kept.rec"), "earlier");
  fs::permissions(dir.File("outputs/kept.rec"), fs::perms::owner_read | fs::perms::group_read);
  outcome = RunMaker(dir, compile + dir.File("outputs/kept.rec"));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, dir.File("outputs/kept.rec") + ": is read-only\n");
  EXPECT_EQ(fixture::ReadFile(dir.File("outputs/kept.rec")), "earlier");

  fixture::WriteFile(dir.File("outputs/private.rec"), "earlier");
  const fs::perms privately = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(dir.File("outputs/private.rec"), privately);
  ASSERT_EQ(RunMaker(dir, compile + dir.File("outputs/private.rec")).status, 0);
  EXPECT_EQ(fs::status(dir.File("outputs/private.rec")).permissions(), privately);

  // A file size limit makes the write fail halfway through the record.
  fixture::WriteFile(dir.File("outputs/whole.rec"), "earlier");
  const std::string limited = "sh -c 'ulimit -f 4; exec \"$0\" \"$@\"' " +
                              std::string(VORLIX_MAKER_EXE) + " " + compile +
                              dir.File("outputs/whole.rec") + " 2>" + dir.File("limited.err");
  EXPECT_NE(std::system(limited.c_str()), 0);
  EXPECT_NE(fixture::ReadFile(dir.File("limited.err")).find("whole.rec: cannot write"),
            std::string::npos)
      << fixture::ReadFile(dir.File("limited.err"));
  EXPECT_EQ(fixture::ReadFile(dir.File("outputs/whole.rec")), "earlier");

  fs::create_directories(dir.File("outputs/folder.rec"));
  outcome = RunMaker(dir, compile + dir.File("outputs/folder.rec"));
  EXPECT_EQ(outcome.errors, dir.File("outputs/folder.rec") + ": is a folder\n");

  EXPECT_EQ(FolderContents(dir, "outputs"),
            (std::vector<std::string>{"ahead.rec", "folder.rec", "kept.rec", "link.rec", "made.rec",
                                      "private.rec", "target.rec", "whole.rec"}));
}

// A write ended by a signal halfway, here as the bytes are sent to the disk,
// leaves the output as it was and no file behind.
TEST(MakerCommandLine, AWriteEndedByASignalLeavesNothingBehind) {
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "strace cannot trace here";
  fixture::ScratchDir dir;
  fs::create_directories(dir.File("outputs"));
  fixture::WriteFile(dir.File("puzzle.txt"), maker_test::kFixture);
  for (const std::string signal : {"SIGTERM", "SIGINT", "SIGHUP"}) {
    SCOPED_TRACE(signal);
    fixture::WriteFile(dir.File("outputs/game.rec"), "earlier");
    const std::string command =
        "strace -o /dev/null -e trace=fsync -e inject=fsync:signal=" + signal + " " +
        VORLIX_MAKER_EXE + " compile " + dir.File("puzzle.txt") + " " +
        dir.File("outputs/game.rec");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(fixture::ReadFile(dir.File("outputs/game.rec")), "earlier");
    EXPECT_EQ(FolderContents(dir, "outputs"), std::vector<std::string>{"game.rec"});
  }
}

// A pipe takes the output as it comes, and stays a pipe.
TEST(MakerCommandLine, WritesIntoAPipe) {
  fixture::ScratchDir dir;
  fixture::WriteFile(dir.File("puzzle.txt"), maker_test::kFixture);
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  const std::string command = "cat " + dir.File("pipe") + " >" + dir.File("got") + " & " +
                              VORLIX_MAKER_EXE + " compile " + dir.File("puzzle.txt") + " " +
                              dir.File("pipe") + "; status=$?; wait; exit $status";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(fixture::ReadFile(dir.File("got")).size(), static_cast<std::size_t>(PuzzleRecordSize));
  struct stat status {};
  ASSERT_EQ(stat(dir.File("pipe").c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  // Standard output by its name, a link to a pipe that no path names.
  const std::string piped = std::string(VORLIX_MAKER_EXE) + " compile " + dir.File("puzzle.txt") +
                            " /dev/stdout | cat >" + dir.File("piped");
  EXPECT_EQ(std::system(piped.c_str()), 0);
  EXPECT_EQ(fixture::ReadFile(dir.File("piped")), fixture::ReadFile(dir.File("got")));
}

}  // namespace
