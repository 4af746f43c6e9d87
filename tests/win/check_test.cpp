// Check Answers: the unfinished report, the error crosses after their
// message, and the colour animation that ends in an empty selection.
#include <windows.h>
#include <windowsx.h>

#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <set>
#include <thread>

#include "tests/win/commands_fixture.h"
#include "toolkit/application.h"
#include "toolkit/timer.h"
#include "view/celebration.h"

namespace fixture {
namespace {

using Squares = std::vector<std::pair<int, int>>;
using Clock = std::chrono::steady_clock;

class CheckTest : public CommandsTest {
 protected:
  bool IsRed(int x, int y) { return PixelOf(form->GridBox, x, y) == clRed; }
  // Left, top, right and bottom of the red pixels inside a square.
  std::array<int, 4> RedBounds(int col, int row) {
    std::array<int, 4> bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = (row - 1) * CellSize() + 1; y < row * CellSize(); ++y)
      for (int x = (col - 1) * CellSize() + 1; x < col * CellSize(); ++x)
        if (IsRed(x, y))
          bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x),
                    std::max(bounds[3], y)};
    return bounds;
  }
};

TEST_F(CheckTest, UnfinishedDiagramIsOnlyReportedEvenWithWrongLetters) {
  StartWith("SXN-D/O#SYA/W###.");
  ClickToolButton(form->ScoreBtn);
  ASSERT_EQ(1u, boxes.Seen().size());
  EXPECT_EQ("Puzzle has not been completed !", boxes.Seen()[0].Text);
  EXPECT_EQ("PUZZLE", boxes.Seen()[0].Caption);
  EXPECT_EQ(Squares{}, DiagramSquaresWith(clRed));
  EXPECT_EQ("SXN-D/O#SYA/W###.", Entries());
}

TEST_F(CheckTest, OneWrongLetterIsReportedThenCrossedOutAlone) {
  struct Case {
    const char *name, *entries;
    int col, row;
  };
  for (const Case &c : {Case{"a wrong letter", "SUN-D/O#XYA/W###L", 3, 2},
                        Case{"a lower-case letter", "SUn-D/O#SYA/W###L", 3, 1}}) {
    SCOPED_TRACE(c.name);
    StartWith(c.entries);
    bool crossedBeforeClosing = false;
    boxes.SetOnBox([&](HWND) { crossedBeforeClosing = !DiagramSquaresWith(clRed).empty(); });
    ClickToolButton(form->ScoreBtn);
    EXPECT_FALSE(crossedBeforeClosing);
    EXPECT_EQ(std::vector<std::string>{"There are errors in the solution !"}, boxes.Texts());
    EXPECT_EQ(Squares({{c.col, c.row}}), DiagramSquaresWith(clRed));

    // Width 2, from 6 pixels inside the top-left lines to 5 before the
    // bottom-right ones, both ways: its ends reach one pixel further out.
    const int s = CellSize(), x0 = (c.col - 1) * s, y0 = (c.row - 1) * s;
    EXPECT_EQ((std::array<int, 4>{x0 + 5, y0 + 5, x0 + s - 5, y0 + s - 5}),
              RedBounds(c.col, c.row));
    for (int k = 0; k <= s - 12; ++k) {
      EXPECT_TRUE(IsRed(x0 + 6 + k, y0 + 6 + k)) << k;
      EXPECT_TRUE(IsRed(x0 + s - 6 - k, y0 + 6 + k)) << k;
    }
  }
}

TEST_F(CheckTest, TypingIntoACrossedSquareRemovesThatCrossOnly) {
  StartWith("SXN-Q/O#SYA/W###L");
  // The cursor first: highlighting the run afterwards would redraw it all.
  PressSquare(2, 1);
  ClickToolButton(form->ScoreBtn);
  ASSERT_EQ(Squares({{2, 1}, {5, 1}}), DiagramSquaresWith(clRed));
  TypeChars("u");
  EXPECT_EQ(Squares({{5, 1}}), DiagramSquaresWith(clRed));
  EXPECT_EQ('U', Puzzle().EntryAt(2, 1));
}

// The table's colours on a window, sampled from a thread of its own while
// the test's thread is busy animating.
class FlashWatcher {
 public:
  explicit FlashWatcher(const TControl &control)
      : window_(WindowOf(control)),
        origin_(PointIn(control, 0, 0)),
        width_(control.Width()),
        height_(control.Height()),
        thread_([this] { Watch(); }) {}
  ~FlashWatcher() { Stop(); }
  std::set<TColor> Stop() {
    if (!stop_.exchange(true)) thread_.join();
    return seen_;
  }

