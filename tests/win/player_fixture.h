// Runs the real main window in this test program on a puzzle file of the
// test's own, with its own temporary folder, and drives it with messages.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_form.h"
#include "commands/vorlix_procs.h"
#include "puzzle/record.h"
#include "tests/common/puzzles.h"

namespace fixture {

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
  void Press(TWinControl &control, int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void Release(TWinControl &control, int x, int y, TMouseButton button = TMouseButton::mbLeft);
  void Click(TWinControl &control, int x, int y, TMouseButton button = TMouseButton::mbLeft);
  // A left click in the middle of a tool button, through the tool bar.
  void ClickToolButton(TToolButton &button);
  void TypeChars(const std::string &text, HWND target = nullptr);
  void KeyDown(WORD key, HWND target = nullptr);
  TColor PixelOf(TWinControl &control, int x, int y);
  // Centre pixel of diagram square (col, row), on its background.
  TColor SquareBackground(int col, int row);
  // Whether any pixel inside square (col, row) of a box has the colour.
  bool SquareHasColour(TWinControl &box, int col, int row, TColor colour);

  std::unique_ptr<TRunVorlixForm1> form;
  std::unique_ptr<TVorlixProcs> procs;

 private:
  std::string folder_;
};

}  // namespace fixture
