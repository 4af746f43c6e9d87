// The toolkit's one window procedure, and what every control shares.
#include "toolkit/control.h"

#include <windows.h>
#include <windowsx.h>

#include <unordered_map>

#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/gdi_count.h"
#include "toolkit/platform.h"

// Routes window messages to control objects. A map ties a window handle to its object: windows of
// our own classes enter it at WM_NCCREATE, system controls once CreateHandle has made them and
// swapped in our procedure. From then on DispatchToControl looks the object up, offers keys to the
// form, and calls the virtual WndProc, which falls back on DefaultProc. WM_NCDESTROY ends the tie
// and clears the handle. Position and size are asked of the system on demand, not stored.
std::intptr_t DispatchToControl(HWND window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

namespace {

// Class names that start with this are registered here; other names are taken as existing system
// classes and subclassed.
constexpr const char *OwnClassPrefix = "Vorlix";
// Which control each window belongs to, kept here rather than on the window
// (a property, or the user data slot that system controls may use): Wine
// answers a window property through its server, a round trip on every
// message.
std::unordered_map<HWND, TWinControl *> &Controls() {
  static std::unordered_map<HWND, TWinControl *> controls;
  return controls;
}

TWinControl *ControlOf(HWND window) {
  // Looked up with find, as operator[] would add an empty entry for a window that is not ours.
  const auto found = Controls().find(window);
  return found == Controls().end() ? nullptr : found->second;
}

void AttachControl(HWND window, TWinControl *control) { Controls()[window] = control; }

LRESULT CALLBACK ToolkitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The creation parameter holds the object, so the tie is made before this message is dispatched.
  // Anything sent earlier finds no control and gets the system's default handling.
  if (message == WM_NCCREATE) {
    auto *create = reinterpret_cast<CREATESTRUCTA *>(lParam);
    AttachControl(window, static_cast<TWinControl *>(create->lpCreateParams));
  }
  return DispatchToControl(window, message, wParam, lParam);
}

void RegisterOwnClass(const char *name) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Succeeds from the second control of a class on, as the class is registered by then.
  if (GetClassInfoExA(GetModuleHandleA(nullptr), name, &windowClass)) return;
  // Our windows draw from their whole size, so a new size needs all of it
  // drawn again, not only the part it uncovered. No double-clicks: a quick
  // second press is a press like the first.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = ToolkitWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}

// Searching backwards from position 0 can match only at the start: "VorlixX" gives 0, "XVorlix"
// gives npos.
bool IsOwnClass(const char *name) { return std::string(name).rfind(OwnClassPrefix, 0) == 0; }

}  // namespace

std::intptr_t DispatchToControl(HWND window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  TWinControl *control = ControlOf(window);
  if (!control) return DefWindowProcA(window, message, wParam, lParam);
  // The last message a window gets. The default procedure must run first, since it needs handle_;
  // the control's own WndProc is not called for this message.
  if (message == WM_NCDESTROY) {
    LRESULT result = control->DefaultProc(message, wParam, lParam);
    Controls().erase(window);
    control->handle_ = nullptr;
    UserDestroyed();
    return result;
  }
  // Messages arrive while CreateWindowExA is still running, before CreateHandle can store the
  // handle, and WndProc may already need it.
  if (!control->handle_) control->handle_ = window;
  LRESULT result = 0;
  Application.ShowingErrors([&] {
    // PreviewKey takes wParam by reference, so a key the form exchanged reaches WndProc as the new
    // one. A swallowed key, like an exception, leaves the result 0.
    if ((message == WM_KEYDOWN || message == WM_CHAR) && control->PreviewKey(message, wParam))
      return;
    result = control->WndProc(message, wParam, lParam);
  });
  return result;
}

TWinControl *TWinControl::FromHandle(HWND window) { return window ? ControlOf(window) : nullptr; }

TMouseButton MouseButtonOf(unsigned message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return TMouseButton::mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return TMouseButton::mbMiddle;
    default:
      return TMouseButton::mbLeft;
  }
}

// A negative state means the key is down; a mere toggle sets the low bit and stays positive.
// GetKeyState answers for the moment of the message being handled, not for the present.
TShiftState CurrentShiftState() {
  TShiftState shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
  if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
  if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
  return shift;
}

// Derived parts are gone by now, so messages sent during destruction reach TWinControl's WndProc,
// not an override. A class whose override must see them has to call DestroyHandle in its own
// destructor.
TWinControl::~TWinControl() { DestroyHandle(); }

void TWinControl::CreateHandle(const TCreateArgs &args) {
  const bool own = IsOwnClass(args.ClassName);
  if (own) RegisterOwnClass(args.ClassName);
  HWND window = CreateWindowExA(args.ExStyle, args.ClassName, args.Text.c_str(), args.Style, 0, 0,
                                args.Width, args.Height, args.Parent, nullptr,
                                GetModuleHandleA(nullptr), own ? this : nullptr);
  if (!window)
    throw std::runtime_error("Cannot create a window of class " + std::string(args.ClassName) +
                             " (error " + std::to_string(GetLastError()) + ")");
  UserCreated();
  handle_ = window;
  // A system control's creation messages went to its own procedure alone. The map entry comes
  // before the swap, so the first message through our procedure finds its object.
  if (!own) {
    AttachControl(window, this);
    systemProc_ = reinterpret_cast<void *>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ToolkitWindowProc)));
  }
}

