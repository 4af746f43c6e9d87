// Letters copied onto our images are the pixels the system draws: on plain
// backgrounds, over lines, cut by a clip, on top of each other and of
// themselves, the first time and from what was kept.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/gdi_font.h"
#include "toolkit/offscreen_image.h"

namespace {

constexpr int Width = 240, Height = 120;
constexpr int OriginX = 7, OriginY = 5;
// Cuts through the last letters of the first line.
constexpr RECT Clip{0, 0, 200, 100};

struct TScene {
  std::vector<int> lefts;
  int top;
  std::string letters;
};

// A background with a black line across the first line's letters, the
// origin moved and a clip, as a paint box draws on its form's image.
HDC Prepared(TOffscreenImage &image, TColor background) {
  HDC dc = image.Surface(Width, Height);
  const RECT whole{0, 0, Width, Height};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &whole, brush);
  DeleteObject(brush);
  const RECT line{60, 0, 61, Height};
  FillRect(dc, &line, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SaveDC(dc);
  SetViewportOrgEx(dc, OriginX, OriginY, nullptr);
  IntersectClipRect(dc, Clip.left, Clip.top, Clip.right, Clip.bottom);
  return dc;
}

std::vector<std::uint32_t> PixelsOf(HDC dc) {
  TImagePixels image;
  if (!OffscreenPixelsOf(dc, image)) return {};
  return {image.pixels, image.pixels + image.width * image.height};
}

std::vector<std::uint32_t> DrawnByTheSystem(const TFont &font, TColor background, TColor colour,
                                            const std::vector<TScene> &scenes) {
  TOffscreenImage image;
  HDC dc = Prepared(image, background);
  HFONT made = MakeFont(font);
  HGDIOBJ first = SelectObject(dc, made);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  for (const TScene &scene : scenes)
    for (size_t i = 0; i < scene.letters.size(); ++i)
      ExtTextOutA(dc, scene.lefts[i], scene.top, 0, nullptr, &scene.letters[i], 1, nullptr);
  GdiFlush();
  SelectObject(dc, first);
  DeleteObject(made);
  return PixelsOf(dc);
}

std::vector<std::uint32_t> DrawnByTheCanvas(const TFont &font, TColor background, TColor colour,
                                            const std::vector<TScene> &scenes) {
  TOffscreenImage image;
  HDC dc = Prepared(image, background);
  std::vector<std::uint32_t> pixels;
  {
    TCanvas canvas;
    canvas.BindSurface(dc);
    canvas.Font = font;
    for (const TScene &scene : scenes)
      canvas.ClearTextAt(scene.lefts, scene.top, scene.letters, colour);
    canvas.UnbindSurface();
  }
  GdiFlush();
  return PixelsOf(dc);
}

TFont FontOf(const char *name, int height, bool bold) {
  TFont font;
  font.Name = name;
  font.Height = height;
  font.Bold = bold;
  return font;
}

TEST(LetterStamps, LettersCopiedOntoOurImagesAreThePixelsTheSystemDraws) {
  const std::vector<TScene> scenes = {
      // Apart; one over the line, the last ones cut by the clip.
      {{2, 24, 48, 70, 100, 150, 185, 196}, 4, "AWQg@jMI"},
      // So close that each letter lies over the one before.
      {{2, 8, 14, 20, 26}, 40, "WMWAV"},
      // The same letters again where they already are.
      {{2, 24, 100}, 4, "AWg"},
      // Letters of every kind on a clear line.
      {{2, 22, 42, 62, 82, 102, 122, 142}, 70, "Zz9%&yq "},
  };
  const TFont fonts[] = {FontOf("Arial", -17, true), FontOf("Arial", -12, false),
                         FontOf("MS Sans Serif", -11, false), FontOf("Arial", -31, true)};
  const TColor backgrounds[] = {clWhite, clYellow, clSilver};
  const TColor colours[] = {clNavy, clGray, clBlack};
  for (const TFont &font : fonts)
    for (TColor background : backgrounds)
      for (TColor colour : colours) {
        const auto expected = DrawnByTheSystem(font, background, colour, scenes);
        ASSERT_FALSE(expected.empty());
        // The first time kept, the second copied from what was kept.
        for (int round = 1; round <= 2; ++round)
          EXPECT_EQ(expected, DrawnByTheCanvas(font, background, colour, scenes))
              << font.Name << " " << font.Height << (font.Bold ? " bold" : "") << " on " << std::hex
              << background << " in " << colour << ", round " << round;
      }
}

}  // namespace