 private:
  void Watch() {
    while (!stop_) {
      for (TColor colour : CelebrationColors)
        if (ShowsColour(colour)) seen_.insert(colour);
      Sleep(5);
    }
  }
  bool ShowsColour(TColor colour) {
    const int left = GET_X_LPARAM(origin_), top = GET_Y_LPARAM(origin_);
    HDC dc = GetDC(window_);
    bool found = false;
    for (int y = top; y < top + height_ && !found; ++y)
      for (int x = left; x < left + width_ && !found; ++x) found = GetPixel(dc, x, y) == colour;
    ReleaseDC(window_, dc);
    return found;
  }
  HWND window_;
  LPARAM origin_;
  int width_, height_;
  std::set<TColor> seen_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST_F(CheckTest, CorrectDiagramFlashesItsLettersForOverASecondThenClearsTheSelection) {
  struct Case {
    const char *name;
    std::function<void()> select;
  };
  for (const Case &c : {Case{"a word and an answer position", [&] { SelectWord(2, 2); }},
                        Case{"a diagram cursor", [&] { PressSquare(3, 1); }}}) {
    SCOPED_TRACE(c.name);
    // The hyphen is left to the diagram's paint, which enters it.
    StartWith("SUN.D/O#SYA/W###L");
    c.select();
    FlashWatcher flashes(form->GridBox);
    const auto start = Clock::now();
    ClickToolButton(form->ScoreBtn);
    const auto took = Clock::now() - start;
    const std::set<TColor> flashed = flashes.Stop();

    EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
    // 120 batches, each pausing until a timer tick of 10 ms or more.
    EXPECT_GT(took, std::chrono::seconds(1));
    EXPECT_GE(flashed.size(), 4u);
    EXPECT_FALSE(form->GridCursor());
    EXPECT_EQ(0, CurrentWord());
    EXPECT_EQ(32, form->AnswerPos());
    EXPECT_EQ(-1, form->ClueList.ItemIndex());
    EXPECT_EQ(-1, form->ClueList.CaretIndex());
    // Repainted: no flashed letter stays, no square is highlighted.
    for (TColor colour : CelebrationColors) EXPECT_EQ(Squares{}, DiagramSquaresWith(colour));
    EXPECT_EQ(Squares{}, DiagramSquaresWith(clYellow));
    EXPECT_EQ(Squares{}, SquaresWith(form->AcrosticBox, 3, 1, clYellow));
  }
}

LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

TEST_F(CheckTest, InputDuringTheAnimationIsHandledAtOnceASecondCheckIncluded) {
  StartWith("SUN-D/O#SYA/W###L");
  // Posted now, they wait for the animation's first pause.
  const LPARAM square = PointIn(form->GridBox, Centre(3), Centre(2));
  PostMessageA(WindowOf(form->GridBox), WM_LBUTTONDOWN, MK_LBUTTON, square);
  PostMessageA(WindowOf(form->GridBox), WM_LBUTTONUP, 0, square);
  PostMessageA(form->Handle(), WM_CHAR, 'z', 1);
  int left = 0, top = 0, right = 0, bottom = 0;
  form->ToolBar.ButtonRect(form->ScoreBtn, left, top, right, bottom);
  const LPARAM button = Point((left + right) / 2, (top + bottom) / 2);
  PostMessageA(form->ToolBar.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, button);
  PostMessageA(form->ToolBar.Handle(), WM_LBUTTONUP, 0, button);

  const auto start = Clock::now();
  ClickToolButton(form->ScoreBtn);
  EXPECT_GT(Clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ('Z', Puzzle().EntryAt(3, 2));
  // The inner check found the new letter wrong; the outer one, already
  // past its judgement, cleared the selection and repainted at its end.
  EXPECT_EQ(std::vector<std::string>{"There are errors in the solution !"}, boxes.Texts());
  EXPECT_FALSE(form->GridCursor());
  EXPECT_EQ(Squares{}, DiagramSquaresWith(clRed));
}

// The letters flash without a background, but a click in between fills its
// run as at any other time.
TEST_F(CheckTest, AClickDuringTheAnimationFillsItsRunAtOnce) {
  StartWith("SUN-D/O#SYA/W###L");
  TTimer during;
  during.SetInterval(1);
  std::vector<TColor> seen;
  during.OnTimer = [&](TObject *) {
    during.SetEnabled(false);
    const LPARAM square = PointIn(form->GridBox, Centre(3), Centre(2));
    SendMessageA(WindowOf(form->GridBox), WM_LBUTTONDOWN, MK_LBUTTON, square);
    SendMessageA(WindowOf(form->GridBox), WM_LBUTTONUP, 0, square);
    for (int col = 3; col <= 5; ++col) seen.push_back(SquareBackground(col, 2));
  };
  ClickToolButton(form->ScoreBtn);
  EXPECT_EQ(std::vector<TColor>(3, clYellow), seen);
}

TEST_F(CheckTest, APauseInsideAPauseWaitsForATickOfItsOwn) {
  StartWith("SUN-D/O#SYA/W###L");
  TTimer other;
  other.SetInterval(1);
  std::chrono::steady_clock::duration inner{};
  other.OnTimer = [&](TObject *) {
    other.SetEnabled(false);
    // Long enough for the outer pause's tick to fall due meanwhile.
    Sleep(30);
    const auto start = Clock::now();
    procs->Pause(2);
    inner = Clock::now() - start;
  };
  // The other timer's tick is waiting before the outer pause begins.
  Sleep(30);
  procs->Pause(2);
  EXPECT_GE(inner, std::chrono::milliseconds(9));
}

}  // namespace
}  // namespace fixture
