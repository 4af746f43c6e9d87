// Screens of more dots per inch: the squares keep the size the screen's
// width gives them; the margin, the tool bar and its pictures, the fonts and
// the help picture scale. The HighDpi tests run in the 144-DPI prefix (and
// skip elsewhere); a change of DPI is sent as the system sends it.

#include "app/help_form.h"
#include "resources/pictures.h"
#include "tests/win/commands_fixture.h"

namespace fixture {
namespace {

// One picture of the image list as drawn on white, 0x00RRGGBB row by row.
std::vector<std::uint32_t> DrawnPicture(const TImageList &images, int index) {
  const int width = images.Width(), height = images.Height();
  const TCapture drawn = CaptureDrawing(width, height, [&](HDC dc) {
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(static_cast<HIMAGELIST>(images.Handle()), index, dc, 0, 0, ILD_NORMAL);
  });
  std::vector<std::uint32_t> pixels;
  for (COLORREF colour : drawn.Pixels)
    pixels.push_back(static_cast<std::uint32_t>(GetRValue(colour)) << 16 |
                     static_cast<std::uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour));
  return pixels;
}

// The tile as it should look on white at that size.
std::vector<std::uint32_t> ExpectedPicture(TSymbol symbol, int size) {
  std::vector<std::uint32_t> expected = DrawTile(symbol, size);
  for (std::uint32_t &pixel : expected)
    pixel = (pixel >> 24) == 0 ? 0x00FFFFFF : (pixel & 0x00FFFFFF);
  return expected;
}

class DpiTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    StartPlayer(SmallPuzzle());
  }
  void ChangeDpi(int dpi) {
    RECT suggested{};
    GetWindowRect(form->Handle(), &suggested);
    SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump();
  }
  // Everything that scales, checked against the sizes at 96 DPI.
  void ExpectScaledFor(int dpi) {
    const auto scaled = [dpi](int pixels) { return ScaledToDpi(pixels, dpi); };
    EXPECT_EQ(dpi, form->LayoutDpi());
    EXPECT_EQ(scaled(8), form->BorderWidth);
    EXPECT_EQ(scaled(33), form->ToolBar.ButtonWidth());
    EXPECT_EQ(scaled(32), form->ToolBar.ButtonHeight());
    EXPECT_EQ(scaled(24), form->ImageList1.Width());
    EXPECT_EQ(scaled(15), form->ClueList.ItemHeight());
    // The bar sits at the bottom of the client area, the credit at its right.
    EXPECT_EQ(form->ClientHeight(), form->ToolBar.Top() + form->ToolBar.Height());
    EXPECT_EQ(form->ClientWidth(), form->Label1.Left() + form->Label1.Width());
    EXPECT_EQ(form->ClientHeight(), form->Label1.Top() + form->Label1.Height());
    // The squares keep their size, and the window is no smaller than it was laid out.
    EXPECT_EQ(BaseCellSize(), CellSize());
    EXPECT_EQ(CellSize(), CellSizeForClientWidth(form->ClientWidth()));
    const TOuterSize size = WindowSizeFor(CellSize(), Puzzle().Rows, form->ToolBar.Height(),
                                          GetSystemMetrics(SM_CYCAPTION), dpi);
    EXPECT_EQ(size.Width, form->Width());
    EXPECT_EQ(size.Height, form->Height());
    EXPECT_EQ(form->Width(), form->Constraints.MinWidth);
    EXPECT_EQ(form->Height(), form->Constraints.MinHeight);
    // Every picture drawn at its size, not stretched from another.
    const TSymbol symbols[] = {TSymbol::Question, TSymbol::Check, TSymbol::LetterA, TSymbol::Quotes,
                               TSymbol::Magnifier};
    for (int index = 0; index < 5; ++index)
      EXPECT_EQ(ExpectedPicture(symbols[index], scaled(24)), DrawnPicture(form->ImageList1, index))
          << index;
  }
};

TEST_F(DpiTest, AMoveToAScreenOfAnotherDpiLaysTheWindowOutAgainAndBack) {
  const int startDpi = form->LayoutDpi();
  RECT before{};
  GetWindowRect(form->Handle(), &before);
  ChangeDpi(192);
  ExpectScaledFor(192);
  // The letters still go where the squares are.
  Press(form->GridBox, CellSize() / 2, CellSize() / 2);
  TypeChars("s");
  EXPECT_EQ('S', Puzzle().EntryAt(1, 1));

  ChangeDpi(startDpi);
  ExpectScaledFor(startDpi);
  RECT after{};
  GetWindowRect(form->Handle(), &after);
  EXPECT_EQ(before.right - before.left, after.right - after.left);
  EXPECT_EQ(before.bottom - before.top, after.bottom - after.top);
}

TEST_F(DpiTest, AnOpenHelpWindowIsDrawnAgainForAnotherDpi) {
  ClickToolButton(form->HelpBtn);
  HWND help = form->HelpForm->Handle();
  RECT suggested{};
  GetWindowRect(help, &suggested);
  // 144 DPI keeps the taller window within the virtual screen, where its
  // pixels can be read back.
  SendMessageA(help, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  Pump();
  const TCapture picture = Capture(WindowOf(form->HelpForm->Image1));
  EXPECT_EQ(444, picture.Width);
  EXPECT_EQ(458, picture.Height);
  EXPECT_EQ("HbbbbbHbbbbbbHbbbbbb", HelpMarks(picture));
  EXPECT_EQ(17u, RowBands(picture, RGB(0, 0, 0)).size());
}

class HighDpiTest : public DpiTest {
 protected:
  void SetUp() override {
    DpiTest::SetUp();
    if (form->LayoutDpi() != 144) GTEST_SKIP() << "runs in the 144-DPI prefix";
  }
};

TEST_F(HighDpiTest, TheWindowStartsScaledWithSquaresFromTheScreenWidth) {
  ASSERT_EQ(21, CellSize());
  ExpectScaledFor(144);
  EXPECT_GE(form->Label1.Height(), 16);
}

TEST_F(HighDpiTest, TheHelpPictureIsDrawnAtTheDpi) {
  ClickToolButton(form->HelpBtn);
  const TCapture picture = Capture(WindowOf(form->HelpForm->Image1));
  ASSERT_EQ(444, picture.Width);
  ASSERT_EQ(458, picture.Height);
  EXPECT_EQ("HbbbbbHbbbbbbHbbbbbb", HelpMarks(picture));
  EXPECT_EQ(17u, RowBands(picture, RGB(0, 0, 0)).size());
  // Each heading where it is at 96 DPI (rows 8-16, 99-107, 204-212), half as
  // far down again and half as tall again: drawn at the size, not stretched.
  const auto headings = RowBands(picture, RGB(0, 0, 127));
  ASSERT_EQ(3u, headings.size());
  const int tops96[] = {8, 99, 204};
  for (size_t i = 0; i < headings.size(); ++i) {
    EXPECT_NEAR(ScaledToDpi(tops96[i], 144), headings[i].first, 1) << i;
    EXPECT_GE(headings[i].second - headings[i].first + 1, 13) << i;
  }
  for (int x = 0; x < picture.Width; ++x) {
    EXPECT_EQ(RGB(255, 255, 255), picture.At(x, 0)) << x;
    EXPECT_EQ(RGB(255, 255, 255), picture.At(x, picture.Height - 1)) << x;
  }
}

}  // namespace
}  // namespace fixture
