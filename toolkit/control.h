// Windowed controls: one window procedure for every control of ours, which
// forwards each message to the object behind the window.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/types.h"

class TForm;

// What a control's system window is made from, in one readable place.
struct TCreateArgs {
  const char *ClassName = nullptr;  // a class of ours, or a system class to subclass
  unsigned long Style = 0;
  unsigned long ExStyle = 0;
  std::string Text;
  HWND Parent = nullptr;
};

class TWinControl : public TObject {
 public:
  TWinControl() = default;
  TWinControl(const TWinControl &) = delete;
  TWinControl &operator=(const TWinControl &) = delete;
  ~TWinControl() override;

  HWND Handle() const { return handle_; }
  // The control of ours behind a window, if any.
  static TWinControl *FromHandle(HWND window);

  void SetBounds(int left, int top, int width, int height);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  int ClientWidth() const;
  int ClientHeight() const;
  bool Visible() const;

  // Draws the control now, not at some later paint; a form draws its own
  // surface and its drawn controls (paint boxes, labels), while windowed
  // controls such as lists and tool bars draw themselves when they change.
  void Repaint();
  // Drawn on its parent's behalf, like a paint box, rather than a control
  // with a life of its own.
  virtual bool IsGraphicControl() const { return false; }
  void SetFocus();
  // Above its siblings, where it covers them.
  void BringToFront();

  TKeyEvent OnKeyDown;

  // The form this control sits on (itself for a form).
  virtual TForm *ParentForm();

 protected:
  void CreateHandle(const TCreateArgs &args);
  void DestroyHandle();
  virtual std::intptr_t WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  std::intptr_t DefaultProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  // Answers the client-size question with a margin of `margin` pixels inside
  // the usual frame, left outside the client area like the frame itself.
  std::intptr_t ClientInsideMargin(std::uintptr_t wParam, std::intptr_t lParam, int margin);
  // Messages sent to the parent about this control come back here.
  virtual std::intptr_t Reflected(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  std::intptr_t DefaultReflected(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 private:
  friend std::intptr_t DispatchToControl(HWND, unsigned, std::uintptr_t, std::intptr_t);
  friend class TForm;
  bool PreviewKey(unsigned message, std::uintptr_t &wParam);

  HWND handle_ = nullptr;
  void *systemProc_ = nullptr;  // the subclassed system control's own procedure
};

TShiftState CurrentShiftState();
// Which button a mouse message of any kind is about.
TMouseButton MouseButtonOf(unsigned message);
