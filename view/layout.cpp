/*
 * Derives window size, starting square size and control bounds by integer arithmetic alone.
 * StartCellSize tries WindowSizeFor, which builds on ClientSizeFor, while PlaceControls works from
 * the client width it is given.
 */
#include "view/layout.h"

TOuterSize ClientSizeFor(int cellSize, int rows, int toolBarHeight) {
  return {DiagramWidthInSquares * cellSize + 1, (rows + 7) * (cellSize + 1) + toolBarHeight + 10};
}

TOuterSize WindowSizeFor(int cellSize, int rows, int toolBarHeight, int captionHeight, int dpi) {
  const TOuterSize client = ClientSizeFor(cellSize, rows, toolBarHeight);
  const int frame = ScaledToDpi(StandardFrameWidth, dpi);
  return {client.Width + frame, client.Height + frame + captionHeight};
}

int StartCellSize(int baseCellSize, int rows, int toolBarHeight, int captionHeight,
                  int workAreaHeight, int dpi) {
  int cellSize = baseCellSize;
  // Going down one pixel at a time makes the first size that fits the largest. A base size already
  // at or below the limit is returned unchanged.
  while (cellSize > SmallestStartCellSize &&
         WindowSizeFor(cellSize, rows, toolBarHeight, captionHeight, dpi).Height > workAreaHeight)
    --cellSize;
  return cellSize;
}

TControlLayout PlaceControls(int cellSize, int clientWidth, int cols, int rows, int wordCount) {
  TControlLayout layout;
  const int diagramHeight = rows * cellSize + 1;
  layout.Grid = {(clientWidth - cols * cellSize) / 2, 0, cols * cellSize + 1, diagramHeight};
  layout.FontHeight = cellSize - FormBorderWidth / 2;
  layout.Acrostic = {(clientWidth - cellSize * wordCount) / 2, diagramHeight + 4,
                     cellSize * wordCount + 1, cellSize + 1};
  // With 20 rows of 25 pixels the diagram is 501 high: the strip above covers 505 to 530, this one
  // 535 to 560, and the panel starts at 567.
  layout.Answer = {0, diagramHeight + cellSize + 9, clientWidth, cellSize + 1};
  layout.TextTop = (cellSize - layout.FontHeight) / 2;
  layout.CluePanel = {0, diagramHeight + 2 * cellSize + 16, clientWidth, 5 * cellSize + 2};
  // The list lies over the panel one pixel short, so the panel's edge shows
  // as a thin frame along its right and bottom.
  layout.ClueList = {0, layout.CluePanel.Top, layout.CluePanel.Width - 1,
                     layout.CluePanel.Height - 1};
  return layout;
}
