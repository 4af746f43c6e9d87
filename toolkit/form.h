// Top-level windows.
#pragma once

#include <vector>

#include "toolkit/control.h"

// Which client edges a control keeps its distance to as the form resizes.
enum class TAnchors { LeftBottom, RightBottom };

struct TSizeConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
};

enum class TFormBorder { Sizeable, ToolWindow };

// How a form's frame looks; one place for its style bits.
struct TFormArgs {
  TFormBorder Border = TFormBorder::Sizeable;
  bool MinimizeBox = true;
  bool MaximizeBox = true;
  bool SystemMenu = true;
  bool StayOnTop = false;
  TForm *Owner = nullptr;
};

class TForm : public TWinControl {
 public:
  explicit TForm(const TFormArgs &args = {});
  ~TForm() override;

  void SetCaption(const std::string &caption);
  std::string Caption() const;
  // Sets the outer size of the window, keeping its place.
  void SetSize(int width, int height);
  void SetClientSize(int width, int height);

  // First showing runs OnShow, then centres the window (on its owner when
  // it has one) and shows it; a form closed during OnShow stays hidden.
  void Show();
  // Runs OnClose; unless the action is caNone, hides the form and, for the
  // main form, ends the application. An exception from OnClose keeps it open.
  void Close();
  // Destroys the form once the messages already waiting for it are handled.
  void Release();

  void Anchor(TWinControl &control, TAnchors anchors);

  bool KeyPreview = false;
  int BorderWidth = 0;
  TSizeConstraints Constraints;

  TNotifyEvent OnShow;
  TCloseEvent OnClose;
  TNotifyEvent OnResize;
  TKeyPressEvent OnKeyPress;
  // Windows asks whether the session may end; a handler that throws (its
  // error shown as usual) says no.
  TNotifyEvent OnQueryEndSession;
  // The session ends while the form is open.
  TNotifyEvent OnEndSession;

  TForm *ParentForm() override { return this; }
  void DoKeyDown(std::uint16_t &key, TShiftState shift);
  void DoKeyPress(char &key);

 protected:
  std::intptr_t WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void CentreOnOwnerOrScreen();
  void FollowAnchors();
  void PaintMargin();
  std::intptr_t ReflectTo(HWND child, unsigned message, std::uintptr_t wParam,
                          std::intptr_t lParam);
  TForm *owner_ = nullptr;
  bool shown_ = false;
  bool closing_ = false;
  // The client size last reported as a resize.
  int resizedWidth_ = -1, resizedHeight_ = -1;
  struct TAnchored {
    TWinControl *Control;
    TAnchors Anchors;
  };
  std::vector<TAnchored> anchored_;
  int lastClientWidth_ = 0, lastClientHeight_ = 0;
};
