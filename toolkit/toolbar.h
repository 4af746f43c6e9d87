// The tool bar: picture buttons with tooltips, over the common controls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/offscreen_image.h"

// Pictures of one size with a transparency mask, from 32-bit pixels
// (0xAARRGGBB, alpha 0 transparent).
class TImageList {
 public:
  TImageList(int width, int height);
  ~TImageList();
  TImageList(const TImageList &) = delete;
  TImageList &operator=(const TImageList &) = delete;

  // Empties the list for pictures of another size.
  void Reset(int width, int height);
  // Pictures of another size are left out.
  void Add(const std::vector<std::vector<std::uint32_t>> &pictures);
  int Count() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  void *Handle() const { return handle_; }

 private:
  int width_, height_;
  void *handle_ = nullptr;
};

class TToolBar;

class TToolButton : public TObject {
 public:
  // A separator takes ImageIndex as its width in pixels.
  TToolButton(int imageIndex, std::string hint, bool separator = false);

  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  const std::string &Hint() const { return hint_; }
  void SetHint(const std::string &hint);
  bool IsSeparator() const { return separator_; }
  int CommandId() const { return commandId_; }
  TToolBar *ToolBar() const { return bar_; }

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

 private:
  friend class TToolBar;
  int imageIndex_;
  std::string hint_;
  bool separator_;
  int commandId_ = 0;
  TToolBar *bar_ = nullptr;
};

using TToolBarCustomDrawEvent = std::function<void(TObject *Sender, int left, int top, int right,
                                                   int bottom, bool &DefaultDraw)>;

class TToolBar : public TWinControl {
 public:
  TToolBar(TWinControl &parent, int buttonWidth, int buttonHeight);

  void SetImages(TImageList &images);
  // Buttons stay owned by the caller and must outlive the bar. Added in one
  // go, the bar lays itself out and asks to be drawn once, not per button.
  void AddButtons(const std::vector<TToolButton *> &buttons);
  // Sizes the bar to its buttons and its edges.
  void AutoSize();
  // Buttons of another size, as for another DPI; AutoSize then fits the bar.
  void SetButtonSize(int width, int height);
  void SetSeparatorWidth(TToolButton &separator, int width);
  int ButtonWidth() const { return buttonWidth_; }
  int ButtonHeight() const { return buttonHeight_; }
  // Where a button lies in the bar's client coordinates.
  void ButtonRect(const TToolButton &button, int &left, int &top, int &right, int &bottom) const;

  // Before the buttons are drawn; the canvas draws on the bar.
  TCanvas Canvas;
  TToolBarCustomDrawEvent OnCustomDraw;

 protected:
  std::intptr_t WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
  std::intptr_t Reflected(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  friend class TToolButton;
  TToolButton *ButtonAt(int x, int y) const;
  TToolButton *ButtonWithId(int id) const;
  void Refresh(TToolButton &button);

  int buttonWidth_, buttonHeight_;
  std::vector<TToolButton *> buttons_;
  void Release(TToolButton *button, TMouseButton which, int x, int y);
  TToolButton *pressed_ = nullptr;
  TMouseButton pressedWith_ = TMouseButton::mbLeft;
  // Where the system's bar draws itself before it is copied to the screen.
  TOffscreenImage image_;
  std::string tipText_;
  std::wstring tipTextWide_;
};

// The visual-styles API, for the tool bar's background.
namespace ThemeServices {
bool ThemesEnabled();
// The rebar class's own background (part 0), state 2.
void DrawRebarBackground(TCanvas &canvas, HWND window, int left, int top, int right, int bottom);
}  // namespace ThemeServices
