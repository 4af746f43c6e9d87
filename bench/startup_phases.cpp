// Where the player's start-up goes: the player's own start, as its program
// entry runs it, split at the marks the code sets, each run a fresh process.
// Processor time is what it reports, the program's and the Wine server's:
// on a machine shared with builds the wall clock says more about the others
// than about us.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/vorlix_procs.h"
#include "bench/clocks.h"
#include "bench/figures.h"
#include "bench/floor_window.h"
#include "toolkit/application.h"
#include "toolkit/phase_marks.h"

namespace {

constexpr int DefaultRuns = 15;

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

// A phase that comes again in the same run (a second paint) is told apart.
void Mark(const char *phase) {
  std::string name = phase;
  const auto seen = std::count_if(marks.begin(), marks.end(), [&](const TMark &mark) {
    return mark.phase.rfind(name, 0) == 0;
  });
  if (seen > 0) name += " (" + std::to_string(seen + 1) + ")";
  marks.push_back({name, WallMs(), LinuxCpuMs(TLinuxClock::Thread), ServerCpuMs()});
}

bool PaintPending(HWND window) {
  if (GetUpdateRect(window, nullptr, FALSE)) return true;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (GetUpdateRect(child, nullptr, FALSE)) return true;
  return false;
}

// Each phase's wall time and processor time, less what a mark costs.
void Report(double launchedMs, double processAtMain) {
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
  Report(launchedMs, processAtMain);
  return 0;
}

// The themed floor's start, as its program runs it, split the same way.
int RunFloorOnce(double launchedMs) {
  const double processAtMain = LinuxCpuMs(TLinuxClock::Process);
  marks.push_back({"process made, libraries loaded and started", launchedMs, 0, 0});
  Mark("(the first mark)");
  Mark("(one mark)");
  floor_window::StartAsThePlayerDoes();
  Mark("common controls and COM started");
  HWND window = floor_window::MakeWindow(GetModuleHandleA(nullptr));
  Mark("window made");
  ShowWindow(window, SW_SHOW);
  Mark("shown");
  while (PaintPending(window)) Application.HandleMessage();
  Mark("first full paint");
  DestroyWindow(window);
  Report(launchedMs, processAtMain);
  return 0;
}

// Runs this program once more as a process of its own, reading what it prints.
std::string RunChild(const std::string &self, const std::string &mode, const std::string &puzzle) {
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
  std::snprintf(launched, sizeof launched, "%.3f", WallMs());
  std::string command = "\"" + self + "\" " + mode + " \"" + puzzle + "\" " + launched;
  const BOOL started = CreateProcessA(self.c_str(), command.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(write);
  std::string output;
  if (started) {
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0)
      output.append(buffer, got);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(read);
  return output;
}

// Medians of each phase over the runs, in the order the phases came.
class TPhaseTable {
 public:
  void Add(const std::string &output) {
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string phase, value;
      std::getline(fields, phase, '\t');
      if (!values_.count(phase)) order_.push_back(phase);
      auto &columns = values_[phase];
      for (std::vector<double> &column : columns)
        if (std::getline(fields, value, '\t')) column.push_back(std::atof(value.c_str()));
    }
  }
  bool Empty() const { return order_.empty(); }
  double Median(const std::string &phase, int column) const {
    const auto found = values_.find(phase);
    return found == values_.end() ? 0 : bench::Median(found->second[column]);
  }
  void Print(const std::string &program) const {
    for (const std::string &phase : order_)
      bench::PrintFigure(program + ": " + phase,
                         bench::Format("%.2f ms processor, %.2f ms Wine server, %.1f ms wall",
                                       Median(phase, 1), Median(phase, 2), Median(phase, 0)));
  }

 private:
  std::vector<std::string> order_;
  // Wall, processor, server.
  std::map<std::string, std::array<std::vector<double>, 3>> values_;
};

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 4 && std::string(argv[1]) == "--player") return RunOnce(argv[2], std::atof(argv[3]));
  if (argc >= 4 && std::string(argv[1]) == "--floor") return RunFloorOnce(std::atof(argv[3]));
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

  TPhaseTable player, floor;
  // The first starts load the files from disk.
  RunChild(self, "--player", argv[1]);
  RunChild(self, "--floor", argv[1]);
  for (int run = 0; run < runs; ++run) {
    player.Add(RunChild(self, "--player", argv[1]));
    floor.Add(RunChild(self, "--floor", argv[1]));
  }
  SetEnvironmentVariableA("TMP", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  if (player.Empty() || floor.Empty()) {
    bench::PrintMissing("Start-up phases", "no run reported", "-");
    return 1;
  }
  floor.Print("Themed floor");
  player.Print("Player");
  const std::string total = "total after main";
  bench::PrintFigure(
      bench::Format("The player's own start-up work (after main, less the floor's; medians of %d)",
                    runs),
      bench::Format("%.2f ms processor, %.2f ms Wine server",
                    player.Median(total, 1) - floor.Median(total, 1),
                    player.Median(total, 2) - floor.Median(total, 2)));
  return 0;
}
