// The player's geometry: every size and place follows from the square size.
// All arithmetic is integer, every division truncating.
#pragma once

constexpr int DiagramWidthInSquares = 31;
constexpr int FormBorderWidth = 8;

struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TBounds &other) const {
    return Left == other.Left && Top == other.Top && Width == other.Width && Height == other.Height;
  }
};

struct TOuterSize {
  int Width = 0, Height = 0;
};

// Bounds of every control placed from the square size, top to bottom.
struct TControlLayout {
  TBounds Grid, Acrostic, Answer, CluePanel, ClueList;
  int FontHeight = 0;  // cell height of the letters
  int TextTop = 0;     // letter offset below a square's top
};

// Sizes are given for 96 DPI; a screen of more dots per inch gets them
// scaled, rounded to the nearest pixel (away from zero at halves, so that a
// negative font height scales like a positive one).
constexpr int BaseDpi = 96;
constexpr int ScaledToDpi(int pixels, int dpi) {
  return pixels < 0 ? -ScaledToDpi(-pixels, dpi) : (pixels * dpi + BaseDpi / 2) / BaseDpi;
}

// What the window's frame and margin add to the client area at 96 DPI,
// besides the caption; at more DPI, scaled.
constexpr int StandardFrameWidth = 24;

// The client area that holds the squares, the strips, the clue list and
// the tool bar; the window adds its frame to it.
TOuterSize ClientSizeFor(int cellSize, int rows, int toolBarHeight);

// The square size at start-up, from the screen.
constexpr int BaseCellSizeFor(int fullScreenWidth) { return fullScreenWidth / 48; }
constexpr int CellSizeForClientWidth(int clientWidth) {
  return (clientWidth - 1) / DiagramWidthInSquares;
}

// The client size in the standard frame under a caption of `captionHeight`.
// A frame wider than that leaves a narrower client area, whose width then
// gives a smaller square size.
TOuterSize WindowSizeFor(int cellSize, int rows, int toolBarHeight, int captionHeight,
                         int dpi = BaseDpi);

// The smallest square size the window is ever started with: letters below it
// are hard to read.
constexpr int SmallestStartCellSize = 10;
// The square size to start with: the base size, or on a screen too short for
// a tall diagram the largest that keeps the whole window, tool bar included,
// within the work area's height (never below SmallestStartCellSize).
int StartCellSize(int baseCellSize, int rows, int toolBarHeight, int captionHeight,
                  int workAreaHeight, int dpi = BaseDpi);
TControlLayout PlaceControls(int cellSize, int clientWidth, int cols, int rows, int wordCount);

// Which square of the diagram a pixel lies in; negative pixels lie in none (0).
constexpr int SquareIndexOf(int pixel, int cellSize) {
  return pixel < 0 ? 0 : pixel / cellSize + 1;
}
// Which square of a strip a pixel lies in, truncating toward zero: a pixel
// less than a square left of the strip still names square 1.
constexpr int StripIndexOf(int pixel, int cellSize) { return pixel / cellSize + 1; }
