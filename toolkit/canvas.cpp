// GDI drawing for TCanvas.
#include "toolkit/canvas.h"

#include <windows.h>

// windows.h names its ANSI text call TextOut too.
#undef TextOut

#include <algorithm>
#include <vector>

#include "toolkit/gdi_count.h"
#include "toolkit/gdi_font.h"

namespace {

std::vector<TCanvas *> &CanvasesOnScreen() {
  static std::vector<TCanvas *> canvases;
  return canvases;
}

}  // namespace

HFONT MakeFont(const TFont &font) {
  LOGFONTA description{};
  description.lfHeight = font.Height;
  description.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  description.lfCharSet = static_cast<BYTE>(font.CharSet);
  description.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(description.lfFaceName, font.Name.c_str(), LF_FACESIZE);
  return static_cast<HFONT>(GdiCreated(CreateFontIndirectA(&description)));
}

bool TFont::operator==(const TFont &other) const {
  return Name == other.Name && Height == other.Height && Bold == other.Bold &&
         Color == other.Color && CharSet == other.CharSet;
}

TCanvas::~TCanvas() {
  UnbindSurface();
  ReleaseScreenSurface();
  DeleteObjects();
}

void TCanvas::DeleteObjects() {
  for (void **object : {&font_, &pen_, &brush_}) {
    if (*object) GdiDelete(static_cast<HGDIOBJ>(*object));
    *object = nullptr;
  }
}

void TCanvas::BindSurface(HDC dc) {
  ReleaseScreenSurface();
  dc_ = dc;
}

// Pen, brush and font are made for one surface at a time and go with it, so
// between messages the toolkit holds only what its controls own and any
// object that outlives that is a leak.
void TCanvas::UnbindSurface() {
  if (!dc_ || screenSurface_) return;
  // Our objects must not stay selected into a surface that outlives us.
  SelectObject(dc_, GetStockObject(SYSTEM_FONT));
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  dc_ = nullptr;
  DeleteObjects();
}

HDC TCanvas::Surface() {
  if (!dc_ && window_) {
    dc_ = DcLent(GetDC(window_));
    screenSurface_ = true;
    CanvasesOnScreen().push_back(this);
  }
  return dc_;
}

void TCanvas::ReleaseScreenSurface() {
  if (!screenSurface_) return;
  SelectObject(dc_, GetStockObject(SYSTEM_FONT));
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  DcGiveBack(window_, dc_);
  dc_ = nullptr;
  screenSurface_ = false;
  DeleteObjects();
  auto &canvases = CanvasesOnScreen();
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void TCanvas::ReleaseScreenSurfaces() {
  auto canvases = CanvasesOnScreen();
  for (TCanvas *canvas : canvases) canvas->ReleaseScreenSurface();
}

void TCanvas::ApplyPen() {
  if (!pen_ || penMadeFor_.Color != Pen.Color || penMadeFor_.Width != Pen.Width) {
    HGDIOBJ made = GdiCreated(CreatePen(PS_SOLID, Pen.Width, Pen.Color));
    SelectObject(Surface(), made);
    if (pen_) GdiDelete(static_cast<HGDIOBJ>(pen_));
    pen_ = made;
    penMadeFor_ = Pen;
  }
  SelectObject(Surface(), static_cast<HGDIOBJ>(pen_));
}

void TCanvas::ApplyBrush() {
  HDC dc = Surface();
  if (Brush.Style == TBrushStyle::bsClear) {
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    return;
  }
  if (!brush_ || brushMadeFor_ != Brush.Color) {
    HGDIOBJ made = GdiCreated(CreateSolidBrush(Brush.Color));
    SelectObject(dc, made);
    if (brush_) GdiDelete(static_cast<HGDIOBJ>(brush_));
    brush_ = made;
    brushMadeFor_ = Brush.Color;
  }
  SelectObject(dc, static_cast<HGDIOBJ>(brush_));
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, Brush.Color);
}

void TCanvas::ApplyFont() {
  HDC dc = Surface();
  // The colour is the surface's, not the font's: a colour change alone
  // needs no new font.
  const bool sameFont = fontMadeFor_.Name == Font.Name && fontMadeFor_.Height == Font.Height &&
                        fontMadeFor_.Bold == Font.Bold && fontMadeFor_.CharSet == Font.CharSet;
  if (!font_ || !sameFont) {
    HGDIOBJ made = MakeFont(Font);
    SelectObject(dc, made);
    if (font_) GdiDelete(static_cast<HGDIOBJ>(font_));
    font_ = made;
    fontMadeFor_ = Font;
  }
  SelectObject(dc, static_cast<HGDIOBJ>(font_));
  SetTextColor(dc, Font.Color);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!Surface()) return;
  ApplyPen();
  ApplyBrush();
  ::Rectangle(dc_, x1, y1, x2, y2);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!Surface()) return;
  ApplyPen();
  ApplyBrush();
  ::Ellipse(dc_, x1, y1, x2, y2);
}

void TCanvas::TextOut(int x, int y, const std::string &text) {
  if (!Surface()) return;
  ApplyFont();
  ApplyBrush();
  TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

int TCanvas::TextWidth(const std::string &text) {
  if (!Surface()) return 0;
  ApplyFont();
  SIZE size{};
  GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  if (Surface()) {
    ApplyPen();
    MoveToEx(dc_, penX_, penY_, nullptr);
    ::LineTo(dc_, x, y);
  }
  penX_ = x;
  penY_ = y;
}

TColor TCanvas::Pixel(int x, int y) {
  if (!Surface()) return clBlack;
  return GetPixel(dc_, x, y);
}
