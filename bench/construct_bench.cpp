// `construct` on quotations it was never tuned on: for each list, how many
// requests end in a fill, a proof that none exists, or unsettled; how long
// they take; and whether the fills are ones an editor would accept (no two
// answers of one stem, familiar words, another seed another puzzle).
//   vorlix-bench-construct QUOTATIONS_FOLDER [SPREAD_THE_WORDLIST] [SCOWL_FOLDER]
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/figures.h"
#include "maker/construct/answer_stems.h"
#include "maker/construct/construct.h"
#include "maker/construct/familiar_words.h"
#include "maker/construct/word_list.h"
#include "maker/model/answer_text.h"

namespace {

// Seeds per quotation and list: enough pairs of fills for their overlap.
constexpr int Seeds = 5;
// The goal is two cores; each search is single-threaded, and its time is the
// processor's, so VORLIX_BENCH_WORKERS may run more at once on a larger
// machine.
int Workers() {
  const char *workers = std::getenv("VORLIX_BENCH_WORKERS");
  return workers != nullptr && std::atoi(workers) > 0 ? std::atoi(workers) : 2;
}
// Past this many letters, a request has the longer time.
constexpr int ShortQuotation = 300;

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Quotation {
  std::string name, text;
  maker::AnswerDraft draft;
  int letters = 0;
};

struct Run {
  const Quotation *quotation = nullptr;
  int seed = 0;
  enum class End { Fill, Proof, Unsettled } end = End::Unsettled;
  double seconds = 0;
  std::vector<std::string> answers;
};

// The words most readers know: SCOWL's size classes up to 50. An answer
// SCOWL lists as one word at a larger size is a rarer word (LINTWHITE); a
// phrase is familiar when its words are, as written (HOT WATER BOTTLE) or,
// written without its spaces, when it splits into familiar words of three
// letters or more.
class Familiar {
 public:
  explicit Familiar(const std::string &folder) {
    for (const char *kind : {"english", "american"})
      for (const int size : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
        std::ifstream in(folder + "/" + kind + "-words." + std::to_string(size));
        for (std::string line; std::getline(in, line);) {
          std::string word;
          bool plain = !line.empty();
          for (const char c : line) {
            if (c < 'a' || c > 'z') plain = false;
            word += static_cast<char>(c - 'a' + 'A');
          }
          if (!plain) continue;
          (size <= 50 ? familiar_ : rarer_).insert(word);
        }
      }
  }
  bool Loaded() const { return !familiar_.empty(); }
  bool Knows(const std::string &answer) const {
    if (answer.find(' ') != std::string::npos) {
      std::istringstream words(answer);
      for (std::string word; words >> word;)
        if (familiar_.count(word) == 0) return false;
      return true;
    }
    if (familiar_.count(answer) != 0) return true;
    if (rarer_.count(answer) != 0) return false;
    constexpr std::size_t ShortestPart = 3;
    std::vector<bool> reach(answer.size() + 1, false);
    reach[0] = true;
    for (std::size_t end = ShortestPart; end <= answer.size(); ++end)
      for (std::size_t start = 0; start + ShortestPart <= end && !reach[end]; ++start)
        reach[end] = reach[start] && familiar_.count(answer.substr(start, end - start)) != 0;
    return reach[answer.size()];
  }

 private:
  std::set<std::string> familiar_, rarer_;
};

std::vector<Quotation> ReadQuotations(const std::string &folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto &entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") paths.push_back(entry.path());
  std::sort(paths.begin(), paths.end());
  std::vector<Quotation> quotations;
  for (const auto &path : paths) {
    Quotation quotation;
    quotation.name = path.stem().string();
    quotation.text = ReadFile(path.string());
    quotation.draft = maker::ReadAnswerDraft(quotation.text);
    quotation.letters = maker::Total(quotation.draft.quotation);
    quotations.push_back(std::move(quotation));
  }
  return quotations;
}

std::vector<Run> RunAll(const std::vector<Quotation> &quotations, const maker::WordList &list,
                        int minScore) {
  std::vector<Run> runs;
  for (const Quotation &quotation : quotations)
    for (int seed = 0; seed < Seeds; ++seed)
      runs.push_back({&quotation, seed, Run::End::Unsettled, 0, {}});
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next++) < runs.size();) {
      Run &run = runs[i];
      const maker::AnswerDraft &draft = run.quotation->draft;
      maker::ConstructOptions options;
      options.seed = static_cast<std::uint64_t>(run.seed);
      options.minScore = minScore;
      maker::ConstructRequest request{draft.quotation, draft.initials, draft.answers, options};
      request.lexicon = &maker::DefaultLexicon();
      request.familiar = &maker::DefaultFamiliarWords();
      request.quotationWords = maker::QuotationWords(draft);
      const double start = ThreadSeconds();
      const maker::ConstructResult result = maker::Construct(list, request);
      run.seconds = ThreadSeconds() - start;
      if (!result.Refused()) {
        run.end = Run::End::Fill;
        run.answers = result.written;
      } else if ((result.refusal.remedies & maker::AnotherSeed) == 0) {
        // Only a search that ran out of work leaves another seed to try.
        run.end = Run::End::Proof;
      }
    }
  };
  // Read once, before the searches are timed.
  maker::DefaultLexicon();
  maker::DefaultFamiliarWords();
  std::vector<std::thread> threads;
  for (int i = Workers(); i > 0; --i) threads.emplace_back(work);
  for (std::thread &thread : threads) thread.join();
  // Each run on the log, to tell which quotations end how.
  for (const Run &run : runs)
    std::fprintf(stderr, "%s seed %d: %s in %.2f s\n", run.quotation->name.c_str(), run.seed,
                 run.end == Run::End::Fill    ? "fill"
                 : run.end == Run::End::Proof ? "proof"
                                              : "unsettled",
                 run.seconds);
  return runs;
}

