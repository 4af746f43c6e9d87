// Paint boxes, panels and labels drawn on their form's face.
#include "toolkit/graphic.h"

#include <windows.h>
#include <windowsx.h>

#include "toolkit/form.h"
#include "toolkit/gdi_count.h"
#include "toolkit/gdi_font.h"

namespace {

// The buttons come from the message's own flags, which tell what was down after the event: the
// release of a lone left button carries no ssLeft.
TShiftState MouseShiftState(WPARAM flags) {
  TShiftState shift = CurrentShiftState();
  if (flags & MK_LBUTTON) shift |= ssLeft;
  if (flags & MK_RBUTTON) shift |= ssRight;
  if (flags & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

}  // namespace

// The form keeps a bare pointer, so it must outlive the control. Later controls are painted over
// earlier ones and are asked first when the mouse is pressed.
TGraphicControl::TGraphicControl(TForm &parent) : parent_(parent) { parent_.AddGraphic(*this); }

TGraphicControl::~TGraphicControl() { parent_.RemoveGraphic(*this); }

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Both the place it leaves and the place it takes are drawn again.
  parent_.InvalidateArea(left_, top_, width_, height_);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  parent_.InvalidateArea(left_, top_, width_, height_);
}

bool TGraphicControl::Visible() const { return parent_.Visible(); }

void TGraphicControl::Repaint() { parent_.RepaintArea(left_, top_, width_, height_); }

bool TGraphicControl::Contains(int x, int y) const {
  // The right and bottom edges are outside: with a left of 10 and a width of 20, x may be 10 to
  // 29, so controls side by side never share a pixel.
  return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

std::intptr_t TGraphicControl::Perform(unsigned message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Captured before the handler runs, so the release still arrives here if the pointer has
      // left the window by then.
      parent_.CaptureMouseFor(*this);
      MouseDown(MouseButtonOf(message), MouseShiftState(wParam), x, y);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // The flags name the buttons still down. With left and right pressed, letting go of left
      // leaves MK_RBUTTON set and the capture stays; letting go of right then ends it.
      if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) parent_.ReleaseMouse();
      MouseUp(MouseButtonOf(message), MouseShiftState(wParam), x, y);
      return 0;
  }
  return 0;
}

TPaintBox::TPaintBox(TForm &parent) : TGraphicControl(parent), Color(GetSysColor(COLOR_BTNFACE)) {
  Canvas.SetScreenSurfaceSource(parent.Handle(), [this] {
    return TArea{Left(), Top(), Width(), Height()};
  });
}

TPaintBox::~TPaintBox() { Canvas.UnbindSurface(); }

void TPaintBox::Paint(HDC image) {
  // The image is lent for this call only, its origin already at the box's corner, so it is unbound
  // even when the handler throws. Font and brush colour are set afresh for each paint.
  Canvas.BindSurface(image);
  Canvas.Font = Font;
  Canvas.Brush.SetColor(Color);
  try {
    if (OnPaint) OnPaint(this);
  } catch (...) {
    Canvas.UnbindSurface();
    throw;
  }
  Canvas.UnbindSurface();
}

void TPaintBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TPaintBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TPanel::Paint(HDC image) {
  RECT box{0, 0, Width(), Height()};
  FillRect(image, &box, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(image, &box, BDR_RAISEDINNER, BF_RECT);
}

TLabel::TLabel(TForm &parent, const std::string &text) : TGraphicControl(parent), text_(text) {}

void TLabel::SetFont(const TFont &font) {
  // The old font can go at once, since measuring and painting both select the earlier font back
  // before they return.
  if (fontHandle_) GdiDelete(static_cast<HGDIOBJ>(fontHandle_));
  font_ = font;
  fontHandle_ = MakeFont(font_);
  // Measured on a memory surface, which measures as the screen does: the
  // screen's own would cost the system a round trip to lend.
  HDC dc = DcCreated(CreateCompatibleDC(nullptr));
  HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(fontHandle_));
  SIZE size{};
  GetTextExtentPoint32A(dc, text_.c_str(), static_cast<int>(text_.size()), &size);
  SelectObject(dc, old);
  DcDelete(dc);
  SetBounds(Left(), Top(), size.cx, size.cy);
}

TLabel::~TLabel() { GdiDelete(static_cast<HGDIOBJ>(fontHandle_)); }

void TLabel::Paint(HDC image) {
  // Until SetFont has made a font, the label draws nothing.
  if (!fontHandle_) return;
  SetBkMode(image, TRANSPARENT);
  SetTextColor(image, font_.Color);
  HGDIOBJ old = SelectObject(image, static_cast<HGDIOBJ>(fontHandle_));
  TextOutA(image, 0, 0, text_.c_str(), static_cast<int>(text_.size()));
  SelectObject(image, old);
}
