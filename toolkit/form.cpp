// Top-level windows: frame, margin, size limits, show and close.
#include "toolkit/form.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "toolkit/accessible.h"
#include "toolkit/application.h"
#include "toolkit/gdi_count.h"
#include "toolkit/graphic.h"
#include "toolkit/letter_stamps.h"

namespace {

constexpr UINT WM_RELEASE_FORM = WM_APP + 1;

// Where a windowless control lies, in its form's client coordinates.
RECT BoundsOf(const TGraphicControl &control) {
  return {control.Left(), control.Top(), control.Left() + control.Width(),
          control.Top() + control.Height()};
}

TCreateArgs FormCreateArgs(const TFormArgs &args) {
  TCreateArgs create;
  create.ClassName = "VorlixForm";
  create.Style = WS_CAPTION | WS_CLIPCHILDREN;
  create.Style |= args.Owner ? WS_POPUP : WS_OVERLAPPED;
  if (args.Border == TFormBorder::Sizeable) create.Style |= WS_THICKFRAME;
  if (args.SystemMenu) create.Style |= WS_SYSMENU;
  if (args.MinimizeBox) create.Style |= WS_MINIMIZEBOX;
  if (args.MaximizeBox) create.Style |= WS_MAXIMIZEBOX;
  if (args.Border == TFormBorder::ToolWindow) create.ExStyle |= WS_EX_TOOLWINDOW;
  if (args.StayOnTop) create.ExStyle |= WS_EX_TOPMOST;
  create.Parent = args.Owner ? args.Owner->Handle() : nullptr;
  if (args.ClientWidth > 0 && args.ClientHeight > 0) {
    RECT outer{0, 0, args.ClientWidth + 2 * args.BorderWidth,
               args.ClientHeight + 2 * args.BorderWidth};
    AdjustWindowRectEx(&outer, create.Style, FALSE, create.ExStyle);
    create.Width = outer.right - outer.left;
    create.Height = outer.bottom - outer.top;
  }
  return create;
}

}  // namespace

TForm::TForm(const TFormArgs &args) : owner_(args.Owner) {
  // Read while the window is made, when it asks for its client area.
  BorderWidth = args.BorderWidth;
  CreateHandle(FormCreateArgs(args));
  lastClientWidth_ = ClientWidth();
  lastClientHeight_ = ClientHeight();
  if (!Application.MainForm) Application.MainForm = this;
}

TForm::~TForm() {
  if (Application.MainForm == this) Application.MainForm = nullptr;
}

void TForm::SetAccessibleGroups(std::vector<const TAccessibleGroupSource *> groups) {
  accessible_.reset();
  if (!groups.empty()) accessible_ = std::make_unique<TAccessibleTree>(Handle(), std::move(groups));
}

