// Runs the real main window in this test program on a puzzle file of the
// test's own, with its own temporary folder, and drives it with messages.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/vorlix_procs.h"
#include "puzzle/record.h"
#include "tests/common/puzzles.h"
#include "view/layout.h"

namespace fixture {

// Where a letter's pixels lie inside a square: every pixel within the
// square's border lines that differs from the square's fill.
struct TInk {
  int Left = 0, Top = 0, Right = -1, Bottom = -1;  // inclusive
  int Count = 0;
};

TBounds BoundsOf(const TControl &control);
// The window that shows a control (a windowless one's form), and a point of
// the control in that window's coordinates.
HWND WindowOf(const TControl &control);
LPARAM PointIn(const TControl &control, int x, int y);

// A device context on a control's pixels, in the control's own coordinates:
// a windowless control's are its form's, moved to its place and clipped to it.
class ControlDC {
 public:
  explicit ControlDC(const TControl &control);
  ~ControlDC();
  ControlDC(const ControlDC &) = delete;
  ControlDC &operator=(const ControlDC &) = delete;
  HDC Handle() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

std::string ReadFile(const std::string &path);
void WriteFile(const std::string &path, const std::string &bytes);
bool FileExists(const std::string &path);
// Zero bytes up to the smallest accepted size, then the record.
std::string PuzzleFileBytes(const TPuzzleRecord &record);

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the puzzle file under `fileName` and shows the window on it.
  void StartPlayer(const TPuzzleRecord &record, const std::string &fileName = "Puzzle.exe");
  void StartPlayerOnFile(const std::string &path);
  void ClosePlayer();
  void Pump();

  std::string Folder() const { return folder_; }
  std::string TempFolder() const { return folder_ + "temp\\"; }

  // Real messages to the real controls.
  void Press(TControl &control, int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void Release(TControl &control, int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void Click(TControl &control, int x, int y, TMouseButton button = TMouseButton::mbLeft);
  // A press and release in the middle of diagram square (col, row).
  void PressSquare(int col, int row, TMouseButton button = TMouseButton::mbLeft);
  // A left click in the middle of a tool button, through the tool bar.
  void ClickToolButton(TToolButton &button);
  void TypeChars(const std::string &text, HWND target = nullptr);
  // Ctrl and Shift in `held` are down for this key only, as GetKeyState sees them.
  void KeyDown(WORD key, HWND target = nullptr, TShiftState held = 0);
  TColor PixelOf(TControl &control, int x, int y);
  // Centre pixel of diagram square (col, row), on its background.
  TColor SquareBackground(int col, int row);
  // Whether any pixel inside square (col, row) of a box has the colour.
  bool SquareHasColour(TControl &box, int col, int row, TColor colour);
  // The letter drawn in square (col, row) of a box; strips have row 1.
  TInk LetterInk(TControl &box, int col, int row);
  // Outer size, as a drag of the frame would leave it; the place stays.
  void ResizeWindow(int width, int height);
  // The whole window drawn again from the state, as after uncovering it.
  void RepaintWindow();

  // The window's game, and its square sizes; before a window, an empty record.
  TPuzzleRecord &Puzzle() { return form ? form->Game().Record() : noPuzzle_; }
  const TPuzzleRecord &Puzzle() const { return form ? form->Game().Record() : noPuzzle_; }
  int CurrentWord() const { return form ? form->Game().CurrentWord() : 0; }
  int CellSize() const { return form ? form->CellSize() : 0; }
  int BaseCellSize() const { return form ? form->BaseCellSize() : 0; }

  std::unique_ptr<TRunVorlixForm1> form;
  std::unique_ptr<TVorlixProcs> procs;

 private:
  std::string folder_;
  TPuzzleRecord noPuzzle_{};
};

}  // namespace fixture

void PrintTo(const TBounds &bounds, std::ostream *out);
