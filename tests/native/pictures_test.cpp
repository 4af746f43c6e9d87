// The tool pictures and the program icon, drawn from geometry.
#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "resources/help_text.h"
#include "resources/icon_file.h"

namespace {

constexpr int N = ToolPictureSize;

std::uint32_t At(const TPixels &pixels, int x, int y, int size = N) {
  return pixels[static_cast<size_t>(y * size + x)];
}
int Alpha(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }
int Red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
int Green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
int Blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }
bool IsWhite(std::uint32_t pixel) { return pixel == 0xFFFFFFFF; }
// Blue clearly ahead of red and green: the tile, sheen included.
bool IsTile(std::uint32_t pixel) {
  return Alpha(pixel) == 255 && Blue(pixel) > Red(pixel) + 40 && Blue(pixel) > Green(pixel) + 20;
}

TEST(ToolPictures, SevenSquarePicturesWithTransparentCornersAndOpaqueTiles) {
  const std::vector<TPixels> pictures = ToolPictures();
  ASSERT_EQ(7u, pictures.size());
  for (const TPixels &picture : pictures) {
    ASSERT_EQ(static_cast<size_t>(N * N), picture.size());
    for (auto [x, y] : {std::pair{0, 0}, std::pair{N - 1, 0}, std::pair{0, N - 1},
                        std::pair{N - 1, N - 1}, std::pair{1, 1}})
      EXPECT_EQ(0u, At(picture, x, y)) << x << "," << y;
    // The mask has two values only, and the tile reaches every edge's middle.
    for (std::uint32_t pixel : picture) EXPECT_TRUE(Alpha(pixel) == 0 || Alpha(pixel) == 255);
    for (auto [x, y] : {std::pair{1, N / 2}, std::pair{N - 2, N / 2}, std::pair{N / 2, 1},
                        std::pair{N / 2, N - 2}})
      EXPECT_TRUE(IsTile(At(picture, x, y))) << x << "," << y;
  }
}

TEST(ToolPictures, EveryOpaquePixelIsTileOrSymbolOrTheirBlend) {
  for (const TPixels &picture : ToolPictures()) {
    int white = 0;
    for (std::uint32_t pixel : picture) {
      if (Alpha(pixel) == 0) continue;
      white += IsWhite(pixel);
      // Blending blue towards white keeps blue the largest channel.
      EXPECT_GE(Blue(pixel), Red(pixel));
      EXPECT_GE(Blue(pixel), Green(pixel));
    }
    EXPECT_GT(white, 12);
  }
}

TEST(ToolPictures, SheenLightensTheTopLeftAgainstTheBottomRight) {
  for (const TPixels &picture : ToolPictures()) {
    // Tile pixels away from every symbol: the outer ring of the tile.
    const std::uint32_t topLeft = At(picture, 3, 3), bottomRight = At(picture, N - 4, N - 4);
    ASSERT_TRUE(IsTile(topLeft));
    ASSERT_TRUE(IsTile(bottomRight));
    EXPECT_GT(Red(topLeft) + Green(topLeft) + Blue(topLeft),
              Red(bottomRight) + Green(bottomRight) + Blue(bottomRight) + 100);
  }
}

// Where each symbol must be drawn and where the tile must show through it.
TEST(ToolPictures, EachSymbolHasItsShape) {
  struct Case {
    int index;
    const char *name;
    std::pair<int, int> white, tile;
  };
  const std::vector<TPixels> pictures = ToolPictures();
  for (const Case &c : {
           Case{0, "question mark: dot apart from the hook", {11, 18}, {11, 16}},
           Case{1, "check mark: the vertex, open above it", {9, 15}, {9, 10}},
           Case{2, "letter A: the bar, hollow above it", {11, 13}, {11, 10}},
           Case{3, "quotes: two marks, a gap between", {8, 8}, {11, 6}},
           Case{4, "magnifier: ring round a clear lens", {10, 5}, {10, 10}},
           Case{5, "cross: the crossing, clear between arms", {11, 11}, {11, 6}},
       }) {
    SCOPED_TRACE(c.name);
    const TPixels &picture = pictures[static_cast<size_t>(c.index)];
    EXPECT_TRUE(IsWhite(At(picture, c.white.first, c.white.second)));
    EXPECT_TRUE(IsTile(At(picture, c.tile.first, c.tile.second)));
  }
  EXPECT_EQ(pictures[5], pictures[6]);
  EXPECT_EQ(6u, std::set<TPixels>(pictures.begin(), pictures.end()).size());
}

