// The program the crash test kills: it restores the progress file named on
// its command line, as the player does at start-up, then saves the next
// generation of letters over and over, writing each generation's number to
// its standard output once its save has returned.
#include <cstdio>
#include <cstdlib>

#include "puzzle/progress.h"
#include "tests/crash/generations.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorlix_save_loop PROGRESS-FILE\n");
    return 2;
  }
  const std::string path = argv[1];
  TPuzzleRecord record = crash::Generation(0);
  const ProgressResult restored = RestoreProgress(path, record);
  if (restored.status == ProgressResult::Status::Failed) {
    std::fprintf(stderr, "%s\n", restored.error.c_str());
    return 1;
  }
  for (long long n = crash::GenerationOf(record) + 1;; ++n) {
    const ProgressResult saved = SaveProgress(path, crash::Generation(n));
    if (saved.status != ProgressResult::Status::Done) {
      std::fprintf(stderr, "%s\n", saved.error.c_str());
      return 1;
    }
    std::printf("%lld\n", n);
    std::fflush(stdout);
  }
}
