// Tool bar, tool buttons and image list over comctl32, themed background
// through uxtheme.
#include "toolkit/toolbar.h"

#include <windows.h>
#include <windowsx.h>

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <utility>

#include "toolkit/gdi_count.h"

namespace {

// The margin on each side between the window's edge and its client area. WM_NCCALCSIZE, WM_NCPAINT
// and AutoSize must all use the same figure, or the edge would overlap the buttons or leave a gap.
constexpr int EdgeWidth = 4;
// Command ids run from here in the order the buttons were added: the third button of a bar has
// 102.
constexpr int FirstCommandId = 100;

// Makes either the picture or its mask from the same pixels. Only an alpha of 0 counts as
// transparent, so 0x80FF0000 comes out as solid 0x00FF0000 in the picture and 0 in the mask. The
// caller owns the bitmap.
HBITMAP BitmapFromPixels(int width, int height, const std::uint32_t *pixels, bool mask) {
  std::uint32_t *out = nullptr;
  HBITMAP bitmap = ImageBitmapCreated(width, height, &out);
  if (!bitmap) return nullptr;
  for (int i = 0; i < width * height; ++i) {
    const bool transparent = (pixels[i] >> 24) == 0;
    // The mask is white where the picture is transparent; the picture black there.
    if (mask)
      out[i] = transparent ? 0x00FFFFFF : 0;
    else
      out[i] = transparent ? 0 : (pixels[i] & 0x00FFFFFF);
  }
  return bitmap;
}

}  // namespace

TImageList::TImageList(int width, int height) { Reset(width, height); }

TImageList::~TImageList() {
  if (handle_ && ImageList_Destroy(static_cast<HIMAGELIST>(handle_))) UserDestroyed();
}

void TImageList::Reset(int width, int height) {
  // The old list goes with all its pictures. A tool bar holds the handle it was given, so it needs
  // SetImages again after this.
  if (handle_ && ImageList_Destroy(static_cast<HIMAGELIST>(handle_))) UserDestroyed();
  width_ = width;
  height_ = height;
  handle_ = ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, 8, 8);
  if (handle_) UserCreated();
}

// Side by side in one strip, which the list cuts into pictures: a bitmap
// costs the system about as much to make for seven pictures as for one.
void TImageList::Add(const std::vector<std::vector<std::uint32_t>> &pictures) {
  const size_t pictureSize = static_cast<size_t>(width_ * height_);
  std::vector<const std::vector<std::uint32_t> *> fitting;
  // A picture of the wrong size is left out and takes no index, so those after it move down by
  // one.
  for (const auto &picture : pictures)
    if (picture.size() == pictureSize) fitting.push_back(&picture);
  if (fitting.empty()) return;
  const size_t count = fitting.size(), row = static_cast<size_t>(width_);
  std::vector<std::uint32_t> strip(pictureSize * count);
  // In the strip, row y of every picture comes before row y + 1 of any. With three pictures 16
  // wide, row 2 of picture 1 starts at (2 * 3 + 1) * 16 = 112.
  for (size_t i = 0; i < count; ++i)
    for (size_t y = 0; y < static_cast<size_t>(height_); ++y)
      std::copy_n(fitting[i]->data() + y * row, row, strip.data() + (y * count + i) * row);
  const int stripWidth = width_ * static_cast<int>(count);
  HBITMAP image = BitmapFromPixels(stripWidth, height_, strip.data(), false);
  HBITMAP mask = BitmapFromPixels(stripWidth, height_, strip.data(), true);
  ImageList_Add(static_cast<HIMAGELIST>(handle_), image, mask);
  // The list keeps copies of its own.
  GdiDelete(image);
  GdiDelete(mask);
}

int TImageList::Count() const { return ImageList_GetImageCount(static_cast<HIMAGELIST>(handle_)); }

TToolButton::TToolButton(int imageIndex, std::string hint, bool separator)
    : imageIndex_(imageIndex), hint_(std::move(hint)), separator_(separator) {}

// Before the button is on a bar only the number is stored, and AddButtons passes it on later. For
// a separator the same field holds its width in pixels.
void TToolButton::SetImageIndex(int index) {
  imageIndex_ = index;
  if (bar_) bar_->Refresh(*this);
}

