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

// For the Set... calls of the surface's colours and background mode.
template <typename Value, typename Setter>
void SetOnce(HDC dc, Value &applied, Value wanted, Setter set) {
  if (applied == wanted) return;
  set(dc, wanted);
  applied = wanted;
}

void SelectOnce(HDC dc, void *&selected, HGDIOBJ object) {
  if (selected == object) return;
  SelectObject(dc, object);
  selected = object;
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

bool TFont::SameObject(const TFont &other) const {
  return Name == other.Name && Height == other.Height && Bold == other.Bold &&
         CharSet == other.CharSet;
}

TCanvas::~TCanvas() {
  UnbindSurface();
  ReleaseScreenSurface();
  DeleteObjects();
}

void TCanvas::DeleteObjects() {
  for (void **object : {&font_, &pen_}) {
    if (*object) GdiDelete(static_cast<HGDIOBJ>(*object));
    *object = nullptr;
  }
}

void TCanvas::BindSurface(HDC dc) {
  ReleaseScreenSurface();
  dc_ = dc;
  applied_ = {};
  pixels_ = TPixels::Unknown;
}

HDC TCanvas::Handle() {
  // The caller may change anything on the surface.
  applied_ = {};
  pixels_ = TPixels::Unknown;
  return Surface();
}

const TPixelTarget *TCanvas::PixelTarget() {
  if (pixels_ == TPixels::Unknown)
    pixels_ = PixelTargetOf(dc_, pixelTarget_) ? TPixels::Known : TPixels::None;
  return pixels_ == TPixels::Known ? &pixelTarget_ : nullptr;
}

// Pen, brush and font are made for one surface at a time and go with it, so
// between messages the toolkit holds only what its controls own and any
// object that outlives that is a leak.
void TCanvas::UnbindSurface() {
  if (!dc_ || screenSurface_) return;
  DropSurface();
}

void TCanvas::DropSurface() {
  // Our objects must not stay selected into a surface that outlives us.
  SelectObject(dc_, GetStockObject(SYSTEM_FONT));
  SelectObject(dc_, GetStockObject(BLACK_PEN));
  SelectObject(dc_, GetStockObject(WHITE_BRUSH));
  dc_ = nullptr;
  applied_ = {};
  pixels_ = TPixels::Unknown;
  DeleteObjects();
}

HDC TCanvas::Surface() {
  if (!dc_ && window_) {
    dc_ = DcLent(GetDC(window_));
    if (area_) {
      const TArea area = area_();
      SetViewportOrgEx(dc_, area.Left, area.Top, nullptr);
      IntersectClipRect(dc_, 0, 0, area.Width, area.Height);
    }
    applied_ = {};
    pixels_ = TPixels::Unknown;
    screenSurface_ = true;
    CanvasesOnScreen().push_back(this);
  }
  return dc_;
}

void TCanvas::ReleaseScreenSurface() {
  if (!screenSurface_) return;
  HDC dc = dc_;
  DropSurface();
  // The window's surface goes back as it came.
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SelectClipRgn(dc, nullptr);
  DcGiveBack(window_, dc);
  screenSurface_ = false;
  auto &canvases = CanvasesOnScreen();
  canvases.erase(std::remove(canvases.begin(), canvases.end(), this), canvases.end());
}

void TCanvas::ReleaseScreenSurfaces() {
  auto canvases = CanvasesOnScreen();
  for (TCanvas *canvas : canvases) canvas->ReleaseScreenSurface();
}

void TCanvas::ApplyPen() {
  HDC dc = Surface();
  // Thin lines use the surface's own pen, which takes any colour without a
  // new object: a diagram changes colour at almost every square.
  if (Pen.Width <= 1) {
    SelectOnce(dc, applied_.pen, GetStockObject(DC_PEN));
    SetOnce(dc, applied_.penColor, Pen.Color, SetDCPenColor);
    return;
  }
  if (!pen_ || penMadeFor_.Color != Pen.Color || penMadeFor_.Width != Pen.Width) {
    HGDIOBJ made = GdiCreated(CreatePen(PS_SOLID, Pen.Width, Pen.Color));
    SelectOnce(dc, applied_.pen, made);
    if (pen_) GdiDelete(static_cast<HGDIOBJ>(pen_));
    pen_ = made;
    penMadeFor_ = Pen;
  }
  SelectOnce(dc, applied_.pen, static_cast<HGDIOBJ>(pen_));
}

void TCanvas::ApplyBrush() {
  HDC dc = Surface();
  if (Brush.Style == TBrushStyle::bsClear) {
    SelectOnce(dc, applied_.brush, GetStockObject(NULL_BRUSH));
    SetOnce(dc, applied_.backMode, TRANSPARENT, SetBkMode);
    return;
  }
  SelectOnce(dc, applied_.brush, GetStockObject(DC_BRUSH));
  SetOnce(dc, applied_.brushColor, Brush.Color(), SetDCBrushColor);
  SetOnce(dc, applied_.backMode, OPAQUE, SetBkMode);
  SetOnce(dc, applied_.backColor, Brush.Color(), SetBkColor);
}

void TCanvas::ApplyFont() {
  HDC dc = Surface();
  const bool sameFont = fontMadeFor_.SameObject(Font);
  if (!sameFont) charWidths_.fill(0);
  if (!font_ || !sameFont) {
    HGDIOBJ made = MakeFont(Font);
    SelectOnce(dc, applied_.font, made);
    if (font_) GdiDelete(static_cast<HGDIOBJ>(font_));
    font_ = made;
    fontMadeFor_ = Font;
  }
  SelectOnce(dc, applied_.font, static_cast<HGDIOBJ>(font_));
  SetOnce(dc, applied_.textColor, Font.Color, SetTextColor);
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
  // Letters are measured one at a time, thousands of times a paint, and a
  // measurement costs as much as drawing the letter.
  int *known = text.size() == 1 ? &charWidths_[static_cast<unsigned char>(text[0])] : nullptr;
  if (known && *known != 0) return *known;
  SIZE size{};
  GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
  if (known) *known = size.cx;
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

void TCanvas::FramedRectangle(int left, int top, int right, int bottom, TColor line, TColor fill) {
  Pen.Color = line;
  Pen.Width = 1;
  Brush.SetColor(fill);
  Rectangle(left, top, right, bottom);
}

void TCanvas::Line(int x1, int y1, int x2, int y2, TColor colour, int width) {
  Pen.Color = colour;
  Pen.Width = width;
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

// One pattern fill with the surface's own brush: no outline to draw.
void TCanvas::FilledRectangle(int left, int top, int right, int bottom, TColor fill) {
  if (!Surface()) return;
  Brush.SetColor(fill);
  ApplyBrush();
  PatBlt(dc_, left, top, right - left, bottom - top, PATCOPY);
}

// On an image of ours the letters are copied where they can be, and the
// system draws the others one by one, in turn, so that letters that overlap
// lie as they would. Elsewhere one call draws the whole line: each
// character's advance takes it to where the next one starts.
void TCanvas::ClearTextAt(const std::vector<int> &lefts, int y, const std::string &text,
                          TColor colour) {
  const size_t count = std::min(text.size(), lefts.size());
  if (count == 0 || !Surface()) return;
  if (const TPixelTarget *target = PixelTarget()) {
    Font.Color = colour;
    TLetterStamps &stamps = LetterStampsFor(Font, colour);
    GdiFlush();
    for (size_t i = 0; i < count; ++i) {
      if (StampLetter(stamps, *target, lefts[i], y, static_cast<unsigned char>(text[i]))) continue;
      DrawClearText(lefts[i], y, text.substr(i, 1), colour);
      GdiFlush();
    }
    return;
  }
  std::vector<INT> advances(count);
  for (size_t i = 0; i + 1 < count; ++i) advances[i] = lefts[i + 1] - lefts[i];
  advances[count - 1] = TextWidth(text.substr(count - 1, 1));
  const TBrushStyle style = Brush.Style;
  Font.Color = colour;
  Brush.Style = TBrushStyle::bsClear;
  ApplyFont();
  ApplyBrush();
  ExtTextOutA(dc_, lefts[0], y, 0, nullptr, text.data(), static_cast<UINT>(count), advances.data());
  Brush.Style = style;
}

void TCanvas::ClearText(int x, int y, const std::string &text, TColor colour) {
  if (text.size() == 1) {
    ClearTextAt({x}, y, text, colour);
    return;
  }
  DrawClearText(x, y, text, colour);
}

void TCanvas::DrawClearText(int x, int y, const std::string &text, TColor colour) {
  const TBrushStyle style = Brush.Style;
  Font.Color = colour;
  Brush.Style = TBrushStyle::bsClear;
  TextOut(x, y, text);
  Brush.Style = style;
}
