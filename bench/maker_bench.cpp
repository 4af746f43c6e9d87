// The puzzle-making tool on the largest puzzle a record holds, and the sizes
// of what it makes: a portable program, built natively with optimisation.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "maker/binding.h"
#include "maker/compiler.h"
#include "maker/dump.h"
#include "puzzle/record.h"
#include "tests/common/puzzles.h"

namespace {

constexpr int WarmUps = 5;
constexpr int MinRuns = 20;
constexpr int MaxRuns = 1000;
constexpr double BudgetMs = 3000;
constexpr long LargestPlayerSize = MinPlayerFileSize - PuzzleRecordSize;
// The figure to quote comes from an optimised build (scripts/bench.sh makes
// one); the sanitized test build only shows that the bench still works.
#ifdef __OPTIMIZE__
constexpr const char *BuildKind = "optimised";
#else
constexpr const char *BuildKind = "unoptimised build";
#endif

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// 31 x 21 letters and 30 words with no square written after them: the
// maker places every one of the 651 letters itself, its longest job.
std::string LargestPuzzleText() {
  std::string text = maker::DumpPuzzleText(fixture::FullPuzzle(MaxCols, MaxRows, MaxWords));
  std::string withoutSquares;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    const size_t at = line.rfind(" @ ");
    if (at != std::string::npos) line.erase(at);
    withoutSquares += line + "\n";
    start = end + 1;
  }
  return withoutSquares;
}

double ElapsedMs(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

void CompileFigure() {
  const std::string figure = "vorlix-make compiling a 31 x 21 puzzle of 30 words";
  const std::string goal = "< 100 ms";
  const std::string text = LargestPuzzleText();
  const maker::CompileResult first = maker::CompilePuzzleText(text);
  if (!first.record || first.record->Rows != MaxRows || CountWords(*first.record) != MaxWords) {
    const std::string why =
        first.diagnostics.empty() ? "not the largest puzzle" : first.diagnostics.front().message;
    bench::PrintMissing(figure, "the text did not compile: " + why, goal);
    return;
  }
  for (int i = 0; i < WarmUps; ++i) maker::CompilePuzzleText(text);
  std::vector<double> times;
  const auto begin = std::chrono::steady_clock::now();
  while (static_cast<int>(times.size()) < MaxRuns &&
         (static_cast<int>(times.size()) < MinRuns || ElapsedMs(begin) < BudgetMs)) {
    const auto start = std::chrono::steady_clock::now();
    const maker::CompileResult result = maker::CompilePuzzleText(text);
    times.push_back(ElapsedMs(start));
    if (!result.record) return bench::PrintMissing(figure, "a later compile failed", goal);
  }
  const double median = bench::Median(times);
  bench::PrintRow(figure,
                  bench::Format("%.3f ms (median of %d, %s)", median,
                                static_cast<int>(times.size()), BuildKind),
                  goal, median < 100);
}

// The record travels at the end of the player's file; a player that fits in
// front of it keeps every puzzle file at the smallest size the player reads.
void SizeFigures(const std::string &playerPath, const std::string &samplePath) {
  const std::string player = ReadFile(playerPath);
  if (player.empty()) {
    bench::PrintMissing("i686 release player, VorlixPlayer.exe", "no file " + playerPath, "");
    return;
  }
  bench::PrintRow("i686 release player, VorlixPlayer.exe",
                  bench::Format("%ld bytes", static_cast<long>(player.size())),
                  bench::Format("<= %ld bytes", LargestPlayerSize),
                  static_cast<long>(player.size()) <= LargestPlayerSize);
  TPuzzleRecord record = fixture::FullPuzzle(23, 11, 21);
  std::string which = "23 x 11 puzzle";
  if (!samplePath.empty()) {
    const maker::CompileResult sample = maker::CompilePuzzleText(ReadFile(samplePath));
    if (sample.record) {
      record = *sample.record;
      which = "the sample";
    }
  }
  const long bound = static_cast<long>(maker::BindPuzzle(player, record).size());
  bench::PrintRow("Puzzle file: i686 player bound to " + which, bench::Format("%ld bytes", bound),
                  bench::Format("%ld bytes", MinPlayerFileSize), bound == MinPlayerFileSize);
}

}  // namespace

int main(int argc, char **argv) {
  CompileFigure();
  if (argc > 1) SizeFigures(argv[1], argc > 2 ? argv[2] : "");
  return 0;
}
