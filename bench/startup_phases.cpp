// Where the player's start-up goes: the player's own start, as its program
// entry runs it, split at the marks the code sets, each run a fresh process.
// Processor time is what it reports, the program's and the Wine server's:
// on a machine shared with builds the wall clock says more about the others
// than about us.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/vorlix_procs.h"
#include "bench/figures.h"
#include "toolkit/application.h"
#include "toolkit/phase_marks.h"

namespace {

constexpr int DefaultRuns = 15;

double NowMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// Processor time of this thread, or of the whole process, from Linux
// itself: under Wine a Windows program runs as a Linux process, and Wine's
// own account of thread times moves in 10 ms steps. x86-64 only, where the
// bench runs.
enum class TLinuxClock : long { Process = 2, Thread = 3 };
double LinuxCpuMs(TLinuxClock clock) {
#if defined(__x86_64__)
  struct {
    long long seconds, nanoseconds;
  } time{};
  long result = 0;
  constexpr long ClockGetTime = 228;
  asm volatile("syscall"
               : "=a"(result)
               : "0"(ClockGetTime), "D"(static_cast<long>(clock)), "S"(&time)
               : "rcx", "r11", "memory");
  if (result != 0) return 0;
  return static_cast<double>(time.seconds) * 1e3 + static_cast<double>(time.nanoseconds) / 1e6;
#else
  (void)clock;
  return 0;
#endif
}

// The Wine server does the windowing's bookkeeping for every program of the
// prefix (ours alone during the bench), and opens files for them: so "self"
// here names the server, and its time is read from Linux's account of it.
double ServerCpuMs() {
  std::FILE *file = std::fopen("Z:\\proc\\self\\schedstat", "rb");
  if (!file) return 0;
  unsigned long long ns = 0;
  if (std::fscanf(file, "%llu", &ns) != 1) ns = 0;
  std::fclose(file);
  return static_cast<double>(ns) / 1e6;
}

struct TMark {
  std::string phase;
  double wallMs, threadMs, serverMs;
};

std::vector<TMark> marks;

void Mark(const char *phase) {
  marks.push_back({phase, NowMs(), LinuxCpuMs(TLinuxClock::Thread), ServerCpuMs()});
}

bool PaintPending(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return true;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (GetUpdateRect(child, nullptr, FALSE)) return true;
  return false;
}

// One start, as the program entry does it, up to the first full paint.
int RunOnce(const std::string &puzzle, double launchedMs) {
  const double processAtMain = LinuxCpuMs(TLinuxClock::Process);
  marks.push_back({"process made, libraries loaded and started", launchedMs, 0, 0});
  Mark("(the first mark)");
  // What a mark itself costs, taken off every phase below.
  Mark("(one mark)");
  ListenToPhases(Mark);
  Application.Initialize();
  Mark("common controls and COM started");
  Application.Title = "";
  {
    TRunVorlixForm1 form(puzzle);
    Mark("window made, title and temporary folder");
    TVorlixProcs procs;
    Mark("companion object and its timer");
    form.Show();
    Mark("centred, shown, painted at once");
    while (PaintPending(form.Handle())) Application.HandleMessage();
    Mark("first full paint");
    ListenToPhases(nullptr);
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
    Application.ProcessMessages();
  }
  const double markCostThread = marks[2].threadMs - marks[1].threadMs;
  const double markCostServer = marks[2].serverMs - marks[1].serverMs;
  // The time before main: Wine's loader, the libraries' starts. The server's
  // share of it is not told apart from other programs' here.
  std::printf("%s\t%.3f\t%.3f\t%.3f\n", marks[0].phase.c_str(), marks[1].wallMs - launchedMs,
              processAtMain, 0.0);
  for (size_t i = 3; i < marks.size(); ++i)
    std::printf("%s\t%.3f\t%.3f\t%.3f\n", marks[i].phase.c_str(),
                marks[i].wallMs - marks[i - 1].wallMs,
                marks[i].threadMs - marks[i - 1].threadMs - markCostThread,
                marks[i].serverMs - marks[i - 1].serverMs - markCostServer);
  std::printf("total after main\t%.3f\t%.3f\t%.3f\n", marks.back().wallMs - marks[2].wallMs,
              marks.back().threadMs - marks[2].threadMs -
                  markCostThread * static_cast<double>(marks.size() - 3),
              marks.back().serverMs - marks[2].serverMs -
                  markCostServer * static_cast<double>(marks.size() - 3));
  return 0;
}

// Runs this program once more as a process of its own, reading what it prints.
std::string RunChild(const std::string &self, const std::string &puzzle) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return {};
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  char launched[64];
  std::snprintf(launched, sizeof launched, "%.3f", NowMs());
  std::string command = "\"" + self + "\" --once \"" + puzzle + "\" " + launched;
  const BOOL started = CreateProcessA(self.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(write);
  std::string output;
  if (started) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) output.append(buffer, got);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(read);
  return output;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 4 && std::string(argv[1]) == "--once")
    return RunOnce(argv[2], std::atof(argv[3]));
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PUZZLE.exe [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : DefaultRuns;
  char self[MAX_PATH + 1] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  // A temporary folder of its own, so that no progress file fills the diagram.
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  const std::string folder =
      std::string(temp) + "vorlix-bench-phases-" + std::to_string(GetCurrentProcessId()) + "\\";
  std::filesystem::create_directories(folder);
  SetEnvironmentVariableA("TMP", folder.c_str());

  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> wall, thread, serverMs;
  RunChild(self, argv[1]);  // the first start loads the files from disk
  for (int run = 0; run < runs; ++run) {
    std::istringstream lines(RunChild(self, argv[1]));
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string phase, value;
      std::getline(fields, phase, '\t');
      double values[3] = {};
      for (double &v : values)
        if (std::getline(fields, value, '\t')) v = std::atof(value.c_str());
      if (!wall.count(phase)) order.push_back(phase);
      wall[phase].push_back(values[0]);
      thread[phase].push_back(values[1]);
      serverMs[phase].push_back(values[2]);
    }
  }
  SetEnvironmentVariableA("TMP", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (order.empty()) {
    bench::PrintMissing("Start-up phases", "no run reported", "-");
    return 1;
  }
  for (const std::string &phase : order)
    bench::PrintFigure(
        "Start-up phase: " + phase,
        bench::Format("%.2f ms processor, %.2f ms Wine server, %.1f ms wall (medians of %d)",
                      bench::Median(thread[phase]), bench::Median(serverMs[phase]),
                      bench::Median(wall[phase]), static_cast<int>(wall[phase].size())));
  return 0;
}
