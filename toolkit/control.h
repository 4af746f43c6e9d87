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
  int Width = 0, Height = 0;
};

// Anything placed on a window: a window of its own, or drawn on its
// parent's face.
class TControl : public TObject {
 public:
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Draws the control now, not at some later paint.
  virtual void Repaint() = 0;
};

class TWinControl : public TControl {
 public:
  TWinControl() = default;
  TWinControl(const TWinControl &) = delete;
  TWinControl &operator=(const TWinControl &) = delete;
  ~TWinControl() override;

  HWND Handle() const { return handle_; }
  // The control of ours behind a window, if any.
  static TWinControl *FromHandle(HWND window);

  void SetBounds(int left, int top, int width, int height) override;
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  int ClientWidth() const;
  int ClientHeight() const;
  bool Visible() const;
  // Dots per inch of the screen the window is on (96 without scaling).
  int Dpi() const;

  // A form draws its own face and its windowless controls (paint boxes,
  // labels); windowed controls such as lists and tool bars draw themselves
  // when they change.
  void Repaint() override;
  void SetFocus();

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
