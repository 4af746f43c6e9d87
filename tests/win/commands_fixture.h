// The tool bar commands on the small puzzle:
//
//   S U N - D    word 1 SUN; word 2 DAYS: D (5,1), A (5,2), Y (4,2), S (3,2);
//   O # S Y A    word 3 OWL: O (1,2), W (1,3), L (5,3); (4,1) a hyphen.
//   W # # # L
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "resources/pictures.h"
#include "tests/common/capture.h"
#include "tests/win/message_boxes.h"
#include "tests/win/player_fixture.h"
#include "toolkit/application.h"
#include "view/layout.h"

namespace fixture {

class CommandsTest : public PlayerTest {
 protected:
  // Every box is closed, so a test that meets one it did not expect fails
  // instead of hanging.
  MessageBoxWatcher boxes;

  // Destroys the window without closing it, so nothing is saved to restore.
  void DiscardPlayer() {
    form.reset();
    procs.reset();
    Pump();
    Application.Restart();
  }
  // A fresh window on a fresh record, also for each case of a table.
  void StartPlayerAfresh(const TPuzzleRecord &record) {
    DiscardPlayer();
    StartPlayer(record);
    boxes.Clear();
  }
  // The small puzzle with these letters already entered.
  void StartWith(const std::string &entries) {
    TPuzzleRecord record = SmallPuzzle();
    SetEntries(record, entries);
    StartPlayerAfresh(record);
    ASSERT_EQ(21, CellSize());
  }

  // A pixel inside square `index` of a row or column, away from its borders.
  int Centre(int index) const { return (index - 1) * CellSize() + CellSize() / 2; }

  // Selects a word by its author-title square, then an answer position.
  void SelectWord(int word, int position = 0) {
    Click(form->AcrosticBox, Centre(word), CellSize() / 2);
    if (position > 0) Click(form->AnswerBox, Centre(position), CellSize() / 2);
  }

  // Holding a tool button down, and letting it go, through the tool bar.
  void PressToolButton(TToolButton &button) { SendToButton(button, WM_LBUTTONDOWN, MK_LBUTTON); }
  void ReleaseToolButton(TToolButton &button) { SendToButton(button, WM_LBUTTONUP, 0); }

  // The player's letters, rows joined by '/': '.' empty, '#' black.
  std::string Entries() const { return EntriesOf(Puzzle()); }
  static void SetEntries(TPuzzleRecord &record, const std::string &rows) {
    fixture::SetEntries(record, rows);
  }

  // Squares of a box (row 1 for a strip) with a pixel of the colour.
  std::vector<std::pair<int, int>> SquaresWith(TControl &box, int cols, int rows, TColor colour) {
    std::vector<std::pair<int, int>> squares;
    for (int row = 1; row <= rows; ++row)
      for (int col = 1; col <= cols; ++col)
        if (SquareHasColour(box, col, row, colour)) squares.emplace_back(col, row);
    return squares;
  }
  std::vector<std::pair<int, int>> DiagramSquaresWith(TColor colour) {
    return SquaresWith(form->GridBox, Puzzle().Cols, Puzzle().Rows, colour);
  }

  // Whether the button shows the tool picture `index`, pixel for pixel
  // wherever its opaque pixels fall.
  bool ButtonShowsPicture(TToolButton &button, int index) {
    const TPixels picture = ToolPictures()[static_cast<size_t>(index)];
    int left = 0, top = 0, right = 0, bottom = 0;
    button.ToolBar()->ButtonRect(button, left, top, right, bottom);
    std::vector<COLORREF> shown;
    HDC dc = GetDC(button.ToolBar()->Handle());
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) shown.push_back(GetPixel(dc, x, y));
    ReleaseDC(button.ToolBar()->Handle(), dc);
    const int width = right - left, height = bottom - top, size = ToolPictureSize;
    for (int dy = 0; dy + size <= height; ++dy)
      for (int dx = 0; dx + size <= width; ++dx)
        if (PictureAt(picture, shown, width, dx, dy)) return true;
    return false;
  }

  // The tooltip text of a button, asked of the tool bar's tooltip control.
  static std::string TipOf(TToolButton &button) {
    HWND bar = button.ToolBar()->Handle();
    HWND tips = reinterpret_cast<HWND>(SendMessageA(bar, TB_GETTOOLTIPS, 0, 0));
    char text[256] = "";
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = bar;
    tool.uId = static_cast<UINT_PTR>(button.CommandId());
    tool.lpszText = text;
    SendMessageA(tips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return text;
  }

 private:
  static bool PictureAt(const TPixels &picture, const std::vector<COLORREF> &shown, int width,
                        int dx, int dy) {
    for (int y = 0; y < ToolPictureSize; ++y)
      for (int x = 0; x < ToolPictureSize; ++x) {
        const std::uint32_t pixel = picture[static_cast<size_t>(y * ToolPictureSize + x)];
        if ((pixel >> 24) == 0) continue;
        const COLORREF expected = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        if (shown[static_cast<size_t>((dy + y) * width + dx + x)] != expected) return false;
      }
    return true;
  }
  void SendToButton(TToolButton &button, UINT message, WPARAM flags) {
    int left = 0, top = 0, right = 0, bottom = 0;
    button.ToolBar()->ButtonRect(button, left, top, right, bottom);
    const LPARAM centre = MAKELPARAM((left + right) / 2, (top + bottom) / 2);
    SendMessageA(button.ToolBar()->Handle(), WM_MOUSEMOVE, flags, centre);
    SendMessageA(button.ToolBar()->Handle(), message, flags, centre);
    Pump();
  }
};

// The y ranges of rows holding a colour, as [first, last] pairs.
inline std::vector<std::pair<int, int>> RowBands(const TCapture &picture, COLORREF colour) {
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < picture.Height; ++y) {
    bool found = false;
    for (int x = 0; x < picture.Width && !found; ++x) found = picture.At(x, y) == colour;
    if (!found) continue;
    if (!bands.empty() && bands.back().second == y - 1)
      bands.back().second = y;
    else
      bands.emplace_back(y, y);
  }
  return bands;
}

// The help picture's headings and bullets in reading order: H for a
// heading, b for a bullet.
inline std::string HelpMarks(const TCapture &picture) {
  std::vector<std::pair<int, char>> marks;
  for (auto [top, bottom] : RowBands(picture, RGB(0, 0, 127))) marks.emplace_back(top, 'H');
  for (auto [top, bottom] : RowBands(picture, RGB(255, 0, 0))) marks.emplace_back(top, 'b');
  std::sort(marks.begin(), marks.end());
  std::string order;
  for (auto [top, mark] : marks) order += mark;
  return order;
}

}  // namespace fixture