// The bar need not be told: it asks for the hint each time it is about to show one.
void TToolButton::SetHint(const std::string &hint) { hint_ = hint; }

TToolBar::TToolBar(TWinControl &parent, int buttonWidth, int buttonHeight)
    : buttonWidth_(buttonWidth), buttonHeight_(buttonHeight) {
  TCreateArgs args;
  args.ClassName = TOOLBARCLASSNAMEA;
  // The CCS styles keep the bar from placing and sizing itself along its parent's edge, so its
  // bounds are those set from outside or by AutoSize.
  args.Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | CCS_NORESIZE | CCS_NOPARENTALIGN |
               CCS_NODIVIDER | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS;
  args.Parent = parent.Handle();
  CreateHandle(args);
  // The control must know the structure's size before any button is added, as it tells versions of
  // TBBUTTON apart by it.
  SendMessageA(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(Handle(), TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonWidth, buttonHeight));
  Canvas.SetScreenSurfaceSource(Handle());
}

void TToolBar::SetImages(TImageList &images) {
  SendMessageA(Handle(), TB_SETBITMAPSIZE, 0, MAKELPARAM(images.Width(), images.Height()));
  SendMessageA(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.Handle()));
  // Sent again after the images, so that the stored button size is the one that holds.
  SendMessageA(Handle(), TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonWidth_, buttonHeight_));
}

// Appends the buttons in one message. The bar keeps the pointers, not copies, so each button must
// live as long as the bar may still use it.
void TToolBar::AddButtons(const std::vector<TToolButton *> &buttons) {
  std::vector<TBBUTTON> descriptions;
  for (TToolButton *button : buttons) {
    button->bar_ = this;
    // The count is taken before the button is stored, so ids and places in `buttons_` go up
    // together. ButtonAt relies on the list having the same order as the system's bar.
    button->commandId_ = FirstCommandId + static_cast<int>(buttons_.size());
    buttons_.push_back(button);
    TBBUTTON description{};
    // For a separator the system reads this field as a width, which is why `imageIndex_` can serve
    // both.
    description.iBitmap = button->imageIndex_;
    description.idCommand = button->commandId_;
    description.fsState = TBSTATE_ENABLED;
    description.fsStyle = button->separator_ ? BTNS_SEP : BTNS_BUTTON;
    description.iString = -1;
    descriptions.push_back(description);
  }
  SendMessageA(Handle(), TB_ADDBUTTONSA, descriptions.size(),
               reinterpret_cast<LPARAM>(descriptions.data()));
}

void TToolBar::SetButtonSize(int width, int height) {
  buttonWidth_ = width;
  buttonHeight_ = height;
  SendMessageA(Handle(), TB_SETBUTTONSIZE, 0, MAKELPARAM(width, height));
}

void TToolBar::SetSeparatorWidth(TToolButton &separator, int width) {
  // An unchanged width sends nothing, which spares the bar a new layout and repaint.
  if (!separator.separator_ || separator.imageIndex_ == width) return;
  separator.imageIndex_ = width;
  TBBUTTONINFOA info{};
  info.cbSize = sizeof info;
  info.dwMask = TBIF_SIZE;
  info.cx = static_cast<WORD>(width);
  SendMessageA(Handle(), TB_SETBUTTONINFOA, separator.commandId_, reinterpret_cast<LPARAM>(&info));
}

