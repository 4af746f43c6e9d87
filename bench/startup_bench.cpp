// Start-up and memory of the real player program against two floors, the
// minimal window program and the same window in a themed, accessible program:
// each started as its own process, watched from outside until its
// window shows its first full paint, then closed. Nothing in the player knows
// it is being measured.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench/figures.h"
#include "puzzle/record.h"
#include "tests/common/process_window.h"
#include "tests/common/puzzles.h"
#include "view/layout.h"

namespace {

// Each round starts every program once.
constexpr int DefaultRounds = 12;
constexpr DWORD GiveUpMs = 10000;
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF MinimalFill = RGB(0, 128, 128);

std::string WindowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char &character : path)
    if (character == '/') character = '\\';
  return "Z:" + path;
}

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

BOOL CALLBACK NoteUpdate(HWND window, LPARAM data) {
  if (GetUpdateRect(window, nullptr, FALSE)) *reinterpret_cast<bool *>(data) = true;
  return TRUE;
}

// A paint still owed anywhere in the window means its first paint is not over.
bool PaintPending(HWND main) {
  bool pending = GetUpdateRect(main, nullptr, FALSE) != 0;
  EnumChildWindows(main, NoteUpdate, reinterpret_cast<LPARAM>(&pending));
  return pending;
}

// Read from the screen: under Wine a window of another process lends no
// pixels through its own DC.
COLORREF PixelAt(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// What the screen shows once a program has painted its window; otherwise
// what it shows instead, for the report of a run that never got there.
using PaintedTest = std::function<bool(HWND main, std::string &state)>;

std::string Hex(COLORREF colour) {
  return bench::Format("%06lx", static_cast<unsigned long>(colour));
}

bool MinimalPainted(HWND main, std::string &state) {
  if (PaintPending(main)) return state = "a paint pending", false;
  RECT client;
  GetClientRect(main, &client);
  const COLORREF centre = PixelAt(main, client.right / 2, client.bottom / 2);
  const COLORREF corner = PixelAt(main, client.right - 1, client.bottom - 1);
  state = "centre " + Hex(centre) + ", corner " + Hex(corner);
  return centre == MinimalFill && corner == MinimalFill;
}

// Where the diagram lies in the window, from the square size its client
// width gives: it is drawn on the window's face.
TBounds DiagramOf(HWND main, const TPuzzleRecord &record) {
  RECT client{};
  GetClientRect(main, &client);
  return PlaceControls(CellSizeForClientWidth(client.right), client.right, record.Cols, record.Rows,
                       CountWords(record))
      .Grid;
}

// The diagram's closing corner is a grid line, its last open square white and
// its last black square black: drawn by the diagram's paint and by nothing
// before it.
PaintedTest PlayerPainted(const TPuzzleRecord &record) {
  int openCol = 0, openRow = 0, blackCol = 0, blackRow = 0;
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col) {
      int &lastCol = record.IsBlack(col, row) ? blackCol : openCol;
      int &lastRow = record.IsBlack(col, row) ? blackRow : openRow;
      lastCol = col;
      lastRow = row;
    }
  return [=](HWND main, std::string &state) {
    if (PaintPending(main)) return state = "a paint pending", false;
    const TBounds diagram = DiagramOf(main, record);
    const int cell = (diagram.Width - 1) / record.Cols;
    if (cell <= 0) return state = "no room for the diagram", false;
    const auto pixel = [&](int x, int y) {
      return PixelAt(main, diagram.Left + x, diagram.Top + y);
    };
    const COLORREF corner = pixel(diagram.Width - 1, diagram.Height - 1);
    const COLORREF open = pixel((openCol - 1) * cell + 2, (openRow - 1) * cell + 2);
    const COLORREF black =
        blackCol ? pixel((blackCol - 1) * cell + 2, (blackRow - 1) * cell + 2) : Black;
    state = "closing corner " + Hex(corner) + ", open square " + Hex(open) + ", black square " +
            Hex(black);
    return corner == Black && open == White && black == Black;
  };
}

struct Program {
  std::string path;
  const char *className;
  PaintedTest painted;
};

struct Run {
  bool ok = false;
  double ms = 0;
  double peakWorkingSetMb = 0;
  std::string failure;
};

class StartupBench {
 public:
  explicit StartupBench(std::string folder) : folder_(std::move(folder)) {}

  // A temporary folder of its own for every run, so that no run finds the
  // progress file an earlier one left.
  Run Measure(const Program &program) {
    const std::string temp = folder_ + "run-" + std::to_string(++runs_) + "\\";
    std::filesystem::create_directories(temp);
    SetEnvironmentVariableA("TMP", temp.c_str());
    Run run;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program.path + "\"";
    LARGE_INTEGER start, now;
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, temp.c_str(), &startup, &process)) {
      run.failure = "cannot start " + program.path;
      return run;
    }
    std::string state = "no window";
    HWND window = WaitForPaint(program, process.hProcess, process.dwProcessId, start, now, state);
    if (window) {
      run.ok = true;
      run.ms = Milliseconds(start, now);
      PROCESS_MEMORY_COUNTERS memory{};
      memory.cb = sizeof memory;
      if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
        run.peakWorkingSetMb = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
      PostMessageA(window, WM_CLOSE, 0, 0);
    } else {
      run.failure = "no painted window from " + program.path + " (" + state + ")";
    }
    if (WaitForSingleObject(process.hProcess, GiveUpMs) != WAIT_OBJECT_0)
      TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return run;
  }

 private:
  // Polls every millisecond; `painted` is the moment the test first held.
  HWND WaitForPaint(const Program &program, HANDLE process, DWORD id, LARGE_INTEGER start,
                    LARGE_INTEGER &painted, std::string &state) {
    for (;;) {
      HWND window = fixture::FindProcessWindow(id, program.className);
      if (window && program.painted(window, state)) {
        QueryPerformanceCounter(&painted);
        return window;
      }
      LARGE_INTEGER now;
      QueryPerformanceCounter(&now);
      if (Milliseconds(start, now) > GiveUpMs) return nullptr;
      if (WaitForSingleObject(process, 1) == WAIT_OBJECT_0) return state = "ended", nullptr;
    }
  }

  std::string folder_;
  int runs_ = 0;
};

