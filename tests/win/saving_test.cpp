// The letters are saved while the player works: a while after a change,
// never at every key, all along while the typing goes on, and tried again
// in silence while saving fails.
#include <chrono>
#include <functional>

#include "tests/win/commands_fixture.h"
#include "tests/win/held_open.h"

namespace fixture {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Delay = 400;

class SaveWhilePlayingTest : public CommandsTest {
 protected:
  std::string Progress() const { return TempFolder() + "PUZZLE.ANTZS"; }

  void Start() {
    StartPlayerAfresh(SmallPuzzle());
    form->SetSaveDelay(Delay);
  }

  // Handles messages, the timers' among them, until the condition holds or
  // the time is up; answers whether it held.
  bool RunUntil(const std::function<bool()> &condition, int milliseconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
      if (Clock::now() >= until) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      Pump();
    }
    return true;
  }
  void Run(int milliseconds) {
    RunUntil([] { return false; }, milliseconds);
  }
};

TEST_F(SaveWhilePlayingTest, ALetterIsSavedAWhileAfterItWasTyped) {
  Start();
  PressSquare(1, 1);
  TypeChars("s");
  EXPECT_TRUE(
      RunUntil([&] { return ReadFile(Progress()) == "S  - \r\n     \r\n     \r\n"; }, 20 * Delay));
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
}

// Typing on, the player has the letters saved as often as the delay allows,
// and no more often: saving at every key, or only once the keys stop, both
// fail here.
TEST_F(SaveWhilePlayingTest, TypingOnIsSavedAllAlongButAtMostOncePerDelay) {
  Start();
  std::string saved = ReadFile(Progress());
  int saves = 0;
  const auto watch = [&] {
    const std::string now = ReadFile(Progress());
    if (now != saved) ++saves;
    saved = now;
    return false;
  };
  const auto start = Clock::now();
  for (char letter = 'a'; letter <= 'x'; ++letter) {
    PressSquare(1, 1);
    TypeChars(std::string(1, letter));
    RunUntil(watch, 100);
  }
  const auto typing = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  EXPECT_GE(saves, 2);
  EXPECT_LE(saves, typing.count() / Delay + 1) << "in " << typing.count() << " ms";
  EXPECT_TRUE(
      RunUntil([&] { return ReadFile(Progress()) == "X  - \r\n     \r\n     \r\n"; }, 20 * Delay));
}

TEST_F(SaveWhilePlayingTest, AFailingSaveShowsNothingAndIsTriedAgainUntilItWorks) {
  const std::string before = "S  - \r\n     \r\n     \r\n";
  WriteFile(Progress(), before);
  Start();
  HeldOpen other(Progress());
  ASSERT_TRUE(other.Held());
  PressSquare(5, 3);
  TypeChars("l");
  Run(5 * Delay);
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
  EXPECT_EQ("S..-./.#.../.###L", Entries());
  other.Release();
  EXPECT_EQ(before, ReadFile(Progress()));

  // No new key is needed.
  EXPECT_TRUE(
      RunUntil([&] { return ReadFile(Progress()) == "S  - \r\n     \r\n    L\r\n"; }, 40 * Delay));
  EXPECT_EQ(std::vector<std::string>{}, boxes.Texts());
}

}  // namespace
}  // namespace fixture
