/*
 * Keeps pictures in memory and finds the pixels behind a drawing context again. Surface pairs a
 * memory context with a bitmap and enters the image in a shared list, which OffscreenPixelsOf
 * searches by context. Drop, which the destructor also runs, takes it out, so the list holds no
 * dead pointers. The list has no lock, so all of this belongs on one thread.
 */
#include "toolkit/offscreen_image.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "toolkit/gdi_count.h"

HBITMAP ImageBitmapCreated(int width, int height, std::uint32_t **pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first, so pixel (x, y) is at y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  auto bitmap = static_cast<HBITMAP>(
      GdiCreated(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
  if (pixels) *pixels = bitmap ? static_cast<std::uint32_t *>(bits) : nullptr;
  return bitmap;
}

namespace {

std::vector<const TOffscreenImage *> &LiveImages() {
  static std::vector<const TOffscreenImage *> images;
  return images;
}

}  // namespace

bool OffscreenPixelsOf(HDC dc, TImagePixels &found) {
  for (const TOffscreenImage *image : LiveImages())
    if (image->Pixels(dc, found)) return true;
  return false;
}

TOffscreenImage::~TOffscreenImage() { Drop(); }

bool TOffscreenImage::Pixels(HDC dc, TImagePixels &found) const {
  if (dc != dc_ || !pixels_) return false;
  found = {pixels_, width_, height_};
  return true;
}

HDC TOffscreenImage::Surface(int width, int height) {
  // Any other size replaces both context and bitmap, which ends every handle and pixel pointer
  // taken before.
  if (dc_ && width == width_ && height == height_) return dc_;
  Drop();
  dc_ = DcCreated(CreateCompatibleDC(nullptr));
  bitmap_ = ImageBitmapCreated(width, height, &pixels_);
  LiveImages().push_back(this);
  firstBitmap_ = SelectObject(dc_, bitmap_);
  width_ = width;
  height_ = height;
  return dc_;
}

void TOffscreenImage::CopyTo(HDC target, const RECT &area) const {
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_,
         area.left, area.top, SRCCOPY);
}

void TOffscreenImage::Drop() {
  if (!dc_) return;
  auto &images = LiveImages();
  images.erase(std::remove(images.begin(), images.end(), this), images.end());
  // A bitmap cannot be deleted while selected, so the first one goes back in before.
  SelectObject(dc_, static_cast<HGDIOBJ>(firstBitmap_));
  GdiDelete(bitmap_);
  DcDelete(dc_);
  dc_ = nullptr;
  pixels_ = nullptr;
}