// A bare player gets the e2e tests' puzzle bound to it, as vorlix-make binds:
// padding up to the smallest accepted size, then the record.
std::string PuzzleProgram(const std::string &given, const std::string &folder,
                          TPuzzleRecord &record, std::string &label) {
  std::string bytes = ReadFile(given);
  if (bytes.size() >= static_cast<size_t>(MinPlayerFileSize)) {
    std::memcpy(&record, bytes.data() + bytes.size() - PuzzleRecordSize, PuzzleRecordSize);
    label = std::filesystem::path(given).filename().string();
    return given;
  }
  record = fixture::FullPuzzle(23, 11, 21);
  if (bytes.size() < static_cast<size_t>(MinPlayerFileSize - PuzzleRecordSize))
    bytes.resize(MinPlayerFileSize - PuzzleRecordSize, '\0');
  bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
  const std::string path = folder + "Acrostic.exe";
  std::ofstream(path, std::ios::binary) << bytes;
  label = "23 x 11 puzzle";
  return path;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s MINIMAL.exe THEMED.exe PLAYER-or-PUZZLE.exe [ROUNDS]\n",
                 argv[0]);
    return 2;
  }
  const int rounds = argc > 4 ? std::max(10, std::atoi(argv[4])) : DefaultRounds;
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  const std::string folder =
      std::string(temp) + "vorlix-bench-startup-" + std::to_string(GetCurrentProcessId()) + "\\";
  std::filesystem::create_directories(folder);

  TPuzzleRecord record{};
  std::string label;
  const Program minimal{WindowsPath(argv[1]), "VorlixBenchMinimal", MinimalPainted};
  const Program themed{WindowsPath(argv[2]), "VorlixBenchMinimal", MinimalPainted};
  const Program player{PuzzleProgram(WindowsPath(argv[3]), folder, record, label), "VorlixForm",
                       PlayerPainted(record)};

  StartupBench bench(folder);
  // The first start of each loads its files from disk; no later one does.
  const Program *programs[] = {&player, &themed, &minimal};
  for (const Program *program : programs) bench.Measure(*program);
  std::vector<double> themedRatios, minimalRatios, playerMs, themedMs, minimalMs, playerMb,
      minimalMb;
  std::string failure;
  for (int round = 0; round < rounds && failure.empty(); ++round) {
    // Each program goes first, second and third in turn, which evens out
    // what one run leaves the next.
    Run runs[3];
    for (int turn = 0; turn < 3 && failure.empty(); ++turn) {
      const int which = (round + turn) % 3;
      runs[which] = bench.Measure(*programs[which]);
      if (!runs[which].ok) failure = runs[which].failure;
    }
    if (!failure.empty()) break;
    const Run &p = runs[0], &t = runs[1], &m = runs[2];
    themedRatios.push_back(p.ms / t.ms);
    minimalRatios.push_back(p.ms / m.ms);
    playerMs.push_back(p.ms);
    themedMs.push_back(t.ms);
    minimalMs.push_back(m.ms);
    playerMb.push_back(p.peakWorkingSetMb);
    minimalMb.push_back(m.peakWorkingSetMb);
  }
  SetEnvironmentVariableA("TMP", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);

  const std::string startup = "Start-up to first full paint (" + label + ") / themed floor";
  const std::string reference = "Start-up to first full paint / minimal window (reference)";
  const std::string memory = "Peak working set, player / minimal window";
  if (!failure.empty()) {
    bench::PrintMissing(startup, failure, "<= 1.10");
    bench::PrintMissing(reference, failure, "-");
    bench::PrintMissing(memory, failure, "<= 1.50");
    return 1;
  }
  const double ratio = bench::Median(themedRatios);
  const int count = static_cast<int>(themedRatios.size());
  bench::PrintRow(startup,
                  bench::Format("%.2f (median of %d rounds; %.0f ms / %.0f ms)", ratio, count,
                                bench::Median(playerMs), bench::Median(themedMs)),
                  "<= 1.10", ratio <= 1.10);
  bench::PrintFigure(reference,
                     bench::Format("%.2f (%.0f ms / %.0f ms)", bench::Median(minimalRatios),
                                   bench::Median(playerMs), bench::Median(minimalMs)));
  const double playerPeak = bench::Median(playerMb), minimalPeak = bench::Median(minimalMb);
  const double memoryRatio = minimalPeak > 0 ? playerPeak / minimalPeak : 0;
  bench::PrintRow(memory,
                  bench::Format("%.2f (%.1f MB / %.1f MB)", memoryRatio, playerPeak, minimalPeak),
                  "<= 1.50", memoryRatio > 0 && memoryRatio <= 1.50);
  return 0;
}