// Adds up the stored sizes without asking the system. Two buttons of 24 and a separator of 8 make
// 56, and the margins bring the window to 64; a button height of 22 gives 30.
void TToolBar::AutoSize() {
  int width = 0;
  for (TToolButton *button : buttons_)
    width += button->separator_ ? button->imageIndex_ : buttonWidth_;
  SetWindowPos(Handle(), nullptr, 0, 0, width + 2 * EdgeWidth, buttonHeight_ + 2 * EdgeWidth,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TToolBar::Refresh(TToolButton &button) {
  TBBUTTONINFOA info{};
  info.cbSize = sizeof info;
  info.dwMask = TBIF_IMAGE;
  info.iImage = button.imageIndex_;
  SendMessageA(Handle(), TB_SETBUTTONINFOA, button.commandId_, reinterpret_cast<LPARAM>(&info));
  // Paints at once whatever is due, so the new picture shows even if the caller stays busy and
  // does not return to the message loop.
  UpdateWindow(Handle());
}

void TToolBar::ButtonRect(const TToolButton &button, int &left, int &top, int &right,
                          int &bottom) const {
  RECT rect{};
  // Asked by command id, not by index. The rectangle is in client coordinates, like the points the
  // mouse events carry.
  SendMessageA(Handle(), TB_GETRECT, button.commandId_, reinterpret_cast<LPARAM>(&rect));
  left = rect.left;
  top = rect.top;
  right = rect.right;
  bottom = rect.bottom;
}

TToolButton *TToolBar::ButtonAt(int x, int y) const {
  POINT point{x, y};
  // The answer is negative over a separator or outside the buttons, and the cast to int keeps that
  // sign for the test below.
  const auto index =
      static_cast<int>(SendMessageA(Handle(), TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(index)];
}

TToolButton *TToolBar::ButtonWithId(int id) const {
  for (TToolButton *button : buttons_)
    if (button->commandId_ == id) return button;
  // Ids from notifications may belong to no button here, so callers must expect null.
  return nullptr;
}

// The release belongs to the button pressed, wherever it happens.
void TToolBar::Release(TToolButton *button, TMouseButton which, int x, int y) {
  if (button && button->OnMouseUp) button->OnMouseUp(button, which, CurrentShiftState(), x, y);
}

std::intptr_t TToolBar::WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (message) {
    case WM_NCCALCSIZE:
      return ClientInsideMargin(wParam, lParam, EdgeWidth);
    case WM_ERASEBKGND:
      // Erased on the image the paint draws on, not on the screen.
      return 1;
    case WM_PAINT: {
      // The system's bar draws itself on an image of ours, as it does for a
      // print, which is then copied to the screen: its pictures cost far
      // less to put there, and a hover cannot flicker.
      PAINTSTRUCT paint;
      HDC screen = BeginPaint(Handle(), &paint);
      HDC image = image_.Surface(ClientWidth(), ClientHeight());
      // The image keeps its pixels from one paint to the next, so the background has to be laid
      // before the buttons, or old ones would show through.
      DefaultProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(image), 0);
      DefaultProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image), PRF_CLIENT);
      // The image has the client area's size and origin, so the rectangle to repaint fits both and
      // only that part is copied.
      image_.CopyTo(screen, paint.rcPaint);
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_NCPAINT: {
      // This context covers the whole window with its origin at the window's corner, unlike the
      // one a paint gets.
      HDC dc = DcLent(GetWindowDC(Handle()));
      RECT frame{0, 0, Width(), Height()};
      // Keeps the fill below off the buttons. In a window of 200 by 30 it leaves out 4 to 196
      // across and 4 to 26 down.
      ExcludeClipRect(dc, EdgeWidth, EdgeWidth, frame.right - EdgeWidth, frame.bottom - EdgeWidth);
      FillRect(dc, &frame, GetSysColorBrush(COLOR_BTNFACE));
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      DcGiveBack(Handle(), dc);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // A quick second press is a press all the same.
      LRESULT result = DefaultProc(message, wParam, lParam);
      const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
      pressed_ = ButtonAt(x, y);
      pressedWith_ = MouseButtonOf(message);
      // The release must come back here wherever the pointer goes.
      if (pressed_ && GetCapture() != Handle()) SetCapture(Handle());
      if (pressed_ && pressed_->OnMouseDown)
        pressed_->OnMouseDown(pressed_, pressedWith_, CurrentShiftState(), x, y);
      return result;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      // Taken first: giving up the mouse below reports a lost capture.
      TToolButton *button = std::exchange(pressed_, nullptr);
      LRESULT result = DefaultProc(message, wParam, lParam);
      // This sends WM_CAPTURECHANGED before it returns; with `pressed_` already null, that case
      // reports nothing and the release below stays the only one.
      if (GetCapture() == Handle()) ReleaseCapture();
      Release(button, MouseButtonOf(message), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return result;
    }
    case WM_CAPTURECHANGED: {
      // Another window took the mouse (a switch to another program, say)
      // while a button was held: no release will come, so this is it.
      LRESULT result = DefaultProc(message, wParam, lParam);
      // The message carries neither a point nor a mouse button. The pointer is asked for and
      // turned into client coordinates, and the mouse button is the one noted at the press.
      POINT pointer{};
      GetCursorPos(&pointer);
      ScreenToClient(Handle(), &pointer);
      Release(std::exchange(pressed_, nullptr), pressedWith_, pointer.x, pointer.y);
      return result;
    }
  }
  return TWinControl::WndProc(message, wParam, lParam);
}

// Handles what the bar sends to its parent, once that is handed back here: clicks, background
// drawing and requests for hints. Whatever it does not know goes on to the base class.
std::intptr_t TToolBar::Reflected(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == WM_COMMAND) {
    TToolButton *button = ButtonWithId(LOWORD(wParam));
    if (button && button->OnClick) button->OnClick(button);
    return 0;
  }
  if (message != WM_NOTIFY) return TWinControl::Reflected(message, wParam, lParam);
  auto *header = reinterpret_cast<NMHDR *>(lParam);
  switch (header->code) {
    case NM_CUSTOMDRAW: {
      auto *draw = reinterpret_cast<NMTBCUSTOMDRAW *>(lParam);
      // Only the stage before the whole bar is drawn matters. The plain answer asks for no further
      // notice per button.
      if (draw->nmcd.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
      bool defaultDraw = true;
      if (OnCustomDraw) {
        RECT client{};
        GetClientRect(Handle(), &client);
        // The context belongs to the drawing under way, so the canvas holds it only while the
        // handler runs. During WM_PAINT it is the off-screen image, and the handler's drawing
        // reaches the screen with the buttons.
        Canvas.BindSurface(draw->nmcd.hdc);
        OnCustomDraw(this, client.left, client.top, client.right, client.bottom, defaultDraw);
        Canvas.UnbindSurface();
      }
      return defaultDraw ? CDRF_DODEFAULT : CDRF_SKIPDEFAULT;
    }
    case TBN_GETINFOTIPA: {
      auto *tip = reinterpret_cast<NMTBGETINFOTIPA *>(lParam);
      TToolButton *button = ButtonWithId(tip->iItem);
      // The buffer is the system's. A long hint is cut to fit with its closing zero: room for 80
      // leaves 79 characters.
      if (button) lstrcpynA(tip->pszText, button->hint_.c_str(), tip->cchTextMax);
      return 0;
    }
    case TBN_GETINFOTIPW: {
      auto *tip = reinterpret_cast<NMTBGETINFOTIPW *>(lParam);
      TToolButton *button = ButtonWithId(tip->iItem);
      if (button) {
        const std::wstring hint(button->hint_.begin(), button->hint_.end());
        lstrcpynW(tip->pszText, hint.c_str(), tip->cchTextMax);
      }
      return 0;
    }
    case TTN_GETDISPINFOA: {
      auto *tip = reinterpret_cast<NMTTDISPINFOA *>(lParam);
      TToolButton *button = ButtonWithId(static_cast<int>(header->idFrom));
      // Kept in a member because the tip reads the text through this pointer after the call has
      // returned; a local string would be gone by then. The next request replaces it.
      tipText_ = button ? button->hint_ : std::string();
      tip->lpszText = tipText_.data();
      return 0;
    }
    case TTN_GETDISPINFOW: {
      auto *tip = reinterpret_cast<NMTTDISPINFOW *>(lParam);
      TToolButton *button = ButtonWithId(static_cast<int>(header->idFrom));
      const std::string hint = button ? button->hint_ : std::string();
      tipTextWide_.assign(hint.begin(), hint.end());
      tip->lpszText = tipTextWide_.data();
      return 0;
    }
  }
  return TWinControl::Reflected(message, wParam, lParam);
}

namespace ThemeServices {

bool ThemesEnabled() { return IsAppThemed() && IsThemeActive(); }

void DrawRebarBackground(TCanvas &canvas, HWND window, int left, int top, int right, int bottom) {
  HTHEME theme = OpenThemeData(window, L"rebar");
  // Without theme data nothing is drawn, and the caller is not told.
  if (!theme) return;
  RECT rect{left, top, right, bottom};
  DrawThemeBackground(theme, canvas.Handle(), 0, 2, &rect, nullptr);
  CloseThemeData(theme);
}

}  // namespace ThemeServices
