// Every pixel of a window's client area, read at once: from the window's own
// device context in the program that draws it, from the screen in another.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace fixture {

struct TCapture {
  int Width = 0, Height = 0;
  std::vector<COLORREF> Pixels;
  COLORREF At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }
};

// Whatever `draw` draws into a 32-bit image of the given size, read back.
template <typename Draw>
TCapture CaptureDrawing(int width, int height, Draw draw) {
  TCapture capture{width, height, {}};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  HDC image = CreateCompatibleDC(nullptr);
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(image, bitmap);
  draw(image);
  GdiFlush();
  const auto *pixels = static_cast<const std::uint32_t *>(bits);
  // A DIB holds 0x00RRGGBB; GDI colours are 0x00BBGGRR.
  for (int i = 0; i < width * height; ++i)
    capture.Pixels.push_back(
        RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF));
  SelectObject(image, old);
  DeleteObject(bitmap);
  DeleteDC(image);
  return capture;
}

inline TCapture CaptureArea(HDC source, POINT origin, int width, int height) {
  return CaptureDrawing(width, height, [&](HDC image) {
    BitBlt(image, 0, 0, width, height, source, origin.x, origin.y, SRCCOPY);
  });
}

// A window of this program, through its own device context.
inline TCapture Capture(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  TCapture capture = CaptureArea(dc, POINT{0, 0}, client.right, client.bottom);
  ReleaseDC(window, dc);
  return capture;
}

// Another program's window, as the screen shows it: a device context of
// another process's window reads black.
inline TCapture CaptureFromScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  TCapture capture = CaptureArea(screen, origin, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  return capture;
}

}  // namespace fixture
