// How vorlix-make meets hostile files: each of the generated files of every
// class (tests/common/hostile_inputs.h, full-sized), a file of 2 GB and a
// text with a problem on every line, given to `vorlix-make dump` as its own
// process. Prints the slowest refusal and the largest peak memory beside
// their goals, and each file's figures on standard error.
//   vorlix-bench-hostile VORLIX-MAKE
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/figures.h"
#include "tests/common/hostile_inputs.h"

namespace {

constexpr double kGoalSeconds = 1.0;
constexpr double kGoalMegabytes = 100.0;

struct Run {
  double seconds = 0;
  double megabytes = 0;  // peak resident memory
  bool refused = false;  // ended with an error status
  int lines = 0;         // of standard error
  std::string message;   // its first line
};

Run RunMaker(const std::string &maker, const std::string &path) {
  const std::string errors = path + ".stderr";
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int out = open("/dev/null", O_WRONLY);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    execl(maker.c_str(), maker.c_str(), "dump", path.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.refused = WIFEXITED(status) && WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 127;
  std::ifstream in(errors);
  for (std::string line; std::getline(in, line);)
    if (++run.lines == 1) run.message = line.substr(0, 110);
  std::filesystem::remove(errors);
  return run;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorlix-bench-hostile VORLIX-MAKE\n");
    return 2;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("vorlix-hostile-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Every file is written, and its bytes let go, before the first run: a
  // process started from this one begins with its memory counted.
  struct File {
    std::string name;
    std::filesystem::path path;
    bool oneLine;
  };
  std::vector<File> files;
  {
    std::vector<hostile::Input> inputs = hostile::Inputs(true);
    inputs.push_back(
        {"text of 300000 faulty lines", "txt", hostile::Repeated("Columns: x\n", 300000), ""});
    for (const hostile::Input &input : inputs) {
      const std::filesystem::path path =
          folder / (std::to_string(files.size() + 1) + "." + input.extension);
      std::ofstream(path, std::ios::binary) << input.bytes;
      // A text's problems are listed one a line, up to a hundred.
      files.push_back({input.name, path, input.extension != "txt"});
    }
  }
  malloc_trim(0);
  struct Figure {
    double value = 0;
    std::string name;
  } slowest, largest;
  bool allRefused = true;
  const auto measure = [&](const std::string &name, const std::filesystem::path &path,
                           bool oneLine) {
    const Run run = RunMaker(argv[1], path.string());
    std::fprintf(stderr, "hostile: %-44s %6.3f s %6.1f MB  %s, %d line(s): %s\n", name.c_str(),
                 run.seconds, run.megabytes, run.refused ? "refused" : "NOT REFUSED", run.lines,
                 run.message.c_str());
    allRefused = allRefused && run.refused && (!oneLine || run.lines == 1);
    if (run.seconds > slowest.value) slowest = {run.seconds, name};
    if (run.megabytes > largest.value) largest = {run.megabytes, name};
  };
  for (const File &file : files) measure(file.name, file.path, file.oneLine);
  // Sparse: it takes no room on the disk, only a size.
  const std::filesystem::path huge = folder / "huge.json";
  std::ofstream(huge) << "{";
  std::filesystem::resize_file(huge, 2ull << 30);
  measure("a file of 2 GB", huge, true);
  std::filesystem::remove_all(folder);

  bench::PrintRow("hostile inputs: slowest refusal, largest peak memory" +
                      std::string(allRefused ? "" : " (one not refused in one line)"),
                  bench::Format("%.2f s (%s), %.0f MB (%s)", slowest.value, slowest.name.c_str(),
                                largest.value, largest.name.c_str()),
                  "1 s, 100 MB",
                  allRefused && slowest.value < kGoalSeconds && largest.value < kGoalMegabytes);
  return 0;
}