void TWinControl::DestroyHandle() {
  if (handle_) DestroyWindow(handle_);
  handle_ = nullptr;
}

std::intptr_t TWinControl::DefaultProc(unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
  // The value SetWindowLongPtrA returned may be a special handle instead of a plain address, so it
  // must go through CallWindowProcA.
  if (systemProc_)
    return CallWindowProcA(reinterpret_cast<WNDPROC>(systemProc_), handle_, message, wParam,
                           lParam);
  return DefWindowProcA(handle_, message, wParam, lParam);
}

std::intptr_t TWinControl::ClientInsideMargin(std::uintptr_t wParam, std::intptr_t lParam,
                                              int margin) {
  const LRESULT result = DefaultProc(WM_NCCALCSIZE, wParam, lParam);
  // WM_NCCALCSIZE passes a structure when wParam is nonzero and a bare rectangle otherwise. Either
  // holds the client area after the default call; a margin of 2 turns 100 by 50 into 96 by 46.
  RECT *client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS *>(lParam)->rgrc[0]
                        : reinterpret_cast<RECT *>(lParam);
  InflateRect(client, -margin, -margin);
  return result;
}

std::intptr_t TWinControl::WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == WM_KEYDOWN && OnKeyDown) {
    // A handler that sets the key to 0 stops it here; another value replaces the key for the
    // default procedure.
    std::uint16_t key = static_cast<std::uint16_t>(wParam);
    OnKeyDown(this, key, CurrentShiftState());
    if (key == 0) return 0;
    wParam = key;
  }
  return DefaultProc(message, wParam, lParam);
}

std::intptr_t TWinControl::Reflected(unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam) {
  return DefaultReflected(message, wParam, lParam);
}

// What the parent would have done with the notification had we not asked.
std::intptr_t TWinControl::DefaultReflected(unsigned message, std::uintptr_t wParam,
                                            std::intptr_t lParam) {
  HWND parent = GetParent(handle_);
  return parent ? DefWindowProcA(parent, message, wParam, lParam) : 0;
}

// The form sees every key first; a key it clears goes no further.
bool TWinControl::PreviewKey(unsigned message, std::uintptr_t &wParam) {
  TForm *form = ParentForm();
  if (!form || !form->KeyPreview || form == this) return false;
  // WM_KEYDOWN and WM_CHAR are previewed separately. The message loop translates before it
  // dispatches, so clearing the key-down does not hold back the character already posted.
  if (message == WM_KEYDOWN) {
    std::uint16_t key = static_cast<std::uint16_t>(wParam);
    form->DoKeyDown(key, CurrentShiftState());
    wParam = key;
    return key == 0;
  }
  char key = static_cast<char>(wParam);
  form->DoKeyPress(key);
  // Widened through unsigned char: where char is signed, 0xE9 would otherwise become a huge value.
  wParam = static_cast<unsigned char>(key);
  return key == 0;
}

TForm *TWinControl::ParentForm() {
  HWND window = handle_;
  while (window) {
    HWND parent = GetParent(window);
    // GetParent returns the owner for a window that is not a child, so the style test ends the
    // climb at the top-level window.
    if (!parent || !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) break;
    window = parent;
  }
  return dynamic_cast<TForm *>(window ? ControlOf(window) : nullptr);
}

namespace {
RECT WindowRectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  HWND parent = GetParent(window);
  // A child's corners become relative to its parent's client area, as SetWindowPos expects: screen
  // (130, 240) with the parent's origin at (100, 200) gives (30, 40). Other windows keep screen
  // coordinates.
  if (parent && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&rect), 2);
  return rect;
}
}  // namespace

// Placing a window where it is already still costs the system a round trip.
void TWinControl::SetBounds(int left, int top, int width, int height) {
  const RECT now = WindowRectInParent(handle_);
  if (now.left == left && now.top == top && now.right - now.left == width &&
      now.bottom - now.top == height)
    return;
  SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int TWinControl::Left() const { return WindowRectInParent(handle_).left; }
int TWinControl::Top() const { return WindowRectInParent(handle_).top; }
int TWinControl::Width() const {
  RECT rect = WindowRectInParent(handle_);
  return rect.right - rect.left;
}
int TWinControl::Height() const {
  RECT rect = WindowRectInParent(handle_);
  return rect.bottom - rect.top;
}
int TWinControl::ClientWidth() const {
  RECT rect{};
  GetClientRect(handle_, &rect);
  // A client rectangle starts at 0, 0, so its right edge is the width.
  return rect.right;
}
int TWinControl::ClientHeight() const {
  RECT rect{};
  GetClientRect(handle_, &rect);
  return rect.bottom;
}
// False also while a parent window is hidden, as IsWindowVisible checks the ancestors too.
bool TWinControl::Visible() const { return handle_ && IsWindowVisible(handle_); }

// Asked by name: systems before Windows 10 have only the screen's one DPI.
int TWinControl::Dpi() const {
  using TGetDpiForWindow = UINT(WINAPI *)(HWND);
  // Looked up once and kept, even when the answer is null.
  static const auto getDpiForWindow =
      reinterpret_cast<TGetDpiForWindow>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  if (getDpiForWindow && handle_) return static_cast<int>(getDpiForWindow(handle_));
  return SystemDpi();
}

void TWinControl::Repaint() {
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void TWinControl::SetFocus() { ::SetFocus(handle_); }
