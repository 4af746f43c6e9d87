// The progress file survives a crash at any instant of a save: a program
// that saves over and over is killed at random instants, and after every
// kill the progress file is there and whole, holding the letters of the
// last save that returned or of the save that was cut.
//
//   vorlix_crash_tests SAVE-LOOP-PROGRAM [--kills=N] [gtest flags]
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "tests/crash/generations.h"
#include "tests/crash/kill_while_saving.h"

namespace crash {
namespace {

std::string saveLoop;
int kills = 40;

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The last generation the loop reported saved, or `before` if none.
long long LastReported(const std::string &output, long long before, std::string &other) {
  std::istringstream lines(output);
  long long last = before;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // Windows' text mode
    if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) {
      other += line + "\n";
      continue;
    }
    last = std::max(last, std::stoll(line));
  }
  return last;
}

std::vector<std::string> FilesIn(const std::filesystem::path &folder) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class CrashTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("vorlix-crash-" + std::to_string(std::random_device()()));
  const std::string path_ = (folder_ / "PUZZLE.ANTZS").string();
};

// How long one save takes here: a disk that syncs slowly, or Wine under
// emulation, makes it many times longer. A loop left to save for a while
// says how many it managed.
std::chrono::microseconds SaveTime(const std::string &path, long long &known) {
  constexpr std::chrono::microseconds Watched(300000);
  const TKilledRun run = KillWhileSaving(saveLoop, path, Watched);
  std::string errors;
  const long long last = LastReported(run.Output, known, errors);
  EXPECT_TRUE(run.Saving && errors.empty()) << run.Output;
  const long long saves = std::max(1LL, last - known - 1);
  known = GenerationOf([&] {
    TPuzzleRecord record = Generation(0);
    RestoreProgress(path, record);
    return record;
  }());
  return Watched / saves;
}

TEST_F(CrashTest, EveryKillLeavesTheProgressFileWholeBeforeOrAfterTheCutSave) {
  long long known = 0;  // the generation in the file before a run
  const std::chrono::microseconds saveTime = SaveTime(path_, known);
  ASSERT_FALSE(HasFailure());
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  // Kills fall anywhere in the two saves after the first.
  std::uniform_int_distribution<long long> delays(0, 2 * saveTime.count());
  int before = 0, after = 0, temporaryLeft = 0;
  for (int kill = 1; kill <= kills; ++kill) {
    const long long delay = delays(random);
    SCOPED_TRACE("kill " + std::to_string(kill) + " of " + std::to_string(kills) + ", " +
                 std::to_string(delay) + " us after the first save; seed " + std::to_string(seed));
    const TKilledRun run = KillWhileSaving(saveLoop, path_, std::chrono::microseconds(delay));
    std::string errors;
    const long long last = LastReported(run.Output, known, errors);
    ASSERT_TRUE(run.Saving && errors.empty()) << run.Output;

    const std::string text = ReadFile(path_);
    if (text == GenerationText(last)) {
      ++before;
      known = last;
    } else if (text == GenerationText(last + 1)) {
      ++after;
      known = last + 1;
    } else {
      FAIL() << "the progress file holds neither generation " << last << " nor " << last + 1
             << ":\n"
             << (std::filesystem::exists(path_) ? text.substr(0, 40) : "(no file)");
    }
    // Nothing was set aside, and a temporary file is all a cut save leaves.
    std::vector<std::string> names = FilesIn(folder_);
    if (names.size() == 2 && names[1] == "PUZZLE.ANTZS.tmp") {
      ++temporaryLeft;
      names.pop_back();
    }
    ASSERT_EQ(std::vector<std::string>{"PUZZLE.ANTZS"}, names);
  }
  std::printf(
      "%d kills, one save taking %lld us: %d found the last save's letters, %d the "
      "cut save's; %d left a temporary file\n",
      kills, static_cast<long long>(saveTime.count()), before, after, temporaryLeft);
}

}  // namespace
}  // namespace crash

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int arg = 1; arg < argc; ++arg) {
    const std::string text = argv[arg];
    if (text.rfind("--kills=", 0) == 0)
      crash::kills = std::atoi(text.c_str() + 8);
    else
      crash::saveLoop = text;
  }
#ifdef _WIN32
  // Named from the Unix side, as ctest and the test command do under Wine.
  const bool unixPath = !crash::saveLoop.empty() && crash::saveLoop[0] == '/';
  std::replace(crash::saveLoop.begin(), crash::saveLoop.end(), '/', '\\');
  if (unixPath) crash::saveLoop = "Z:" + crash::saveLoop;
#endif
  if (crash::saveLoop.empty() || crash::kills < 1) {
    std::fprintf(stderr, "usage: vorlix_crash_tests SAVE-LOOP-PROGRAM [--kills=N]\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
