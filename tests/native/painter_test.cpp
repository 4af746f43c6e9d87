// What the views draw, recorded through the drawing interface: where a
// square's letter goes, the cross, the squares and the strips.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/native/game_fixture.h"
#include "view/painter.h"

namespace fixture {
namespace {

// Each call written down as text; every character is 7 pixels wide.
class RecordingSurface : public TSurface {
 public:
  std::vector<std::string> Calls;

  void FramedRectangle(int left, int top, int right, int bottom, TColor line,
                       TColor fill) override {
    Calls.push_back(
        Format("rect %d %d %d %d line %06x fill %06x", left, top, right, bottom, line, fill));
  }
  void Line(int x1, int y1, int x2, int y2, TColor colour, int width) override {
    Calls.push_back(Format("line %d %d %d %d colour %06x width %d", x1, y1, x2, y2, colour, width));
  }
  void ClearText(int x, int y, const std::string &text, TColor colour) override {
    Calls.push_back(Format("text %d %d ", x, y) + text + Format(" colour %06x", colour));
  }
  int TextWidth(const std::string &text) override { return 7 * static_cast<int>(text.size()); }

 private:
  template <typename... Args>
  static std::string Format(const char *format, Args... args) {
    char text[120];
    std::snprintf(text, sizeof text, format, args...);
    return text;
  }
};

constexpr TSquareMetrics Metrics{21, 2};

TEST(Painter, ALetterIsCentredAcrossItsSquareBelowTheTextOffset) {
  struct Case {
    TSquareMetrics metrics;
    TSquare square;
    std::string call;
  };
  for (const Case &c : {Case{{21, 2}, {1, 1}, "text 7 2 Q colour 800000"},
                        Case{{21, 2}, {2, 3}, "text 28 44 Q colour 800000"},
                        Case{{22, 2}, {3, 1}, "text 51 2 Q colour 800000"},
                        Case{{10, 3}, {1, 2}, "text 1 13 Q colour 800000"}}) {
    RecordingSurface surface;
    TPainter(surface, c.metrics).SquareLetter(c.square, 'Q', LetterColour);
    EXPECT_EQ(std::vector<std::string>{c.call}, surface.Calls);
  }
}

TEST(Painter, TheCrossRunsCornerToCornerInsideTheSquare) {
  RecordingSurface surface;
  TPainter(surface, Metrics).Cross({2, 1});
  EXPECT_EQ((std::vector<std::string>{"line 27 6 37 16 colour 0000ff width 2",
                                      "line 37 6 27 16 colour 0000ff width 2"}),
            surface.Calls);
}

TEST(Painter, ASquareShowsBlackTheRunOrTheFaceWithItsLetter) {
  TGame game = SmallGame("S..../.#.../.###.");
  game.PressDiagram({3, 2});
  struct Case {
    TSquare square;
    std::vector<std::string> calls;
  };
  for (const Case &c : {
           Case{{2, 2}, {"rect 21 21 43 43 line 000000 fill 000000"}},
           Case{{4, 2}, {"rect 63 21 85 43 line 000000 fill 00ffff"}},
           Case{{1, 1}, {"rect 0 0 22 22 line 000000 fill ffffff", "text 7 2 S colour 800000"}},
       }) {
    RecordingSurface surface;
    TPainter(surface, Metrics).Square(game, c.square);
    EXPECT_EQ(c.calls, surface.Calls);
  }
}

TEST(Painter, OnAPageTheWordIsLighterThanTheCursorPencilLighterThanPenWrongCrossed) {
  TGame game = SmallGame("X..../.#.../.###.");
  game.SetEntryFlow(TEntryFlow::Page);
  game.SetPencil(true);
  game.PressDiagram({5, 2});
  game.TypeChar('A');
  game.SetPencil(false);
  game.PressDiagram({1, 1});
  game.CheckLetter();
  game.PressDiagram({5, 1});  // DAYS's D
  struct Case {
    TSquare square;
    std::vector<std::string> calls;
  };
  for (const Case &c : {
           Case{{5, 1}, {"rect 84 0 106 22 line 000000 fill 00ffff"}},
           Case{{5, 2},
                {"rect 84 21 106 43 line 000000 fill b0ffff", "text 91 23 A colour b08070"}},
           Case{{1, 1},
                {"rect 0 0 22 22 line 000000 fill ffffff", "text 7 2 X colour 800000",
                 "line 6 6 16 16 colour 0000ff width 2", "line 16 6 6 16 colour 0000ff width 2"}},
       }) {
    RecordingSurface surface;
    TPainter(surface, Metrics).Square(game, c.square);
    EXPECT_EQ(c.calls, surface.Calls);
  }
  // The answer strip shows the cursor's word the same way.
  RecordingSurface strip;
  TPainter(strip, Metrics).AnswerStrip(game);
  EXPECT_EQ((std::vector<std::string>{"rect 0 0 22 22 line 000000 fill 00ffff",
                                      "rect 21 0 43 22 line 000000 fill b0ffff",
                                      "text 28 2 A colour b08070"}),
            std::vector<std::string>(strip.Calls.begin(), strip.Calls.begin() + 3));
  // The author-title strip crosses a wrong first letter where it shows it.
  RecordingSurface author;
  TPainter(author, Metrics).AuthorStrip(game);
  EXPECT_EQ((std::vector<std::string>{
                "rect 0 0 22 22 line 000000 fill ffffff", "text 7 2 X colour 800000",
                "line 6 6 16 16 colour 0000ff width 2", "line 16 6 6 16 colour 0000ff width 2"}),
            std::vector<std::string>(author.Calls.begin(), author.Calls.begin() + 4));
}

TEST(Painter, TheAuthorStripHighlightsTheSelectedWordAndShowsFirstLetters) {
  TGame game = SmallGame("S..../O#.../.###.");
  game.ReleaseAuthorStrip(2);
  RecordingSurface surface;
  TPainter(surface, Metrics).AuthorStrip(game);
  EXPECT_EQ((std::vector<std::string>{
                "rect 0 0 22 22 line 000000 fill ffffff", "text 7 2 S colour 800000",
                "rect 21 0 43 22 line 000000 fill 00ffff",
                "rect 42 0 64 22 line 000000 fill ffffff", "text 49 2 O colour 800000"}),
            surface.Calls);
}

TEST(Painter, TheAnswerStripGreysPositionsPastTheWordAndHighlightsFromTheCursor) {
  TGame game = SmallGame("....D/.#.YA/.###.");
  game.ReleaseAuthorStrip(2);
  game.ReleaseAnswerStrip(3);
  RecordingSurface surface;
  TPainter(surface, Metrics).AnswerStrip(game);
  ASSERT_EQ(31u + 3u, surface.Calls.size());
  EXPECT_EQ(
      (std::vector<std::string>{
          "rect 0 0 22 22 line 000000 fill ffffff", "text 7 2 D colour 800000",
          "rect 21 0 43 22 line 000000 fill ffffff", "text 28 2 A colour 800000",
          "rect 42 0 64 22 line 000000 fill 00ffff", "text 49 2 Y colour 800000",
          "rect 63 0 85 22 line 000000 fill 00ffff", "rect 84 0 106 22 line 000000 fill c0c0c0"}),
      std::vector<std::string>(surface.Calls.begin(), surface.Calls.begin() + 8));
  EXPECT_EQ("rect 630 0 652 22 line 000000 fill c0c0c0", surface.Calls.back());
}

// Pixels as the drawing calls leave them; a letter marks the pixel at its
// top left, so that whatever is drawn over it later covers it.
class RasterSurface : public TSurface {
 public:
  static constexpr int Width = 120, Height = 70;
  std::vector<std::uint32_t> Pixels = std::vector<std::uint32_t>(Width * Height, 0xAAAAAA);

