#include "puzzle/loader.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "puzzle/validate.h"

namespace {

// The player reports file errors in the words its users know from the original program.
std::string IoErrorText(int error) {
  switch (error) {
    case ENOENT:
      return "File not found";
    case EACCES:
    case EPERM:
      return "File access denied";
    case EMFILE:
      return "Too many open files";
    case ENOSPC:
      return "Disk full";
    default:
      return "I/O error " + std::to_string(error);
  }
}

LoadResult Result(LoadResult::Status status, std::string error = {}) {
  LoadResult result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

LoadResult IoFailure(int error) { return Result(LoadResult::Status::Failed, IoErrorText(error)); }

LoadResult ReadTail(std::FILE *file, TPuzzleRecord &tail) {
  if (std::fseek(file, 0, SEEK_END) != 0) return IoFailure(errno);
  const long size = std::ftell(file);
  if (size < 0) return IoFailure(errno);
  if (size < MinPlayerFileSize) return Result(LoadResult::Status::TooSmall);
  if (std::fseek(file, size - PuzzleRecordSize, SEEK_SET) != 0) return IoFailure(errno);
  if (std::fread(&tail, 1, sizeof tail, file) == sizeof tail)
    return Result(LoadResult::Status::Loaded);
  // A file that shrank since its size was taken ends early without an error.
  if (std::ferror(file)) return IoFailure(errno);
  return Result(LoadResult::Status::Failed, "Read beyond end of file");
}

}  // namespace

LoadResult LoadPuzzleFile(const std::string &path, TPuzzleRecord &record) {
  // Plain read-only stdio leaves the file open to other programs, as the player must.
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file) return IoFailure(errno);
  TPuzzleRecord tail;
  LoadResult result = ReadTail(file, tail);
  if (std::fclose(file) != 0 && result.status == LoadResult::Status::Loaded)
    result = IoFailure(errno);
  if (result.status != LoadResult::Status::Loaded) return result;
  if (auto fault = ValidateRecord(tail))
    return Result(LoadResult::Status::Invalid,
                  "The puzzle in \"" + path + "\" is damaged: " + *fault);
  record = tail;
  return result;
}
