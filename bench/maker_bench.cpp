// The puzzle-making tool on the largest puzzle a record holds, and the sizes
// of what it makes: a portable program, built natively with optimisation.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "maker/construct/construct.h"
#include "maker/construct/familiar_words.h"
#include "maker/construct/word_list.h"
#include "maker/lexicon/lexicon.h"
#include "maker/model/answer_text.h"
#include "maker/model/compiler.h"
#include "maker/model/dump.h"
#include "maker/record/binding.h"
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

const char *const GettysburgText =
    "Columns: 23\n"
    "Author: Lincoln, Gettysburg Address\n"
    "Quotation:\n"
    "  Four score and seven years ago our fathers brought forth on this continent, a new\n"
    "  nation, conceived in Liberty, and dedicated to the proposition that all men are\n"
    "  created equal. Now we are engaged in a great civil war, testing whether that\n"
    "  nation, or any nation so conceived and so dedicated, can long endure.\n"
    "Words:\n";

// A crossword constructor's list is about this long: the default words, then
// pairs of them run together as phrases are, with scores drawn from a fixed
// seed, so every run times the same list.
std::string SyntheticList(const maker::WordList &words, std::size_t entries) {
  std::string list;
  std::set<std::string> seen;
  for (const auto &word : words.words) {
    list += word.word + ";" + std::to_string(word.score) + "\n";
    seen.insert(word.word);
  }
  std::mt19937 generator(20261216);
  while (seen.size() < entries) {
    const auto &first = words.words[generator() % words.words.size()].word;
    const auto &second = words.words[generator() % words.words.size()].word;
    const std::string phrase = first + second;
    if (phrase.size() > 15 || !seen.insert(phrase).second) continue;
    list += phrase + ";" + std::to_string(generator() % 101) + "\n";
  }
  return list;
}

// What `vorlix-make construct` does, from reading the list to the text it
// writes; whether it filled.
bool ConstructOnce(const std::string &question, const std::string *listFile, int minScore,
                   std::uint64_t seed) {
  const maker::WordList list =
      listFile ? maker::ReadWordList(ReadFile(*listFile)) : maker::DefaultWordList();
  const maker::AnswerDraft draft = maker::ReadAnswerDraft(question);
  maker::ConstructOptions options;
  options.seed = seed;
  options.minScore = minScore;
  maker::ConstructRequest request{draft.quotation, draft.initials, draft.answers, options};
  request.lexicon = &maker::DefaultLexicon();
  request.quotationWords = maker::QuotationWords(draft);
  if (!list.scoresSayFamiliarity) request.familiar = &maker::DefaultFamiliarWords();
  const auto result = maker::Construct(list, request);
  return !result.Refused() && !maker::TextWithAnswers(question, draft, result.written).empty();
}

struct ConstructCase {
  std::string name;
  std::string question;
  const std::string *listFile;  // the default list without one
  int minScore;
  bool fills;       // a fill exists; otherwise the maker must say there is none
  double medianMs;  // the goals
  double worstMs;
};

void ConstructFigure(const ConstructCase &question) {
  constexpr int Seeds = 7;
  std::vector<double> times, cpuTimes;
  int right = 0;
  for (int seed = 0; seed < Seeds; ++seed) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const bool filled = ConstructOnce(question.question, question.listFile, question.minScore,
                                      static_cast<std::uint64_t>(seed));
    right += filled == question.fills ? 1 : 0;
    cpuTimes.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    times.push_back(ElapsedMs(start));
  }
  // A single-threaded run takes its processor time on an idle machine; the
  // elapsed time shows what the other work on the machine added.
  const double median = bench::Median(cpuTimes);
  const double worst = *std::max_element(cpuTimes.begin(), cpuTimes.end());
  std::string goal = bench::Format("median < %.0f s", question.medianMs / 1000);
  if (question.worstMs > 0) goal += bench::Format(", slowest < %.0f s", question.worstMs / 1000);
  bench::PrintRow("vorlix-make construct, " + question.name,
                  bench::Format("%.0f ms processor time (median of %d seeds, slowest %.0f ms;"
                                " elapsed median %.0f ms; %d %s, %s)",
                                median, Seeds, worst, bench::Median(times), right,
                                question.fills ? "filled" : "refused", BuildKind),
                  goal,
                  median < question.medianMs &&
                      (question.worstMs <= 0 || worst < question.worstMs) && right == Seeds);
}

