// Top-level windows.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/offscreen_image.h"

class TAccessibleGroupSource;
class TAccessibleTree;
class TGraphicControl;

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
  // The margin and the client size the window is made with (0: none), so
  // that no second trip to the system is needed for them: each change of a
  // top-level window's place or frame costs dozens of the Wine server's.
  int BorderWidth = 0;
  int ClientWidth = 0, ClientHeight = 0;
};

class TForm : public TWinControl {
 public:
  explicit TForm(const TFormArgs &args = {});
  ~TForm() override;

  void SetCaption(const std::string &caption);
  std::string Caption() const;
  // Sets the outer size of the window, keeping its place once shown.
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

  void Anchor(TControl &control, TAnchors anchors);

  // The windowless controls on the form, bottom first, kept by themselves.
  void AddGraphic(TGraphicControl &control);
  void RemoveGraphic(TGraphicControl &control);
  // An area of the client drawn later, or now, with the windowless controls
  // on it.
  void InvalidateArea(int left, int top, int width, int height);
  void RepaintArea(int left, int top, int width, int height);
  // The whole client area drawn now; the child windows draw themselves.
  void Repaint() override;
  // Mouse messages go to the control a button went down on until every
  // button is up again.
  void CaptureMouseFor(TGraphicControl &control);
  void ReleaseMouse();

  // What the form shows screen readers of its own drawing (none: only the
  // system's view of the window).
  void SetAccessibleGroups(std::vector<const TAccessibleGroupSource *> groups);
  TAccessibleTree *Accessible() const { return accessible_.get(); }

  bool KeyPreview = false;
  int BorderWidth = 0;
  // A margin of another width, the frame measured again at once.
  void SetBorderWidth(int width);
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
  // The window was moved to a screen of another DPI (or the screen's DPI
  // changed); the handler lays the window out for it, and the window then
  // goes where the system suggested.
  TDpiEvent OnDpiChanged;

  TForm *ParentForm() override { return this; }
  void DoKeyDown(std::uint16_t &key, TShiftState shift);
  void DoKeyPress(char &key);

 protected:
  std::intptr_t WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void Centre(int width, int height);
  void FollowAnchors();
  void PaintMargin();
  void Paint();
  // The face and the windowless controls over the area, on the target.
  void DrawArea(HDC target, const RECT &area);
  void FillFace(HDC image, const RECT &owed);
  bool MouseMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  TGraphicControl *GraphicAt(int x, int y) const;
  std::intptr_t ReflectTo(HWND child, unsigned message, std::uintptr_t wParam,
                          std::intptr_t lParam);
  TForm *owner_ = nullptr;
  std::unique_ptr<TAccessibleTree> accessible_;
  bool shown_ = false;
  // Centred for its present size, before its first showing; placed from
  // then on, and moved only by the user.
  bool centred_ = false;
  bool placed_ = false;
  bool closing_ = false;
  // The client size last reported as a resize.
  int resizedWidth_ = -1, resizedHeight_ = -1;
  std::vector<TGraphicControl *> graphics_;
  TGraphicControl *mouseControl_ = nullptr;
  bool painted_ = false;
  // What each paint after the first is drawn on.
  TOffscreenImage image_;
  struct TAnchored {
    TControl *Control;
    TAnchors Anchors;
  };
  std::vector<TAnchored> anchored_;
  int lastClientWidth_ = 0, lastClientHeight_ = 0;
};
