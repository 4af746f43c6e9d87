// The drawing interface carried out by the page's script on one of its
// canvases. Only the compiled module sees this; the painter never knows.
#pragma once

#include "view/surface.h"

// The page's canvases, as its script numbers them.
enum class TCanvasId { Diagram = 0, AuthorStrip = 1, AnswerStrip = 2 };

class TCanvasSurface : public TSurface {
 public:
  explicit TCanvasSurface(TCanvasId canvas) : canvas_(static_cast<int>(canvas)) {}

  void FramedRectangle(int left, int top, int right, int bottom, TColor line, TColor fill) override;
  void Line(int x1, int y1, int x2, int y2, TColor colour, int width) override;
  void ClearText(int x, int y, const std::string &text, TColor colour) override;
  int TextWidth(const std::string &text) override;

 private:
  int canvas_;
};
