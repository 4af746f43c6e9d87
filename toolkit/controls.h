// The list box: a windowed child control over the system's own.
#pragma once

#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"

class TListBox : public TWinControl {
 public:
  explicit TListBox(TWinControl &parent);
  ~TListBox() override;

  void SetLines(std::vector<std::string> lines);
  // Puts text in the line's place; the selection goes with the old line,
  // and only that line is drawn again.
  void ReplaceItem(int index, const std::string &line);
  int Count() const;
  std::string Item(int index) const;

  // The selected line; -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The line that carries the focus rectangle; -1 for none.
  void SetCaretIndex(int index);
  int CaretIndex() const;
  int ItemHeight() const;
  void SetItemHeight(int height);
  void SetFont(const TFont &font);

  TNotifyEvent OnClick;

 protected:
  std::intptr_t WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  std::intptr_t Reflected(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void DrawItem(const void *item);
  void RedrawLine(int index);
  int SystemCaretIndex();
  void *font_ = nullptr;
  std::vector<std::string> lines_;
  // The system list keeps a caret line as long as it has lines, so "no
  // caret line" is ours: no focus rectangle until the caret moves again.
  bool caretHidden_ = false;
};