  void FramedRectangle(int left, int top, int right, int bottom, TColor line,
                       TColor fill) override {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
        Set(x, y, edge ? line : fill);
      }
  }
  void Line(int, int, int, int, TColor, int) override { ADD_FAILURE() << "no lines here"; }
  void ClearText(int x, int y, const std::string &text, TColor colour) override {
    ASSERT_EQ(1u, text.size());
    Set(x, y, 0x1000000u * static_cast<std::uint8_t>(text[0]) + colour);
  }
  int TextWidth(const std::string &text) override { return text == "W" ? 13 : text == "I" ? 4 : 9; }

 private:
  void Set(int x, int y, std::uint32_t value) {
    ASSERT_TRUE(x >= 0 && x < Width && y >= 0 && y < Height) << x << "," << y;
    Pixels[static_cast<size_t>(y * Width + x)] = value;
  }
};

// However few its calls, the diagram leaves the pixels of every square drawn
// on its own in reading order: black squares, letters wide and narrow,
// punctuation, and a highlighted run over a row's end.
TEST(Painter, TheDiagramLeavesThePixelsOfEverySquareDrawnAlone) {
  for (const char *entries : {"", "WI.-Z/O#S.A/W###L", "SUN-D/O#SYA/W###L"}) {
    TGame game = SmallGame(entries);
    game.EnterPunctuation();
    game.PressDiagram({4, 1});
    RasterSurface whole, squares;
    TPainter(whole, Metrics).Diagram(game);
    TPainter painter(squares, Metrics);
    for (int row = 1; row <= game.Record().Rows; ++row)
      for (int col = 1; col <= game.Record().Cols; ++col) painter.Square(game, {col, row});
    EXPECT_EQ(squares.Pixels, whole.Pixels) << entries;
  }
  // A page's cursor and its word, with a letter in pencil among them.
  TGame game = SmallGame("WI.-Z/O#S.A/W###L");
  game.EnterPunctuation();
  game.SetEntryFlow(TEntryFlow::Page);
  game.SetPencil(true);
  game.PressDiagram({4, 2});
  game.TypeChar('Y');
  game.PressDiagram({5, 1});
  RasterSurface whole, squares;
  TPainter(whole, Metrics).Diagram(game);
  TPainter painter(squares, Metrics);
  for (int row = 1; row <= game.Record().Rows; ++row)
    for (int col = 1; col <= game.Record().Cols; ++col) painter.Square(game, {col, row});
  EXPECT_EQ(squares.Pixels, whole.Pixels);
}

}  // namespace
}  // namespace fixture
