// The small drawing interface every view draws through: the toolkit's canvas
// on Windows, a recording surface in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours are 0x00BBGGRR, as GDI takes them.
using TColor = std::uint32_t;
constexpr TColor RGBColor(int red, int green, int blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
         (static_cast<TColor>(blue) << 16);
}
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clRed = RGBColor(255, 0, 0);

class TSurface {
 public:
  virtual ~TSurface() = default;
  // Outlined with a one-pixel pen, filled; right and bottom excluded.
  virtual void FramedRectangle(int left, int top, int right, int bottom, TColor line,
                               TColor fill) = 0;
  // From the first point up to, not including, the second.
  virtual void Line(int x1, int y1, int x2, int y2, TColor colour, int width) = 0;
  // Text in the surface's font, its top left at (x, y), on a clear background.
  virtual void ClearText(int x, int y, const std::string &text, TColor colour) = 0;
  virtual int TextWidth(const std::string &text) = 0;

  // A surface that can do better than one call per piece (each call into
  // the system's drawing costs about as much as a letter) says so here.
  // Filled without an outline; right and bottom excluded.
  virtual void FilledRectangle(int left, int top, int right, int bottom, TColor fill) {
    FramedRectangle(left, top, right, bottom, fill, fill);
  }
  // Characters of one line, character i with its left edge at lefts[i],
  // each as ClearText would draw it alone.
  virtual void ClearTextAt(const std::vector<int> &lefts, int y, const std::string &text,
                           TColor colour) {
    for (size_t i = 0; i < text.size() && i < lefts.size(); ++i)
      ClearText(lefts[i], y, text.substr(i, 1), colour);
  }
};
