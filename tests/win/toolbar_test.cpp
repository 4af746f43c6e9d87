// The tool bar: its pictures, its tooltips and its themed background.
#include <windows.h>

#include <uxtheme.h>

#include "tests/win/commands_fixture.h"

namespace fixture {
namespace {

// Compares what the tool bar shows on screen with what it should show. SetUp starts a player on
// the small puzzle for each test; two tests walk tables of pointers to the form's button members,
// and the last paints the expected background off-screen and compares it pixel by pixel.
class ToolBarTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    StartPlayer(SmallPuzzle());
  }
};

TEST_F(ToolBarTest, EachButtonShowsItsOwnPicture) {
  EXPECT_EQ(7, form->ImageList1.Count());
  struct Case {
    TToolButton TRunVorlixForm1::*button;
    int picture;
  };
  // Picture 5 is in the list but on none of these buttons. The remainder by 5 keeps the wrong
  // picture within 0 to 4: 4 is compared with 0, and the close button's 6 with 2.
  for (const Case &c :
       {Case{&TRunVorlixForm1::HelpBtn, 0}, Case{&TRunVorlixForm1::ScoreBtn, 1},
        Case{&TRunVorlixForm1::LetterBtn, 2}, Case{&TRunVorlixForm1::WordBtn, 3},
        Case{&TRunVorlixForm1::RevealBtn, 4}, Case{&TRunVorlixForm1::CloseBtn, 6}}) {
    SCOPED_TRACE(c.picture);
    TToolButton &button = (*form).*c.button;
    EXPECT_TRUE(ButtonShowsPicture(button, c.picture));
    // Not a neighbour's picture: each is told apart from the next.
    EXPECT_FALSE(ButtonShowsPicture(button, (c.picture + 1) % 5));
  }
}

TEST_F(ToolBarTest, TooltipsGiveEachHint) {
  struct Case {
    TToolButton TRunVorlixForm1::*button;
    const char *hint;
  };
  // "Open Help" holds while help is closed, and the last hint carries the title taken from the
  // program's file name.
  for (const Case &c : {Case{&TRunVorlixForm1::HelpBtn, "Open Help"},
                        Case{&TRunVorlixForm1::ScoreBtn, "Check Answers"},
                        Case{&TRunVorlixForm1::LetterBtn, "Fill Letter"},
                        Case{&TRunVorlixForm1::WordBtn, "Fill Word"},
                        Case{&TRunVorlixForm1::RevealBtn, "Show Solution"},
                        Case{&TRunVorlixForm1::CloseBtn, "Close PUZZLE"}})
    EXPECT_EQ(c.hint, TipOf((*form).*c.button));
}

// Where the separator leaves the bar's background bare: its outer columns.
TEST_F(ToolBarTest, BackgroundIsTheThemesRebarWhenThemesAreActive) {
  HWND bar = form->ToolBar.Handle();
  const TCapture shown = Capture(bar);
  HDC screen = GetDC(bar);
  HDC expected = CreateCompatibleDC(screen);
  // Made from the window's context, because a fresh memory context holds a one-pixel monochrome
  // bitmap and would give a bitmap without colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, shown.Width, shown.Height);
  HGDIOBJ old = SelectObject(expected, bitmap);
  RECT all{0, 0, shown.Width, shown.Height};
  // Without themes this plain fill is the whole expectation; with them the rebar is drawn over it.
  FillRect(expected, &all, GetSysColorBrush(COLOR_BTNFACE));
  if (ThemeServices::ThemesEnabled()) {
    HTHEME theme = OpenThemeData(bar, L"rebar");
    ASSERT_TRUE(theme);
    DrawThemeBackground(theme, expected, 0, 2, &all, nullptr);
    CloseThemeData(theme);
  }
  int left = 0, top = 0, right = 0, bottom = 0;
  form->ToolBar.ButtonRect(form->ToolButton3, left, top, right, bottom);
  // Two columns at either edge of the separator, over the full height of the bar.
  for (int x : {left, left + 1, right - 2, right - 1})
    for (int y = 0; y < shown.Height; ++y)
      EXPECT_EQ(GetPixel(expected, x, y), shown.At(x, y)) << x << "," << y;
  // A bitmap cannot be deleted while selected into a context, so the old one goes back first.
  SelectObject(expected, old);
  DeleteObject(bitmap);
  DeleteDC(expected);
  ReleaseDC(bar, screen);
}

}  // namespace
}  // namespace fixture