void TForm::SetBorderWidth(int width) {
  if (width == BorderWidth) return;
  BorderWidth = width;
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TForm::SetCaption(const std::string &caption) { SetWindowTextA(Handle(), caption.c_str()); }

std::string TForm::Caption() const {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(Handle())) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowTextA(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

// Until its first showing a form is kept centred, moved in the same step
// that sizes it: a top-level window's every move costs the system dearly,
// and the showing then has nothing left to move.
void TForm::SetSize(int width, int height) {
  if (!placed_) {
    Centre(width, height);
    return;
  }
  SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetClientSize(int width, int height) {
  if (ClientWidth() == width && ClientHeight() == height) return;
  SetSize(Width() - ClientWidth() + width, Height() - ClientHeight() + height);
  // A window smaller than its own frame has no client area to measure the
  // frame by; once it has a size, the frame is known.
  if (ClientWidth() != width || ClientHeight() != height)
    SetSize(Width() - ClientWidth() + width, Height() - ClientHeight() + height);
}

void TForm::Show() {
  if (!shown_) {
    shown_ = true;
    Application.ShowingErrors([this] {
      if (OnShow) OnShow(this);
    });
    if (closing_) return;
    if (!centred_) Centre(Width(), Height());
    placed_ = true;
  }
  ShowWindow(Handle(), SW_SHOW);
  UpdateWindow(Handle());
}

// Sized and centred on the owner or the screen in one move, yet not under
// the task bar where it would fit beside it. The size is the layout's own,
// so the system is not asked to hold it to the window's limits: under Wine
// that asks after every screen the window could be on.
void TForm::Centre(int width, int height) {
  RECT area{};
  if (owner_) {
    GetWindowRect(owner_->Handle(), &area);
  } else {
    area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  int left = area.left + (area.right - area.left - width) / 2;
  int top = area.top + (area.bottom - area.top - height) / 2;
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  if (left + width > work.right) left = work.right - width;
  if (top + height > work.bottom) top = work.bottom - height;
  if (left < work.left) left = work.left;
  if (top < work.top) top = work.top;
  SetWindowPos(Handle(), nullptr, left, top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
  centred_ = true;
}

void TForm::Close() {
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  if (action == TCloseAction::caNone) return;
  closing_ = true;
  ShowWindow(Handle(), SW_HIDE);
  if (Application.MainForm == this) Application.Terminate();
}

void TForm::Anchor(TControl &control, TAnchors anchors) {
  anchored_.push_back({&control, anchors});
}

void TForm::FollowAnchors() {
  const int width = ClientWidth(), height = ClientHeight();
  const int dx = width - lastClientWidth_, dy = height - lastClientHeight_;
  lastClientWidth_ = width;
  lastClientHeight_ = height;
  for (const TAnchored &anchored : anchored_) {
    TControl &control = *anchored.Control;
    const int left = control.Left() + (anchored.Anchors == TAnchors::RightBottom ? dx : 0);
    control.SetBounds(left, control.Top() + dy, control.Width(), control.Height());
  }
}

void TForm::Release() { PostMessageA(Handle(), WM_RELEASE_FORM, 0, 0); }

void TForm::DoKeyDown(std::uint16_t &key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::DoKeyPress(char &key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

std::intptr_t TForm::WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      return ClientInsideMargin(wParam, lParam, BorderWidth);
    case WM_ERASEBKGND:
      // The paint draws the face itself, off screen with everything on it.
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_CAPTURECHANGED:
      mouseControl_ = nullptr;
      break;
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
      ForgetLetterStamps();
      break;
    case WM_NCPAINT: {
      LRESULT result = DefaultProc(message, wParam, lParam);
      if (BorderWidth > 0) PaintMargin();
      return result;
    }
    case WM_GETMINMAXINFO: {
      auto *limits = reinterpret_cast<MINMAXINFO *>(lParam);
      if (Constraints.MinWidth > 0) limits->ptMinTrackSize.x = Constraints.MinWidth;
      if (Constraints.MinHeight > 0) limits->ptMinTrackSize.y = Constraints.MinHeight;
      return 0;
    }
    case WM_SIZE: {
      // Minimizing and restoring hide and show the window at the size it had.
      if (wParam == SIZE_MINIMIZED) return 0;
      const int width = LOWORD(lParam), height = HIWORD(lParam);
      if (width == resizedWidth_ && height == resizedHeight_) return 0;
      resizedWidth_ = width;
      resizedHeight_ = height;
      FollowAnchors();
      if (OnResize) OnResize(this);
      return 0;
    }
    case WM_CLOSE:
      Close();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (MouseMessage(message, wParam, lParam)) return 0;
      break;
    case WM_KEYDOWN: {
      std::uint16_t key = static_cast<std::uint16_t>(wParam);
      DoKeyDown(key, CurrentShiftState());
      return key == 0 ? 0 : DefaultProc(message, key, lParam);
    }
    case WM_CHAR: {
      char key = static_cast<char>(wParam);
      DoKeyPress(key);
      return 0;
    }
    case WM_QUERYENDSESSION:
      // An exception leaves through the toolkit's window procedure, which
      // shows it and answers 0: the session may not end.
      if (OnQueryEndSession) OnQueryEndSession(this);
      return TRUE;
    case WM_ENDSESSION:
      if (wParam && OnEndSession) OnEndSession(this);
      return 0;
    case WM_RELEASE_FORM:
      DestroyHandle();
      return 0;
    case WM_DPICHANGED: {
      if (OnDpiChanged) OnDpiChanged(this, HIWORD(wParam));
      const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
      SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      // A released form may outlive its window; its image and its
      // accessible objects go with the window.
      image_.Drop();
      accessible_.reset();
      break;
    case WM_GETOBJECT:
      if (accessible_) {
        const LRESULT answer = accessible_->Answer(wParam, lParam);
        if (answer != 0) return answer;
      }
      break;
    case WM_COMMAND:
      if (lParam) return ReflectTo(reinterpret_cast<HWND>(lParam), message, wParam, lParam);
      break;
    case WM_DRAWITEM:
      return ReflectTo(reinterpret_cast<DRAWITEMSTRUCT *>(lParam)->hwndItem, message, wParam,
                       lParam);
    case WM_NOTIFY:
      return ReflectTo(reinterpret_cast<NMHDR *>(lParam)->hwndFrom, message, wParam, lParam);
  }
  return DefaultProc(message, wParam, lParam);
}

void TForm::PaintMargin() {
  HDC dc = DcLent(GetWindowDC(Handle()));
  RECT window{}, client{};
  GetWindowRect(Handle(), &window);
  GetClientRect(Handle(), &client);
  MapWindowPoints(Handle(), HWND_DESKTOP, reinterpret_cast<POINT *>(&client), 2);
  OffsetRect(&client, -window.left, -window.top);
  RECT margin = client;
  InflateRect(&margin, BorderWidth, BorderWidth);
  ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
  FillRect(dc, &margin, GetSysColorBrush(COLOR_BTNFACE));
  DcGiveBack(Handle(), dc);
}

std::intptr_t TForm::ReflectTo(HWND child, unsigned message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
  TWinControl *control = FromHandle(child);
  // Tooltips speak for the control that owns them.
  if (!control && message == WM_NOTIFY) control = FromHandle(GetWindow(child, GW_OWNER));
  if (control && control != this) return control->Reflected(message, wParam, lParam);
  return DefaultProc(message, wParam, lParam);
}

void TForm::AddGraphic(TGraphicControl &control) { graphics_.push_back(&control); }

void TForm::RemoveGraphic(TGraphicControl &control) {
  graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), &control), graphics_.end());
  if (mouseControl_ == &control) mouseControl_ = nullptr;
  InvalidateArea(control.Left(), control.Top(), control.Width(), control.Height());
}

// A hidden window is drawn whole when it is shown: until then each area
// marked would only cost a trip to the system.
void TForm::InvalidateArea(int left, int top, int width, int height) {
  if (!Visible() || width <= 0 || height <= 0) return;
  const RECT area{left, top, left + width, top + height};
  InvalidateRect(Handle(), &area, FALSE);
}

// Drawn at once, on our image and then on the window, the way its paint
// would: asking the system to mark the area and then paint it costs more
// than the drawing itself. Before the first paint, the paint draws it all.
void TForm::RepaintArea(int left, int top, int width, int height) {
  if (!Handle() || width <= 0 || height <= 0) return;
  const RECT area{left, top, left + width, top + height};
  if (!painted_ || !IsWindowVisible(Handle()) || IsIconic(Handle())) {
    RedrawWindow(Handle(), &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  HDC screen = DcLent(GetDC(Handle()));
  try {
    DrawArea(image_.Surface(ClientWidth(), ClientHeight()), area);
  } catch (...) {
    DcGiveBack(Handle(), screen);
    throw;
  }
  image_.CopyTo(screen, area);
  DcGiveBack(Handle(), screen);
  // Drawn now: a paint owed there has nothing left to do.
  ValidateRect(Handle(), &area);
}

void TForm::Repaint() { RepaintArea(0, 0, ClientWidth(), ClientHeight()); }

// The face goes only where something shows it: not under a control that
// covers its whole box, nor under a child window, which the copy to the
// screen leaves out. A repaint of one such control needs none.
void TForm::FillFace(HDC image, const RECT &owed) {
  for (const TGraphicControl *control : graphics_) {
    const RECT bounds = BoundsOf(*control);
    if (control->Covers() && owed.left >= bounds.left && owed.top >= bounds.top &&
        owed.right <= bounds.right && owed.bottom <= bounds.bottom)
      return;
  }
  const int saved = SaveDC(image);
  for (const TGraphicControl *control : graphics_) {
    if (!control->Covers()) continue;
    const RECT bounds = BoundsOf(*control);
    ExcludeClipRect(image, bounds.left, bounds.top, bounds.right, bounds.bottom);
  }
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT area{};
    GetWindowRect(child, &area);
    MapWindowPoints(HWND_DESKTOP, Handle(), reinterpret_cast<POINT *>(&area), 2);
    ExcludeClipRect(image, area.left, area.top, area.right, area.bottom);
  }
  FillRect(image, &owed, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(image, saved);
}

// The face and every windowless control on the area owed, drawn off screen
// in full and then copied, so a repaint never flickers. The first paint
// goes straight to the screen: there is nothing there yet to flicker, and
// the window shows sooner without a fresh image of its size to fill first.
void TForm::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(Handle(), &paint);
  const RECT owed = paint.rcPaint;
  if (owed.right <= owed.left || owed.bottom <= owed.top) {
    EndPaint(Handle(), &paint);
    return;
  }
  const bool first = !painted_;
  painted_ = true;
  try {
    DrawArea(first ? screen : image_.Surface(ClientWidth(), ClientHeight()), owed);
  } catch (...) {
    EndPaint(Handle(), &paint);
    throw;
  }
  if (!first) image_.CopyTo(screen, owed);
  EndPaint(Handle(), &paint);
}

void TForm::DrawArea(HDC target, const RECT &area) {
  FillFace(target, area);
  for (TGraphicControl *control : graphics_) {
    const RECT bounds = BoundsOf(*control);
    RECT drawn{};
    if (!IntersectRect(&drawn, &bounds, &area)) continue;
    const int saved = SaveDC(target);
    SetViewportOrgEx(target, bounds.left, bounds.top, nullptr);
    IntersectClipRect(target, 0, 0, control->Width(), control->Height());
    try {
      control->Paint(target);
    } catch (...) {
      RestoreDC(target, saved);
      throw;
    }
    RestoreDC(target, saved);
  }
}

TGraphicControl *TForm::GraphicAt(int x, int y) const {
  for (auto control = graphics_.rbegin(); control != graphics_.rend(); ++control)
    if ((*control)->Contains(x, y)) return *control;
  return nullptr;
}

void TForm::CaptureMouseFor(TGraphicControl &control) {
  SetCapture(Handle());
  mouseControl_ = &control;
}

void TForm::ReleaseMouse() {
  mouseControl_ = nullptr;
  if (GetCapture() == Handle()) ReleaseCapture();
}

// A press goes to the control under the pointer; a release to the control
// its button went down on, or else to the one under the pointer.
bool TForm::MouseMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  const bool down =
      message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  TGraphicControl *control = down || !mouseControl_ ? GraphicAt(x, y) : mouseControl_;
  if (!control) return false;
  const LPARAM point = MAKELPARAM(static_cast<WORD>(static_cast<short>(x - control->Left())),
                                  static_cast<WORD>(static_cast<short>(y - control->Top())));
  control->Perform(message, wParam, point);
  return true;
}
