// A drawing surface with persistent pen, brush and font, bound either to an
// off-screen image during a paint or straight to the screen between paints.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/letter_stamps.h"
#include "toolkit/types.h"

struct TFont {
  std::string Name = "MS Sans Serif";
  // Positive: cell height (ascent + descent); negative: character height.
  int Height = -11;
  bool Bold = false;
  TColor Color = clBlack;
  int CharSet = 1;  // the system's default character set
  // Whether both make the same font object: the colour is the surface's.
  bool SameObject(const TFont &other) const;
};

enum class TBrushStyle { bsSolid, bsClear };

class TBrush {
 public:
  TBrushStyle Style = TBrushStyle::bsSolid;

  TColor Color() const { return color_; }
  // Choosing a colour to fill with makes a clear brush solid again.
  void SetColor(TColor color) {
    color_ = color;
    Style = TBrushStyle::bsSolid;
  }

 private:
  TColor color_ = clWhite;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

class TCanvas : public TSurface {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas &) = delete;
  TCanvas &operator=(const TCanvas &) = delete;
  ~TCanvas() override;

  TFont Font;
  TBrush Brush;
  TPen Pen;

  // Outlined with the pen, filled with the brush; right and bottom excluded.
  void Rectangle(int x1, int y1, int x2, int y2);
  // The ellipse inside that rectangle, outlined and filled the same way.
  void Ellipse(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, const std::string &text);
  int TextWidth(const std::string &text) override;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  TColor Pixel(int x, int y);

  // The drawing interface, through the pen, brush and font above.
  void FramedRectangle(int left, int top, int right, int bottom, TColor line, TColor fill) override;
  void Line(int x1, int y1, int x2, int y2, TColor colour, int width) override;
  void ClearText(int x, int y, const std::string &text, TColor colour) override;
  void FilledRectangle(int left, int top, int right, int bottom, TColor fill) override;
  void ClearTextAt(const std::vector<int> &lefts, int y, const std::string &text,
                   TColor colour) override;
  // The surface itself, for the platform's own drawing calls.
  HDC Handle();

  // The surface the next operation draws on. A canvas without one asks its
  // owner for a screen surface, held until ReleaseScreenSurfaces.
  void BindSurface(HDC dc);
  void UnbindSurface();
  // Between paints the canvas draws on the window's client area, moved and
  // clipped to the area the owner occupies at that moment (all of it when
  // none is given).
  void SetScreenSurfaceSource(HWND window, std::function<TArea()> area = {}) {
    window_ = window;
    area_ = std::move(area);
  }
  static void ReleaseScreenSurfaces();

 private:
  HDC Surface();
  // Through the system, whatever the surface.
  void DrawClearText(int x, int y, const std::string &text, TColor colour);
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  void ReleaseScreenSurface();
  // Takes our objects out of the surface and forgets it.
  void DropSurface();
  void DeleteObjects();

  HDC dc_ = nullptr;
  HWND window_ = nullptr;
  std::function<TArea()> area_;
  bool screenSurface_ = false;
  // Each GDI object is made again only when its attributes change, and
  // dropped with the surface it was made for. Brushes and thin pens need
  // none: the surface's own take any colour.
  void *font_ = nullptr;
  TFont fontMadeFor_;
  void *pen_ = nullptr;
  TPen penMadeFor_;
  int penX_ = 0, penY_ = 0;
  // Where letters can be copied to on the surface bound, found once per
  // binding: a paint box's paint draws hundreds of them.
  enum class TPixels { Unknown, None, Known } pixels_ = TPixels::Unknown;
  TPixelTarget pixelTarget_;
  const TPixelTarget *PixelTarget();
  // Widths of single characters in the font last made; 0 until measured.
  std::array<int, 256> charWidths_{};

  // What the surface holds now, so that nothing is set twice: under Wine
  // each call into the system's drawing costs about as much as drawing a
  // letter. Forgotten whenever the surface changes hands.
  static constexpr TColor NoColor = 0xFFFFFFFF;
  struct TApplied {
    void *font = nullptr, *pen = nullptr, *brush = nullptr;
    TColor textColor = NoColor, penColor = NoColor, brushColor = NoColor, backColor = NoColor;
    int backMode = 0;
  } applied_;
};
