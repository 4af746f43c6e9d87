// The help window: opened fresh and centred by one click, released by the
// next; the button's hint alone says which.
#include <atomic>

#include "app/help_form.h"
#include "resources/help_text.h"
#include "tests/win/commands_fixture.h"
#include "toolkit/gdi_count.h"

namespace fixture {
namespace {

// Clicks the real Help button of a running player and judges the result by window handles, styles,
// hints and pixels. Each test starts with the small puzzle and no help window. A click releases
// the help form if the main form holds one, shown or hidden, and otherwise creates one, so tests
// count clicks and fetch the handle anew after each opening.
class HelpTest : public CommandsTest {
 protected:
  void SetUp() override {
    CommandsTest::SetUp();
    StartPlayer(SmallPuzzle());
  }
  // A hidden help window still has a handle, so a test that means "open" must check
  // IsWindowVisible too.
  HWND Help() { return form->HelpForm ? form->HelpForm->Handle() : nullptr; }

  // Open, fixed, on top, owned by the main window and centred on it.
  void ExpectFreshHelpWindow() {
    HWND help = Help();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(help && IsWindowVisible(help));
    char caption[64] = "";
    GetWindowTextA(help, caption, sizeof caption);
    EXPECT_STREQ("Vorlix Player Help", caption);
    RECT client{}, window{}, owner{};
    GetClientRect(help, &client);
    EXPECT_EQ(296, client.right);
    EXPECT_EQ(305, client.bottom);
    const LONG_PTR style = GetWindowLongPtrA(help, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrA(help, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_CAPTION);
    // Passes only if none of the four bits is set.
    EXPECT_FALSE(style & (WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_EQ(form->Handle(), GetWindow(help, GW_OWNER));
    EXPECT_EQ(help, GetActiveWindow());
    GetWindowRect(help, &window);
    GetWindowRect(form->Handle(), &owner);
    // Left plus right is twice the centre, so the 1 allows the half pixel lost in whole-number
    // centring: 303 in 676 starts at 186, and 186 + 489 is 675, not 676.
    EXPECT_NEAR(owner.left + owner.right, window.left + window.right, 1);
    EXPECT_NEAR(owner.top + owner.bottom, window.top + window.bottom, 1);
    EXPECT_EQ("Close Help", form->HelpBtn.Hint());
    EXPECT_EQ("Close Help", TipOf(form->HelpBtn));
  }
};

// The help window stays on top of the main window, but not of the boxes the
// main window shows: they would be hidden behind it, the window disabled.
TEST_F(HelpTest, AMessageBoxComesAboveTheHelpWindowWhichStaysOnTopAfter) {
  ClickToolButton(form->HelpBtn);
  HWND help = Help();
  ASSERT_TRUE(help);
  const auto onTop = [help] { return (GetWindowLongPtrA(help, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  // Starts as true, so the false expected below also proves that the callback ran.
  std::atomic<bool> onTopDuringBox{true};
  boxes.SetOnBox([&](HWND) { onTopDuringBox = onTop(); });
  ClickToolButton(form->ScoreBtn);
  EXPECT_EQ(std::vector<std::string>{"Puzzle has not been completed !"}, boxes.Texts());
  EXPECT_FALSE(onTopDuringBox);
  EXPECT_TRUE(onTop());
}

TEST_F(HelpTest, ClicksOpenAndReleaseAndOpenAFreshWindowCentredAgain) {
  EXPECT_EQ("Open Help", TipOf(form->HelpBtn));
  ClickToolButton(form->HelpBtn);
  ExpectFreshHelpWindow();
  HWND first = Help();

  ClickToolButton(form->HelpBtn);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ("Open Help", TipOf(form->HelpBtn));

  // The flags make the null and the two zeros ignored: the window only moves, and the second
  // opening must centre on the new place.
  SetWindowPos(form->Handle(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump();
  ClickToolButton(form->HelpBtn);
  ExpectFreshHelpWindow();
}

// Alt+F4 only hides the window and the main form keeps it, so the hint stays "Close Help" and the
// next click releases instead of opening.
TEST_F(HelpTest, AWindowClosedByAltF4NeedsOneClickToReleaseAndAnotherToOpen) {
  ClickToolButton(form->HelpBtn);
  HWND first = Help();
  // Alt+F4, as the system delivers it: a system key with the Alt bit.
  SendMessageA(first, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
  Pump();
  EXPECT_TRUE(IsWindow(first));
  EXPECT_FALSE(IsWindowVisible(first));
  EXPECT_EQ("Close Help", form->HelpBtn.Hint());

  ClickToolButton(form->HelpBtn);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ("Open Help", form->HelpBtn.Hint());
  ClickToolButton(form->HelpBtn);
  ExpectFreshHelpWindow();
}

TEST_F(HelpTest, TheMainWindowWorksAsUsualWhileHelpStaysOpen) {
  ClickToolButton(form->HelpBtn);
  PressSquare(1, 1);
  TypeChars("s");
  EXPECT_EQ('S', Puzzle().EntryAt(1, 1));
  ClickToolButton(form->ScoreBtn);
  EXPECT_EQ(std::vector<std::string>{"Puzzle has not been completed !"}, boxes.Texts());
  EXPECT_TRUE(IsWindowVisible(Help()));
}

TEST_F(HelpTest, ClosingTheMainWindowEndsWithBothWindowsGone) {
  ClickToolButton(form->HelpBtn);
  ClickToolButton(form->HelpBtn);
  ClickToolButton(form->HelpBtn);
  // Read now, because the form is gone by the time the handles are checked.
  HWND help = Help(), main = form->Handle();
  ClosePlayer();
  EXPECT_TRUE(Application.Terminated());
  form.reset();
  EXPECT_FALSE(IsWindow(help));
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(HelpTest, OpeningAndClosingAgainLeavesNoObjectsBehind) {
  const auto cycle = [&] {
    ClickToolButton(form->HelpBtn);
    ClickToolButton(form->HelpBtn);
  };
  // A first cycle runs before the count, so that objects created once and then kept don't pass for
  // a leak.
  cycle();
  const TObjectCounts once = LiveObjectCounts();
  cycle();
  cycle();
  const TObjectCounts thrice = LiveObjectCounts();
  EXPECT_EQ(once.Gdi, thrice.Gdi);
  EXPECT_EQ(once.User, thrice.User);
}

TEST_F(HelpTest, ThePictureShowsThreeHeadingsEachOverItsBulletedLines) {
  ClickToolButton(form->HelpBtn);
  const TCapture picture = Capture(WindowOf(form->HelpForm->Image1));
  ASSERT_EQ(296, picture.Width);
  ASSERT_EQ(305, picture.Height);
  EXPECT_EQ("HbbbbbHbbbbbbHbbbbbb", HelpMarks(picture));
  // 17 is 5 + 6 + 6, one black band for each bulleted line; the headings add none.
  EXPECT_EQ(17u, RowBands(picture, RGB(0, 0, 0)).size());
  // White all round: no line runs off the picture.
  for (int x = 0; x < picture.Width; ++x) {
    EXPECT_EQ(RGB(255, 255, 255), picture.At(x, 0)) << x;
    EXPECT_EQ(RGB(255, 255, 255), picture.At(x, picture.Height - 1)) << x;
  }
  for (int y = 0; y < picture.Height; ++y) {
    EXPECT_EQ(RGB(255, 255, 255), picture.At(0, y)) << y;
    EXPECT_EQ(RGB(255, 255, 255), picture.At(picture.Width - 1, y)) << y;
  }
}

}  // namespace
}  // namespace fixture
