// vorlix-make as a command-line tool: help and version on standard output,
// usage on standard error with status 2 for wrong arguments, status 1 for a
// command that fails; construct and letters on files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "fixture.h"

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

}  // namespace