TEST(ToolPictures, GeometryScalesWithTheSize) {
  const TPixels small = DrawTile(TSymbol::Cross, 16), large = DrawTile(TSymbol::Cross, 48);
  ASSERT_EQ(16u * 16u, small.size());
  ASSERT_EQ(48u * 48u, large.size());
  EXPECT_TRUE(IsWhite(At(large, 23, 23, 48)));
  EXPECT_TRUE(IsTile(At(large, 23, 10, 48)));
  EXPECT_EQ(0u, At(large, 0, 0, 48));
  EXPECT_TRUE(IsTile(At(small, 8, 2, 16)));
}

std::uint32_t Le(const std::string &bytes, size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

TEST(IconFile, DirectoryPointsAtEachImageInTurn) {
  const std::vector<TIconImage> images = ProgramIconImages();
  ASSERT_EQ(3u, images.size());
  const std::string file = IconFile(images);
  EXPECT_EQ(0u, Le(file, 0, 2));
  EXPECT_EQ(1u, Le(file, 2, 2));
  EXPECT_EQ(3u, Le(file, 4, 2));
  size_t expectedOffset = 6 + 3 * 16;
  for (size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE(images[i].Size);
    const size_t entry = 6 + 16 * i;
    const auto size = static_cast<std::uint32_t>(images[i].Size);
    EXPECT_EQ(size, Le(file, entry, 1));
    EXPECT_EQ(size, Le(file, entry + 1, 1));
    EXPECT_EQ(32u, Le(file, entry + 6, 2));
    const std::uint32_t bytes = Le(file, entry + 8, 4);
    EXPECT_EQ(expectedOffset, Le(file, entry + 12, 4));
    // The image: a bitmap header twice as high (picture and mask).
    EXPECT_EQ(40u, Le(file, expectedOffset, 4));
    EXPECT_EQ(size, Le(file, expectedOffset + 4, 4));
    EXPECT_EQ(2 * size, Le(file, expectedOffset + 8, 4));
    expectedOffset += bytes;
  }
  EXPECT_EQ(expectedOffset, file.size());
}

TEST(IconFile, RowsRunBottomUpAndTheMaskMarksTransparentPixels) {
  TPixels pixels(32 * 32, 0xFF102030);
  pixels[0] = 0;                     // top-left: transparent
  pixels[31 * 32 + 5] = 0xFFABCDEF;  // bottom row, sixth pixel
  const std::string file = IconFile({{32, pixels}});
  const size_t image = 6 + 16, colours = image + 40, mask = colours + 32 * 32 * 4;
  // The file's first row is the picture's bottom row.
  EXPECT_EQ(0xFFABCDEFu, Le(file, colours + 5 * 4, 4));
  EXPECT_EQ(0u, Le(file, colours + (31 * 32) * 4, 4));
  // Mask rows of 4 bytes; the top row comes last, its first bit set.
  EXPECT_EQ(0x80u, Le(file, mask + 31 * 4, 1));
  for (int row = 0; row < 31; ++row)
    EXPECT_EQ(0u, Le(file, mask + static_cast<size_t>(row) * 4, 4));
  EXPECT_EQ(mask + 32 * 4, file.size());
}

// The drawing may get faster, never different: the pictures at the sizes
// the player shows them (96 to 192 DPI, and the icon's) hash as they did
// when every pixel was judged by its sixteen samples.
TEST(ToolPictures, FasterDrawingKeepsEveryPixel) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&](const std::vector<TPixels> &pictures) {
    for (const TPixels &picture : pictures)
      for (const std::uint32_t pixel : picture) hash = (hash ^ pixel) * 1099511628211ull;
  };
  add(ToolPictures());
  for (const int size : {16, 32, 36, 48}) add(ToolPictures(size));
  EXPECT_EQ(0x71f3106eb0e98ffbull, hash);
}

TEST(HelpText, ThreeSectionsFitThePictureWithoutOverlapping) {
  const std::vector<THelpLine> &lines = HelpLines();
  std::vector<std::string> headings;
  int bottom = 0;
  for (const THelpLine &line : lines) {
    if (line.Heading) headings.push_back(line.Text);
    EXPECT_GE(line.Top, bottom) << line.Text;
    bottom = line.Top + (line.Heading ? HelpHeadingHeight : HelpItemHeight);
  }
  EXPECT_EQ((std::vector<std::string>{"MOUSE", "KEYBOARD", "TOOL BAR"}), headings);
  EXPECT_EQ(20u, lines.size());
  EXPECT_TRUE(lines.front().Heading);
  EXPECT_LE(bottom, HelpPictureHeight);
  EXPECT_GE(lines.front().Top, 0);
}

}  // namespace
