/*
 * Writes player files into a scratch folder, loads them and compares the status, the error text
 * and the bytes of the target record. The record is read from the end of the file, so the sizes
 * tried lie around the smallest one accepted. A refused load leaves the target as it was, which is
 * checked for a file that is too short and for a damaged record.
 */
#include "puzzle/loader.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/native/fixture.h"

namespace {

using fixture::Bytes;
using Status = LoadResult::Status;

// A stand-in for the player's code: any bytes, then the record as the file's tail.
std::string PlayerFile(long size, const TPuzzleRecord &record) {
  // size is the length of the whole file and must be at least PuzzleRecordSize.
  return std::string(size - PuzzleRecordSize, '\x90') + Bytes(record);
}

class LoaderTest : public testing::Test {
 protected:
  fixture::ScratchDir dir_;
  // Members are built in the order they are declared, so dir_ must stay above path_. The file
  // itself does not exist until a test writes it.
  const std::string path_ = dir_.File("PUZZLE.exe");
  TPuzzleRecord target_{};
};

TEST_F(LoaderTest, FileOfSmallestSizeGivesItsTailAsRecord) {
  TPuzzleRecord puzzle = fixture::SmallPuzzle();
  puzzle.Entry[0][0] = 'S';  // letters already in the record are kept
  fixture::WriteFile(path_, PlayerFile(MinPlayerFileSize, puzzle));

  const LoadResult result = LoadPuzzleFile(path_, target_);
  EXPECT_EQ(result.status, Status::Loaded);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(Bytes(target_), Bytes(puzzle));
}

TEST_F(LoaderTest, FileOneByteShorterIsRefusedSilently) {
  fixture::WriteFile(path_, PlayerFile(MinPlayerFileSize - 1, fixture::SmallPuzzle()));

  const LoadResult result = LoadPuzzleFile(path_, target_);
  EXPECT_EQ(result.status, Status::TooSmall);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(Bytes(target_), Bytes(TPuzzleRecord{}));
}

TEST_F(LoaderTest, MissingFileReportsNotFound) {
  const LoadResult result = LoadPuzzleFile(path_, target_);
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_EQ(result.error, "File not found");
}

TEST_F(LoaderTest, DamagedRecordIsRefusedWithItsFault) {
  TPuzzleRecord puzzle = fixture::SmallPuzzle();
  puzzle.Cols = 40;
  fixture::WriteFile(path_, PlayerFile(MinPlayerFileSize + 1000, puzzle));
  // With a letter set, the target differs from a fresh record, so clearing it on refusal would
  // show too.
  target_.Entry[2][2] = 'K';
  const std::string before = Bytes(target_);

  const LoadResult result = LoadPuzzleFile(path_, target_);
  EXPECT_EQ(result.status, Status::Invalid);
  EXPECT_EQ(result.error, "The puzzle in \"" + path_ +
                              "\" is damaged: the diagram is 40 columns wide; 1 to 31 are allowed");
  EXPECT_EQ(Bytes(target_), before);
}

// Errors without a text of their own are named by number, here ENOTDIR.
TEST_F(LoaderTest, OtherErrorsAreNumbered) {
  // path_ is an ordinary file here, so using it as a folder below makes the load fail.
  fixture::WriteFile(path_, "not a folder");

  const LoadResult result = LoadPuzzleFile(path_ + "/PUZZLE.exe", target_);
  EXPECT_EQ(result.status, Status::Failed);
  EXPECT_EQ(result.error, "I/O error " + std::to_string(ENOTDIR));
}

}  // namespace