void Figures(const std::string &listName, const std::vector<Run> &runs, const Familiar &familiar) {
  const std::string prefix = "construct, " + listName + ", ";
  int fills = 0, proofs = 0, unsettled = 0;
  std::vector<double> shortTimes, longTimes;
  for (const Run &run : runs) {
    fills += run.end == Run::End::Fill ? 1 : 0;
    proofs += run.end == Run::End::Proof ? 1 : 0;
    unsettled += run.end == Run::End::Unsettled ? 1 : 0;
    (run.quotation->letters <= ShortQuotation ? shortTimes : longTimes).push_back(run.seconds);
  }
  std::set<const Quotation *> quotations;
  for (const Run &run : runs) quotations.insert(run.quotation);
  bench::PrintRow(prefix + "fills / proofs / unsettled",
                  bench::Format("%d / %d / %d (%zu quotations x %d seeds)", fills, proofs,
                                unsettled, quotations.size(), Seeds),
                  "unsettled 0", unsettled == 0);
  const auto slowest = [](const std::vector<double> &times) {
    return times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
  };
  bench::PrintRow(prefix + "time, up to 300 letters",
                  bench::Format("median %.2f s, slowest %.2f s (processor time, %zu requests)",
                                bench::Median(shortTimes), slowest(shortTimes), shortTimes.size()),
                  "median < 1 s, slowest < 5 s",
                  bench::Median(shortTimes) < 1 && slowest(shortTimes) < 5);
  bench::PrintRow(prefix + "time, 301 to 600 letters",
                  bench::Format("median %.2f s, slowest %.2f s (%zu requests)",
                                bench::Median(longTimes), slowest(longTimes), longTimes.size()),
                  "slowest < 30 s", slowest(longTimes) < 30);

  int answers = 0, sharing = 0, known = 0;
  for (const Run &run : runs) {
    for (const std::string &answer : run.answers) {
      ++answers;
      known += familiar.Knows(answer) ? 1 : 0;
    }
    sharing +=
        static_cast<int>(maker::AnswersSharingStems(run.answers, &maker::DefaultLexicon()).size());
  }
  bench::PrintRow(prefix + "pairs of answers sharing a stem",
                  bench::Format("%d in %d fills", sharing, fills), "0", sharing == 0);
  if (familiar.Loaded() && answers > 0) {
    const double share = 100.0 * known / answers;
    bench::PrintRow(prefix + "familiar answers (SCOWL size 50 or under)",
                    bench::Format("%.1f %% of %d", share, answers), ">= 90 %", share >= 90);
  } else {
    bench::PrintMissing(prefix + "familiar answers", "no SCOWL lists or no fills", ">= 90 %");
  }

  // Per quotation, every pair of seeds that both filled: the share of
  // answers the two have in common; and the answers every seed chose.
  double overlapSum = 0;
  int pairs = 0, everywhere = 0, compared = 0;
  for (const Quotation *quotation : quotations) {
    std::vector<std::set<std::string>> filled;
    for (const Run &run : runs)
      if (run.quotation == quotation && run.end == Run::End::Fill)
        filled.emplace_back(run.answers.begin(), run.answers.end());
    for (std::size_t a = 0; a < filled.size(); ++a)
      for (std::size_t b = a + 1; b < filled.size(); ++b) {
        int common = 0;
        for (const std::string &word : filled[a]) common += filled[b].count(word) ? 1 : 0;
        overlapSum += static_cast<double>(common) / static_cast<double>(filled[a].size());
        ++pairs;
      }
    if (filled.size() < 2) continue;
    ++compared;
    for (const std::string &word : filled[0]) {
      bool all = true;
      for (const auto &fill : filled) all = all && fill.count(word) != 0;
      if (!all) continue;
      ++everywhere;
      // Named in the log, to tell the words the letters force from a taste
      // the seeds share.
      std::fprintf(stderr, "%s: %s in all %zu fills\n", quotation->name.c_str(), word.c_str(),
                   filled.size());
    }
  }
  const double overlap = pairs > 0 ? 100.0 * overlapSum / pairs : 0;
  bench::PrintRow(prefix + "answers shared by two seeds' fills",
                  bench::Format("%.1f %% on average over %d pairs; %d answers in every fill of"
                                " %d quotations",
                                overlap, pairs, everywhere, compared),
                  "< 30 %", pairs > 0 && overlap < 30);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s QUOTATIONS_FOLDER [SPREAD_THE_WORDLIST] [SCOWL_FOLDER]\n",
                 argv[0]);
    return 2;
  }
  const std::vector<Quotation> quotations = ReadQuotations(argv[1]);
  const std::string spread = argc > 2 ? argv[2] : "";
  const Familiar familiar(argc > 3 ? argv[3] : "/usr/share/dict/scowl");
  Figures("default list", RunAll(quotations, maker::DefaultWordList(), 0), familiar);
  if (!spread.empty() && std::filesystem::exists(spread)) {
    Figures("Spread the Wordlist, score 50",
            RunAll(quotations, maker::ReadWordList(ReadFile(spread)), 50), familiar);
  } else {
    // Its licence keeps it out of the project: measured only where it lies beside it.
    bench::PrintMissing("construct, Spread the Wordlist, score 50",
                        "no Spread the Wordlist at " + spread, "unsettled 0");
  }
  return 0;
}
