// Each call goes straight to the page's drawing functions (Module.page), which
// draw on the canvas at the screen's pixel density. Text is passed as bytes:
// the record's letters are single bytes, not UTF-8.
#include "web/canvas_surface.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, PageRectangle, (int canvas, int left, int top, int right, int bottom, unsigned line,
                            unsigned fill), {
  Module.page.rectangle(canvas, left, top, right, bottom, line, fill);
});
EM_JS(void, PageLine, (int canvas, int x1, int y1, int x2, int y2, unsigned colour, int width), {
  Module.page.line(canvas, x1, y1, x2, y2, colour, width);
});
EM_JS(void, PageText, (int canvas, int x, int y, const char *bytes, int size, unsigned colour), {
  Module.page.text(canvas, x, y, String.fromCharCode.apply(null, HEAPU8.subarray(bytes, bytes + size)),
                   colour);
});
EM_JS(int, PageTextWidth, (int canvas, const char *bytes, int size), {
  return Module.page.textWidth(canvas,
                               String.fromCharCode.apply(null, HEAPU8.subarray(bytes, bytes + size)));
});
// clang-format on

void TCanvasSurface::FramedRectangle(int left, int top, int right, int bottom, TColor line,
                                     TColor fill) {
  PageRectangle(canvas_, left, top, right, bottom, line, fill);
}

void TCanvasSurface::Line(int x1, int y1, int x2, int y2, TColor colour, int width) {
  PageLine(canvas_, x1, y1, x2, y2, colour, width);
}

void TCanvasSurface::ClearText(int x, int y, const std::string &text, TColor colour) {
  PageText(canvas_, x, y, text.data(), static_cast<int>(text.size()), colour);
}

int TCanvasSurface::TextWidth(const std::string &text) {
  return PageTextWidth(canvas_, text.data(), static_cast<int>(text.size()));
}
