/*
 * Drives the real main window from the test's own thread and reads the result back from its
 * pixels. SetUp gives each test a folder of its own, StartPlayer writes a puzzle file there and
 * opens the form on it, and TearDown undoes both. The input helpers send window messages directly,
 * so the handlers have finished when the send returns, and then pump the queue for whatever was
 * posted or still has to be painted. Graphic controls have no window, so messages and device
 * contexts for them go by way of their parent.
 */
#include "tests/win/player_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "toolkit/application.h"
#include "view/layout.h"

namespace fixture {

TBounds BoundsOf(const TControl &control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// A control that is neither graphic nor windowed makes the reference cast throw std::bad_cast.
HWND WindowOf(const TControl &control) {
  if (const auto *graphic = dynamic_cast<const TGraphicControl *>(&control))
    return graphic->Parent().Handle();
  return dynamic_cast<const TWinControl &>(control).Handle();
}

LPARAM PointIn(const TControl &control, int x, int y) {
  if (dynamic_cast<const TGraphicControl *>(&control)) {
    x += control.Left();
    y += control.Top();
  }
  // The casts keep negative coordinates: -1 is packed as 0xFFFF, which a handler reading a signed
  // 16-bit value gets back as -1.
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                    static_cast<WORD>(static_cast<short>(y)));
}

ControlDC::ControlDC(const TControl &control) : window_(WindowOf(control)), dc_(GetDC(window_)) {
  if (!dynamic_cast<const TGraphicControl *>(&control)) return;
  // The origin moves first because IntersectClipRect takes logical coordinates; (0, 0) is by then
  // the control's corner.
  SetViewportOrgEx(dc_, control.Left(), control.Top(), nullptr);
  IntersectClipRect(dc_, 0, 0, control.Width(), control.Height());
}

// A window class with a device context of its own keeps origin and clip after ReleaseDC, so both
// are reset for the next user.
ControlDC::~ControlDC() {
  SetViewportOrgEx(dc_, 0, 0, nullptr);
  SelectClipRgn(dc_, nullptr);
  ReleaseDC(window_, dc_);
}

// A file that can't be opened reads as an empty string.
std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool FileExists(const std::string &path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string PuzzleFileBytes(const TPuzzleRecord &record) {
  // The padding leaves room for the record, so the whole file is MinPlayerFileSize bytes as long
  // as sizeof record equals PuzzleRecordSize.
  std::string bytes(MinPlayerFileSize - PuzzleRecordSize, '\0');
  bytes.append(reinterpret_cast<const char *>(&record), sizeof record);
  return bytes;
}

void PlayerTest::SetUp() {
  // Keeps the folders of two tests in one process apart even when both start within the same clock
  // tick.
  static int run = 0;
  char temp[MAX_PATH + 1];
  GetTempPathA(sizeof temp, temp);
  // Process ids come round again in each new Wine session, so the clock
  // keeps a folder left by an aborted run from being taken for ours.
  folder_ = std::string(temp) + "vorlix-gui-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(GetTickCount64()) + "-" + std::to_string(++run) + "\\";
  std::filesystem::create_directories(TempFolder());
  // The window finds its temporary folder the way Windows says: TMP first.
  SetEnvironmentVariableA("TMP", TempFolder().c_str());
  Application.Restart();
}

// The form goes before the folder, since Windows won't delete a file that is still open. Passing
// null removes TMP from this process's environment, and the error code keeps a failed removal from
// throwing.
void PlayerTest::TearDown() {
  form.reset();
  procs.reset();
  Pump();
  Application.Restart();
  SetEnvironmentVariableA("TMP", nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void PlayerTest::StartPlayer(const TPuzzleRecord &record, const std::string &fileName) {
  const std::string path = folder_ + fileName;
  WriteFile(path, PuzzleFileBytes(record));
  StartPlayerOnFile(path);
}

void PlayerTest::StartPlayerOnFile(const std::string &path) {
  form = std::make_unique<TRunVorlixForm1>(path);
  // The tests that look at the progress file expect it written at close, or
  // at the delay they choose: an emulated run can take seconds between keys.
  form->SetSaveDelay(24 * 60 * 60 * 1000);
  procs = std::make_unique<TVorlixProcs>();
  form->Show();
  Pump();
}

// The form object outlives its closed window until TearDown, so a test can still look at it.
void PlayerTest::ClosePlayer() {
  SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
  Pump();
}

void PlayerTest::Pump() { Application.ProcessMessages(); }

namespace {

UINT DownMessage(TMouseButton button) {
  return button == TMouseButton::mbRight    ? WM_RBUTTONDOWN
         : button == TMouseButton::mbMiddle ? WM_MBUTTONDOWN
                                            : WM_LBUTTONDOWN;
}

WPARAM ButtonFlag(TMouseButton button) {
  return button == TMouseButton::mbRight    ? MK_RBUTTON
         : button == TMouseButton::mbMiddle ? MK_MBUTTON
                                            : MK_LBUTTON;
}

LPARAM Point(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                    static_cast<WORD>(static_cast<short>(y)));
}

}  // namespace

namespace {

// A windowless control is handed the message as its form would hand it on,
// wherever the point lies.
void SendTo(TControl &control, UINT message, WPARAM wParam, int x, int y) {
  if (auto *graphic = dynamic_cast<TGraphicControl *>(&control))
    graphic->Perform(message, wParam, Point(x, y));
  else
    SendMessageA(WindowOf(control), message, wParam, Point(x, y));
}

}  // namespace

void PlayerTest::Press(TControl &control, int x, int y, TMouseButton button) {
  SendTo(control, DownMessage(button), ButtonFlag(button), x, y);
  Pump();
}

void PlayerTest::Release(TControl &control, int x, int y, TMouseButton button) {
  // The up message follows its down message in the message numbers.
  SendTo(control, DownMessage(button) + 1, 0, x, y);
  Pump();
}

void PlayerTest::Click(TControl &control, int x, int y, TMouseButton button) {
  Press(control, x, y, button);
  Release(control, x, y, button);
}

void PlayerTest::ClickToolButton(TToolButton &button) {
  int left = 0, top = 0, right = 0, bottom = 0;
  button.ToolBar()->ButtonRect(button, left, top, right, bottom);
  const LPARAM centre = Point((left + right) / 2, (top + bottom) / 2);
  HWND bar = button.ToolBar()->Handle();
  SendMessageA(bar, WM_MOUSEMOVE, 0, centre);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageA(bar, WM_LBUTTONUP, 0, centre);
  Pump();
}

void PlayerTest::PressSquare(int col, int row, TMouseButton button) {
  // With squares of 20 pixels, column 3 gives x = 2 * 20 + 10 = 50.
  const int x = (col - 1) * CellSize() + CellSize() / 2,
            y = (row - 1) * CellSize() + CellSize() / 2;
  Press(form->GridBox, x, y, button);
  Release(form->GridBox, x, y, button);
}

void PlayerTest::TypeChars(const std::string &text, HWND target) {
  // Without the cast a signed char above 127 would be sign-extended into a huge wParam. Only
  // WM_CHAR is sent, so key-down handlers don't run.
  for (char character : text)
    SendMessageA(target ? target : form->Handle(), WM_CHAR, static_cast<unsigned char>(character),
                 1);
  Pump();
}

// SetKeyboardState changes the calling thread's key table, which GetKeyState reads. The form lives
// on this thread, so its handler runs inside SendMessageA and sees the keys held; the old table is
// back before Pump runs queued messages. No WM_CHAR follows, as the message skips
// TranslateMessage.
void PlayerTest::KeyDown(WORD key, HWND target, TShiftState held) {
  BYTE before[256] = {}, during[256] = {};
  GetKeyboardState(before);
  std::copy(std::begin(before), std::end(before), std::begin(during));
  const BYTE down = 0x80;
  if (held & ssCtrl) during[VK_CONTROL] = during[VK_LCONTROL] = down;
  if (held & ssShift) during[VK_SHIFT] = during[VK_LSHIFT] = down;
  SetKeyboardState(during);
  SendMessageA(target ? target : form->Handle(), WM_KEYDOWN, key, 1);
  SetKeyboardState(before);
  Pump();
}

TColor PlayerTest::PixelOf(TControl &control, int x, int y) {
  // The temporary device context lives to the end of the full expression, so the pixel is read
  // before it is released.
  return GetPixel(ControlDC(control).Handle(), x, y);
}

TColor PlayerTest::SquareBackground(int col, int row) {
  // Corner pixels just inside the border, away from any letter.
  return PixelOf(form->GridBox, (col - 1) * CellSize() + 2, (row - 1) * CellSize() + 2);
}

bool PlayerTest::SquareHasColour(TControl &box, int col, int row, TColor colour) {
  const ControlDC boxDC(box);
  HDC dc = boxDC.Handle();
  bool found = false;
  for (int y = (row - 1) * CellSize() + 1; y < row * CellSize() && !found; ++y)
    for (int x = (col - 1) * CellSize() + 1; x < col * CellSize() && !found; ++x)
      found = GetPixel(dc, x, y) == colour;
  return found;
}

TInk PlayerTest::LetterInk(TControl &box, int col, int row) {
  const int left = (col - 1) * CellSize() + 1, top = (row - 1) * CellSize() + 1;
  const int right = col * CellSize() - 1, bottom = row * CellSize() - 1;
  const ControlDC boxDC(box);
  HDC dc = boxDC.Handle();
  // No letter reaches the corner just inside the border lines.
  const COLORREF fill = GetPixel(dc, left, top);
  // Starts inside out, so the first differing pixel sets all four edges. With squares of 20,
  // square (1, 1) starts as {20, 20, 0, 0, 0}, and a pixel at (5, 7) makes it {5, 7, 5, 7, 1}. A
  // blank square keeps Left > Right and Count 0.
  TInk ink{right + 1, bottom + 1, left - 1, top - 1, 0};
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      if (GetPixel(dc, x, y) == fill) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x),
             std::max(ink.Bottom, y), ink.Count + 1};
    }
  return ink;
}

void PlayerTest::ResizeWindow(int width, int height) {
  // SWP_NOMOVE makes Windows ignore the two zeros given as position.
  SetWindowPos(form->Handle(), nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
}

void PlayerTest::RepaintWindow() {
  form->Repaint();
  Pump();
}

}  // namespace fixture

// GoogleTest finds this by argument-dependent lookup, so it stands outside the fixture namespace,
// beside TBounds; failed comparisons then show "(3, 4) 20 x 10" instead of raw bytes.
void PrintTo(const TBounds &bounds, std::ostream *out) {
  *out << "(" << bounds.Left << ", " << bounds.Top << ") " << bounds.Width << " x "
       << bounds.Height;
}
