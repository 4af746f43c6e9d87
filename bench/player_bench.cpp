// The player's window in this process, on the largest puzzle: a full
// repaint, one typed key, and the processor time of the completion
// animation. The real form and handlers, driven by real messages.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/vorlix_procs.h"
#include "bench/clocks.h"
#include "bench/figures.h"
#include "puzzle/record.h"
#include "tests/common/puzzles.h"
#include "toolkit/application.h"
#include "view/layout.h"

namespace {

constexpr int Repaints = 1000;
constexpr int Keys = 1000;
constexpr int WarmUps = 20;

// Until the drawing has reached the window, wherever GDI batches it.
template <typename Action>
double TimeOne(Action action) {
  const double start = WallMs();
  action();
  GdiFlush();
  return WallMs() - start;
}

// Times each of `count` calls alone; the messages each leaves are handled
// between calls, untimed, as the message loop would. `processorMs` gets the
// median of the thread's processor time per call, which a machine busy with
// other work changes far less than the wall clock.
template <typename Action>
std::vector<double> TimeEach(int count, Action action, double *processorMs = nullptr) {
  std::vector<double> times, processor;
  for (int i = 0; i < count; ++i) {
    const double before = LinuxCpuMs(TLinuxClock::Thread);
    times.push_back(TimeOne([&] { action(i); }));
    processor.push_back(LinuxCpuMs(TLinuxClock::Thread) - before);
    Application.ProcessMessages();
  }
  if (processorMs) *processorMs = bench::Median(processor);
  return times;
}

// Counts the diagram's paints from outside the product: its paint handler is
// chained.
class PaintCounter {
 public:
  explicit PaintCounter(TPaintBox &box) : box_(box), previous_(box.OnPaint) {
    box.OnPaint = [this](TObject *sender) {
      ++paints_;
      previous_(sender);
    };
  }
  ~PaintCounter() { box_.OnPaint = previous_; }
  long Paints() const { return paints_; }

 private:
  TPaintBox &box_;
  TNotifyEvent previous_;
  long paints_ = 0;
};

// In the window's coordinates: the diagram has no window of its own.
LPARAM SquareCentre(const TRunVorlixForm1 &form, int col, int row) {
  const int size = form.CellSize();
  return MAKELPARAM(form.GridBox.Left() + (col - 1) * size + size / 2,
                    form.GridBox.Top() + (row - 1) * size + size / 2);
}

void ClickSquare(TRunVorlixForm1 &form, int col, int row) {
  SendMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, SquareCentre(form, col, row));
  SendMessageA(form.Handle(), WM_LBUTTONUP, 0, SquareCentre(form, col, row));
  Application.ProcessMessages();
}

// Judged by processor time: the wall clock's median is shown beside it, and
// on an idle machine the two agree.
void RepaintFigure(TRunVorlixForm1 &form, const PaintCounter &counter, const std::string &what) {
  // The form repaints what it draws itself; the clue list is a window of its
  // own and is asked too.
  const auto repaintAll = [&](int) {
    form.Repaint();
    form.ClueList.Repaint();
  };
  TimeEach(WarmUps, repaintAll);
  const long paintsBefore = counter.Paints();
  double processor = 0, diagramProcessor = 0, clueListProcessor = 0;
  const std::vector<double> times = TimeEach(Repaints, repaintAll, &processor);
  const long diagramPaints = counter.Paints() - paintsBefore;
  // Where the time goes: the diagram's and the clue list's shares of it.
  const double diagram = bench::Median(TimeEach(
      Repaints / 2, [&](int) { form.GridBox.Repaint(); }, &diagramProcessor));
  const double clueList = bench::Median(TimeEach(
      Repaints / 10, [&](int) { form.ClueList.Repaint(); }, &clueListProcessor));
  const double median = bench::Median(times);
  const std::string missed =
      diagramPaints == Repaints ? "" : bench::Format("; only %ld diagram paints", diagramPaints);
  bench::PrintRow("Full repaint: 31 x 21 diagram " + what + ", strips, clue list",
                  bench::Format("%.2f ms processor (medians of %d; wall %.2f ms; the diagram alone "
                                "%.2f ms processor, %.2f ms wall; the clue list %.2f ms, %.2f "
                                "ms wall%s)",
                                processor, Repaints, median, diagramProcessor, diagram,
                                clueListProcessor, clueList, missed.c_str()),
                  "< 1.5 ms, the diagram < 0.7 ms",
                  processor < 1.5 && diagramProcessor < 0.7 && missed.empty());
}

