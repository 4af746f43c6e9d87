#include "maker/cli/seek_answers.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool ErrorsGoToATerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(STDERR_FILENO) != 0;
#endif
}

// Set by Ctrl+C while answers are sought; the search stops at its next look.
std::atomic<bool> stopSearch{false};

extern "C" void StopSearch(int) { stopSearch = true; }

// A search that has run half a second shows how far it has come, on a
// terminal only, on one line it writes over.
class SearchProgress {
 public:
  SearchProgress() : shown_(ErrorsGoToATerminal()) {}
  ~SearchProgress() {
    if (written_) std::cerr << "\r" << std::string(72, ' ') << "\r" << std::flush;
  }

  void operator()(const maker::ConstructProgress &progress) {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    if (!shown_ || now - start_ < milliseconds(500) || now - last_ < milliseconds(200)) return;
    last_ = now;
    written_ = true;
    std::cerr << "\rSeeking answers: " << progress.mostPlaced << " of " << progress.answers
              << " placed together at most, " << 100 * progress.work / progress.workLimit
              << "% of the search's limit (Ctrl+C stops)" << std::flush;
  }

 private:
  const bool shown_;
  bool written_ = false;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace

maker::ConstructResult SeekAnswers(const maker::WordList &list,
                                   const maker::ConstructRequest &request) {
  SearchProgress progress;
  maker::ConstructControl control;
  control.progress = [&](const maker::ConstructProgress &now) { progress(now); };
  control.cancel = &stopSearch;
  const auto previous = std::signal(SIGINT, StopSearch);
  maker::ConstructResult result = maker::Construct(list, request, control);
  std::signal(SIGINT, previous == SIG_ERR ? SIG_DFL : previous);
  return result;
}

std::string CommandLineRefusal(const maker::ConstructRefusal &refusal) {
  static const maker::RemedyTerms options{"another --seed",
                                          "a longer list",
                                          "a lower --min-length",
                                          "a lower --min-score",
                                          "fewer --use words",
                                          "shorter answers written",
                                          "a longer author-title text (more, shorter answers)",
                                          "--use %s"};
  return maker::PhraseRefusal(refusal, options);
}
