#include "puzzle/loader.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include "puzzle/system_error.h"
#include "puzzle/validate.h"

namespace {

// The system's codes that the original program's run time had words for.
#ifdef _WIN32
constexpr int FileNotFound = 2, TooManyOpenFiles = 4, AccessDenied = 5;
#else
constexpr int FileNotFound = ENOENT, TooManyOpenFiles = EMFILE, AccessDenied = EACCES;
#endif

// The player reports file errors in the words its users know from the original program.
std::string IoErrorText(const std::error_code &error) {
  // The run time's own refusals come without a system code, by errno.
  const bool generic = error.category() == std::generic_category();
  const int code = error.value();
  if (generic ? code == ENOENT : code == FileNotFound) return "File not found";
  if (generic ? code == EACCES : code == AccessDenied) return "File access denied";
  if (generic ? code == EMFILE : code == TooManyOpenFiles) return "Too many open files";
  return "I/O error " + std::to_string(code);
}

LoadResult Result(LoadResult::Status status, std::string error = {}) {
  LoadResult result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

LoadResult IoFailure() {
  return Result(LoadResult::Status::Failed, IoErrorText(LastSystemError()));
}

LoadResult ReadTail(std::FILE *file, TPuzzleRecord &tail) {
  if (std::fseek(file, 0, SEEK_END) != 0) return IoFailure();
  const long size = std::ftell(file);
  if (size < 0) return IoFailure();
  if (size < MinPlayerFileSize) return Result(LoadResult::Status::TooSmall);
  if (std::fseek(file, size - PuzzleRecordSize, SEEK_SET) != 0) return IoFailure();
  if (std::fread(&tail, 1, sizeof tail, file) == sizeof tail)
    return Result(LoadResult::Status::Loaded);
  // A file that shrank since its size was taken ends early without an error.
  if (std::ferror(file)) return IoFailure();
  return Result(LoadResult::Status::Failed, "Read beyond end of file");
}

}  // namespace

LoadResult LoadPuzzleFile(const std::string &path, TPuzzleRecord &record) {
  ClearSystemError();
  // Plain read-only stdio leaves the file open to other programs, as the player must.
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file) return IoFailure();
  TPuzzleRecord tail;
  LoadResult result = ReadTail(file, tail);
  if (std::fclose(file) != 0 && result.status == LoadResult::Status::Loaded) result = IoFailure();
  if (result.status != LoadResult::Status::Loaded) return result;
  if (auto fault = ValidateRecord(tail))
    return Result(LoadResult::Status::Invalid,
                  "The puzzle in \"" + path + "\" is damaged: " + *fault);
  record = tail;
  return result;
}