void FillEveryLetter(TRunVorlixForm1 &form) {
  TPuzzleRecord &puzzle = form.Game().Record();
  for (int row = 1; row <= puzzle.Rows; ++row)
    for (int col = 1; col <= puzzle.Cols; ++col)
      puzzle.EntryAt(col, row) = puzzle.SolutionAt(col, row);
  form.Repaint();
  Application.ProcessMessages();
}

// Keys go to the form, as the keyboard's do: it sees them before any control.
// A diagram paint the key caused, at once or owed, counts against it.
void KeyFigure(TRunVorlixForm1 &form, const PaintCounter &counter) {
  std::vector<double> times;
  long diagramPaints = 0;
  for (int i = 0; i < Keys; ++i) {
    if (!form.GridCursor()) ClickSquare(form, 1, 1);
    const long before = counter.Paints();
    times.push_back(TimeOne(
        [&] { SendMessageA(form.Handle(), WM_CHAR, static_cast<WPARAM>('a' + i % 26), 1); }));
    Application.ProcessMessages();
    diagramPaints += counter.Paints() - before;
  }
  // Where the time goes: the clue line each key rebuilds.
  const double clueLine = bench::Median(
      TimeEach(Keys / 10, [&](int i) { form.RefreshClueLine(i % form.WordCount() + 1); }));
  const double median = bench::Median(times);
  bench::PrintRow("Key typed into the diagram, to the square drawn",
                  bench::Format("%.3f ms (median of %d; %ld diagram repaints; the clue line "
                                "rebuild alone %.3f ms)",
                                median, Keys, diagramPaints, clueLine),
                  "< 0.1 ms, no full repaint", median < 0.1 && diagramPaints == 0);
}

ULONGLONG Ticks(FILETIME time) {
  return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Processor time in milliseconds, user and kernel.
double ProcessCpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  return static_cast<double>(Ticks(kernel) + Ticks(user)) / 10000.0;
}

double ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  return static_cast<double>(Ticks(kernel) + Ticks(user)) / 10000.0;
}

void CelebrateFigure(TRunVorlixForm1 &form) {
  FillEveryLetter(form);
  const double process = ProcessCpuMs(), thread = ThreadCpuMs(), start = WallMs();
  form.ScoreBtnClick(&form.ScoreBtn);
  const double wall = WallMs() - start;
  const double processUsed = ProcessCpuMs() - process, threadUsed = ThreadCpuMs() - thread;
  const double share = wall > 0 ? 100.0 * processUsed / wall : 0;
  bench::PrintRow("Processor time during the completion animation",
                  bench::Format("%.1f %% (%.0f ms of %.0f ms; UI thread %.0f ms)", share,
                                processUsed, wall, threadUsed),
                  "< 5 % of its wall time", share < 5.0);
}

std::string PuzzleFile(const std::string &folder) {
  const TPuzzleRecord record = fixture::FullPuzzle(MaxCols, MaxRows, MaxWords);
  std::string bytes(MinPlayerFileSize - PuzzleRecordSize, '\0');
  bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
  const std::string path = folder + "Largest.exe";
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace

int main() {
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  const std::string folder =
      std::string(temp) + "vorlix-bench-player-" + std::to_string(GetCurrentProcessId()) + "\\";
  std::filesystem::create_directories(folder + "temp\\");
  // No progress file of an earlier run may fill the diagram.
  SetEnvironmentVariableA("TMP", (folder + "temp\\").c_str());
  Application.Initialize();
  {
    TRunVorlixForm1 form(PuzzleFile(folder));
    TVorlixProcs procs;
    form.Show();
    Application.ProcessMessages();
    {
      PaintCounter counter(form.GridBox);
      RepaintFigure(form, counter, "empty");
      KeyFigure(form, counter);
      FillEveryLetter(form);
      RepaintFigure(form, counter, "with every letter");
    }
    CelebrateFigure(form);
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
    Application.ProcessMessages();
  }
  SetEnvironmentVariableA("TMP", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
