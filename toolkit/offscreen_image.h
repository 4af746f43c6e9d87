// Pictures of our own, drawn off screen and copied to a window in one go.
// They are 32-bit images the program keeps, not the screen's: Wine draws on
// those without asking its server, and a tool bar's button pictures put
// straight on a window cost two round trips each.
#pragma once

#include <cstdint>

#include "toolkit/types.h"

struct HBITMAP__;
typedef HBITMAP__ *HBITMAP;

// A top-down image with its pixels (0xAARRGGBB, row by row) at `pixels`;
// counted like every object the toolkit makes.
HBITMAP ImageBitmapCreated(int width, int height, std::uint32_t **pixels = nullptr);

// The pixels of the off-screen image whose surface `dc` is, when it is one.
struct TImagePixels {
  std::uint32_t *pixels = nullptr;
  int width = 0, height = 0;
};
bool OffscreenPixelsOf(HDC dc, TImagePixels &found);

class TOffscreenImage {
 public:
  TOffscreenImage() = default;
  ~TOffscreenImage();
  TOffscreenImage(const TOffscreenImage &) = delete;
  TOffscreenImage &operator=(const TOffscreenImage &) = delete;

  // A surface of this size to draw on; kept from call to call while the
  // size holds.
  HDC Surface(int width, int height);
  // Copies the area (in both the image's and the target's coordinates).
  void CopyTo(HDC target, const RECT &area) const;
  void Drop();
  bool Pixels(HDC dc, TImagePixels &found) const;

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  std::uint32_t *pixels_ = nullptr;
  void *firstBitmap_ = nullptr;
  int width_ = 0, height_ = 0;
};
