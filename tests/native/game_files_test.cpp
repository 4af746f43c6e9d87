// The game's files: the puzzle it loads and the progress file it keeps.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game.h"
#include "tests/native/fixture.h"

namespace fixture {
namespace {

using Status = ProgressResult::Status;

TEST(GameFiles, APuzzleThatCannotBeReadLeavesTheGameUnloaded) {
  ScratchDir dir;
  TGame game;
  EXPECT_EQ(LoadResult::Status::Failed, game.Load(dir.File("missing.exe")).status);
  EXPECT_FALSE(game.Loaded());
  EXPECT_EQ(0, game.Record().Cols);
}

// A file that could not be read is set aside at the next save, once: the
// letters saved after it are the game's own.
TEST(GameFiles, AnUnreadProgressFileIsKeptAsideOnceAtTheNextSave) {
  ScratchDir dir;
  const std::string path = dir.File("SMALL.ANTZS");
  std::filesystem::create_directory(path);
  TGame game;
  game.Record() = SmallPuzzle();
  game.Record().EntryAt(1, 1) = 'S';
  ASSERT_EQ(Status::Failed, game.RestoreProgress(path).status);

  ASSERT_EQ(Status::Done, game.SaveProgress(path).status);
  EXPECT_TRUE(std::filesystem::is_directory(path + ".kept"));
  EXPECT_EQ(FormatProgress(game.Record()), ReadFile(path));

  game.Record().EntryAt(2, 1) = 'U';
  ASSERT_EQ(Status::Done, game.SaveProgress(path).status);
  EXPECT_FALSE(std::filesystem::exists(path + ".kept2"));
  EXPECT_EQ(FormatProgress(game.Record()), ReadFile(path));

  TGame next;
  next.Record() = SmallPuzzle();
  ASSERT_EQ(Status::Done, next.RestoreProgress(path).status);
  EXPECT_EQ('U', next.Record().EntryAt(2, 1));
}

}  // namespace
}  // namespace fixture
