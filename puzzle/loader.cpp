#include "puzzle/loader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "puzzle/validate.h"

namespace {

// What the system said of the last failed file call. On Windows the C run
// time keeps the system's own error code beside errno, which folds several
// codes into one (a file locked by another program is "access denied" to it).
int LastErrorCode() {
#ifdef _WIN32
  if (_doserrno != 0) return static_cast<int>(_doserrno);
#endif
  return errno;
}

#ifdef _WIN32
constexpr int FileNotFound = 2, TooManyOpenFiles = 4, AccessDenied = 5;
#else
constexpr int FileNotFound = ENOENT, TooManyOpenFiles = EMFILE, AccessDenied = EACCES;
#endif

// The player reports file errors in the words its users know from the original program.
std::string IoErrorText(int code) {
  switch (code) {
    case FileNotFound:
      return "File not found";
    case AccessDenied:
      return "File access denied";
    case TooManyOpenFiles:
      return "Too many open files";
    default:
      return "I/O error " + std::to_string(code);
  }
}

LoadResult Result(LoadResult::Status status, std::string error = {}) {
  LoadResult result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

LoadResult IoFailure() { return Result(LoadResult::Status::Failed, IoErrorText(LastErrorCode())); }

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
#ifdef _WIN32
  _doserrno = 0;
#endif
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
