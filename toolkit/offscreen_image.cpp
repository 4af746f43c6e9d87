#include "toolkit/offscreen_image.h"

#include <windows.h>

#include "toolkit/gdi_count.h"

HBITMAP ImageBitmapCreated(int width, int height, std::uint32_t **pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void *bits = nullptr;
  auto bitmap = static_cast<HBITMAP>(
      GdiCreated(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
  if (pixels) *pixels = bitmap ? static_cast<std::uint32_t *>(bits) : nullptr;
  return bitmap;
}

TOffscreenImage::~TOffscreenImage() { Drop(); }

HDC TOffscreenImage::Surface(int width, int height) {
  if (dc_ && width == width_ && height == height_) return dc_;
  Drop();
  dc_ = DcCreated(CreateCompatibleDC(nullptr));
  bitmap_ = ImageBitmapCreated(width, height);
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
  SelectObject(dc_, static_cast<HGDIOBJ>(firstBitmap_));
  GdiDelete(bitmap_);
  DcDelete(dc_);
  dc_ = nullptr;
}
