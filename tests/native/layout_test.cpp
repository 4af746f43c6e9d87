// The square size a window starts with, from the screen it starts on.
#include "view/layout.h"

#include <gtest/gtest.h>

namespace {

struct StartCase {
  const char *name;
  int baseCellSize, rows, captionHeight, workAreaHeight;
  int expected;
};

void PrintTo(const StartCase &param, std::ostream *out) { *out << param.name; }

class StartCellSizeTest : public testing::TestWithParam<StartCase> {};

constexpr int ToolBarHeight = 40;

TEST_P(StartCellSizeTest, KeepsTheWholeWindowOnTheScreen) {
  const StartCase &c = GetParam();
  const int cellSize =
      StartCellSize(c.baseCellSize, c.rows, ToolBarHeight, c.captionHeight, c.workAreaHeight);
  EXPECT_EQ(c.expected, cellSize);
  if (cellSize > SmallestStartCellSize && cellSize < c.baseCellSize) {
    EXPECT_LE(WindowSizeFor(cellSize, c.rows, ToolBarHeight, c.captionHeight).Height,
              c.workAreaHeight);
    EXPECT_GT(WindowSizeFor(cellSize + 1, c.rows, ToolBarHeight, c.captionHeight).Height,
              c.workAreaHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartCellSizeTest,
    testing::Values(
        // 1024 x 768: the largest diagram fits at the base size.
        StartCase{"TallestDiagramOn1024x768", 21, 21, 19, 768, 21},
        // 1920 x 1080 less a 40-pixel task bar: 21 rows at 40 would be 1245 high.
        StartCase{"TallestDiagramOn1920x1080", 40, 21, 23, 1040, 32},
        StartCase{"ShortDiagramOn1920x1080", 40, 10, 23, 1040, 40},
        StartCase{"NoPuzzle", 40, 0, 23, 1040, 40},
        StartCase{"NoRoomAtAll", 40, 21, 23, 100, SmallestStartCellSize}),
    [](const testing::TestParamInfo<StartCase> &info) { return info.param.name; });

}  // namespace