void ConstructFigures(const std::string &samplePath, const std::string &spreadPath) {
  std::string sample = ReadFile(samplePath);
  sample = sample.substr(0, sample.find("Words:")) + "Words:\n";
  const std::string listFile =
      (std::filesystem::temp_directory_path() / "vorlix-bench-words.txt").string();
  {
    std::ofstream out(listFile, std::ios::binary);
    out << SyntheticList(maker::DefaultWordList(), 300000);
  }
  const std::string gettysburg = GettysburgText;
  // No answer can begin with the J the quotation lacks.
  std::string lacking = gettysburg;
  lacking.replace(lacking.find("Gettysburg Address"), 18, "Gettysburg Address, Jubilee");
  // Every letter there, but no 24 words of either list hold 80 J.
  std::string crowded = gettysburg;
  crowded.replace(crowded.find("long endure."), 12, "long endure. " + std::string(80, 'j'));
  // Each letter's count alone can be met, but the words hold too few U for
  // their Q: only weighing letters together refutes it.
  std::string tied = gettysburg;
  tied.replace(tied.find("long endure."), 12, "long endure. " + std::string(25, 'q'));
  const std::string gettysburgName = "Gettysburg (24 answers, 247 letters), ";
  const std::vector<ConstructCase> cases = {
      {"the sample (13 answers), default list", sample, nullptr, 0, true, 1000, 0},
      {"the sample (13 answers), 300,000-entry list", sample, &listFile, 0, true, 1000, 0},
      {gettysburgName + "default list", gettysburg, nullptr, 0, true, 1000, 3000},
      {gettysburgName + "300,000-entry list", gettysburg, &listFile, 0, true, 1000, 3000},
      {gettysburgName + "Spread the Wordlist, score 50 up", gettysburg, &spreadPath, 50, true, 1000,
       3000},
      {"no fill: an author-title letter the quotation lacks", lacking, nullptr, 0, false, 5000,
       5000},
      {"no fill: Gettysburg and 80 J, default list", crowded, nullptr, 0, false, 5000, 5000},
      {"no fill: Gettysburg and 80 J, Spread the Wordlist, score 50 up", crowded, &spreadPath, 50,
       false, 5000, 5000},
      {"no fill: Gettysburg and 25 Q, default list", tied, nullptr, 0, false, 5000, 5000},
      {"no fill: Gettysburg and 25 Q, Spread the Wordlist, score 50 up", tied, &spreadPath, 50,
       false, 5000, 5000},
  };
  // vorlix-make unpacks and reads WordNet once, on its first search or clue idea.
  const auto lexiconStart = std::chrono::steady_clock::now();
  const std::size_t phrases = maker::DefaultLexicon().Phrases().size();
  const double lexiconMs = ElapsedMs(lexiconStart);
  bench::PrintRow("vorlix-make lexicon, unpacked and read on first use",
                  bench::Format("%.0f ms (%zu phrases, %s)", lexiconMs, phrases, BuildKind),
                  "< 300 ms", lexiconMs < 300);
  for (const ConstructCase &question : cases) {
    if (question.listFile == &spreadPath && !std::filesystem::exists(spreadPath)) {
      // Its licence keeps it out of the project: measured only where it lies beside it.
      bench::PrintMissing("vorlix-make construct, " + question.name,
                          "no Spread the Wordlist at " + spreadPath, "median < 1 s");
      continue;
    }
    ConstructFigure(question);
  }
  std::filesystem::remove(listFile);
}

}  // namespace

int main(int argc, char **argv) {
  CompileFigure();
  if (argc > 1) SizeFigures(argv[1], argc > 2 ? argv[2] : "");
  if (argc > 2) ConstructFigures(argv[2], argc > 3 ? argv[3] : "");
  return 0;
}
