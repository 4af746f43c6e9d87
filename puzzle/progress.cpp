#include "puzzle/progress.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "puzzle/durable_file.h"
#include "puzzle/system_error.h"

namespace {

// Even an unloaded or unchecked record keeps these loops inside the arrays.
int AreaCols(const TPuzzleRecord &record) { return std::clamp<int>(record.Cols, 0, MaxCols); }
int AreaRows(const TPuzzleRecord &record) { return std::clamp<int>(record.Rows, 0, MaxRows); }

// Takes one line off the front of text; CR, LF and CR LF each end one line.
std::string_view TakeLine(std::string_view &text) {
  const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
  const std::string_view line = text.substr(0, end);
  std::size_t next = end;
  if (next < text.size()) next += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  text.remove_prefix(next);
  return line;
}

ProgressResult Failure(std::string error) {
  return {ProgressResult::Status::Failed, std::move(error)};
}

ProgressResult FileFailure(const char *what, const std::string &path,
                           const std::error_code &error) {
  return Failure(std::string(what) + " \"" + path + "\". " + error.message());
}

bool ReadAll(std::FILE *file, std::string &text) {
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  return !std::ferror(file);
}

// The temporary file is named in no message: the player only knows the progress file.
ProgressResult WriteTemporary(const std::string &temp, const std::string &path,
                              std::string_view text) {
  ClearSystemError();
  std::FILE *file = OpenToWrite(temp);
  if (!file) return FileFailure("Cannot create file", path, LastSystemError());
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size() && FlushToDisk(file);
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return {};
  return Failure("Stream write error");
}

// Paths stay in the system's narrow encoding from end to end: every file
// call here is the C run time's, as fopen is, so a folder with letters
// outside ASCII names the same file everywhere.
bool Exists(const std::string &path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0;
}

// name, or name2, name3, ...: the first that names nothing yet.
std::string FreeName(const std::string &name) {
  std::string free = name;
  for (int n = 2; Exists(free); ++n) free = name + std::to_string(n);
  return free;
}

// Whether a file that is not read-only may be written as creating it anew
// would: another program holding it is what a save must report.
std::error_code WriteAccess(const std::string &path) {
  ClearSystemError();
  std::FILE *file = std::fopen(path.c_str(), "ab");
  if (!file) return LastSystemError();
  std::fclose(file);
  return {};
}

// Moves from over to, replacing what is there, in one step where the system
// allows it. Windows may refuse to replace a file that another program holds
// open, even a viewer that lets others delete it. Deleting the old file
// first is no remedy: such a file only goes when that program lets go, and
// if the new file then cannot take the name, both are lost. So there, and
// only there, the old file steps aside under a free name and comes back if
// the new one cannot move in. A crash between the two moves leaves the
// letters in the file set aside, where the next start finds them.
std::error_code Replace(const std::string &from, const std::string &to) {
  // A read-only progress file is refused, as writing it anew would be.
  // Windows' replacement refuses it too, but not every system's: Wine's and
  // POSIX's rename do not look. The mark is asked first: a file could be
  // moved aside all the same, and some systems let a privileged user open
  // it regardless.
  ClearSystemError();
  if (Exists(to) && access(to.c_str(), W_OK) != 0) return LastSystemError();
  const std::error_code refused = ReplaceAtomically(from, to);
  if (!refused) return {};
  if (!Exists(to)) return refused;
  if (const std::error_code denied = WriteAccess(to)) return denied;
  const std::string aside = FreeName(to + ".old");
  ClearSystemError();
  if (std::rename(to.c_str(), aside.c_str()) != 0) return LastSystemError();
  ClearSystemError();
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    const std::error_code error = LastSystemError();
    std::rename(aside.c_str(), to.c_str());
    return error;
  }
  std::remove(aside.c_str());
  return {};
}

// The files a save cut short between its two moves left beside the progress
// file: name.old, then name.old2, name.old3, ... as each took the first free
// name. On Windows, the player of 1.0.0 saved every time that way.
std::vector<std::string> SetAsideFiles(const std::string &path) {
  std::vector<std::string> names;
  const std::string old = path + ".old";
  for (std::string name = old; Exists(name); name = old + std::to_string(names.size() + 1))
    names.push_back(name);
  return names;
}

// Where the letters are: the progress file, or, where a save was cut short
// before the new file took its name, the file set aside last, which was the
// progress file until then. A temporary file is never a source: it may be
// half written.
std::string ProgressSource(const std::string &path) {
  if (Exists(path)) return path;
  const std::vector<std::string> aside = SetAsideFiles(path);
  return aside.empty() ? path : aside.back();
}

// Once the progress file holds the letters, what a cut save left is old news.
void RemoveSetAsideFiles(const std::string &path) {
  for (const std::string &name : SetAsideFiles(path)) std::remove(name.c_str());
}

// A file that could not be read at start-up may hold letters that are not in memory.
ProgressResult SetAside(const std::string &path) {
  const std::string source = ProgressSource(path);
  if (!Exists(source)) return {};
  const std::string kept = FreeName(path + ".kept");
  ClearSystemError();
  if (std::rename(source.c_str(), kept.c_str()) == 0) return {};
  return Failure("Cannot rename file \"" + source + "\" to \"" + kept + "\". " +
                 LastSystemError().message());
}

}  // namespace

std::string ProgressFilePath(const std::string &tempDir, const std::string &title) {
  return tempDir + title + ".ANTZS";
}

std::string FormatProgress(const TPuzzleRecord &record) {
  std::string text;
  for (int row = 1; row <= AreaRows(record); ++row) {
    for (int col = 1; col <= AreaCols(record); ++col) {
      const std::uint8_t entry = record.EntryAt(col, row);
      text += entry == 0 ? ' ' : static_cast<char>(entry);
    }
    text += "\r\n";
  }
  return text;
}

void ApplyProgress(std::string_view text, TPuzzleRecord &record) {
  for (int row = 1; row <= AreaRows(record); ++row) {
    const std::string_view line = TakeLine(text);
    for (int col = 1; col <= AreaCols(record); ++col) {
      const std::size_t index = col - 1;
      const char ch = index < line.size() ? line[index] : ' ';
      record.EntryAt(col, row) = ch == ' ' ? 0 : static_cast<std::uint8_t>(ch);
    }
  }
}

ProgressResult RestoreProgress(const std::string &path, TPuzzleRecord &record) {
  const std::string source = ProgressSource(path);
  ClearSystemError();
  std::FILE *file = OpenToRead(source);
  if (!file) {
    if (errno == ENOENT) return {ProgressResult::Status::NoFile, {}};
    return FileFailure("Cannot open file", source, LastSystemError());
  }
  std::string text;
  const bool read = ReadAll(file, text);
  const std::error_code error = LastSystemError();
  std::fclose(file);
  if (!read) return FileFailure("Cannot open file", source, error);
  ApplyProgress(text, record);
  return {};
}

// The new file is complete, and on the disk, before it takes the old one's
// place, so a failed or interrupted save leaves the previous letters readable.
// The temporary file of an interrupted save is simply written over.
ProgressResult SaveProgress(const std::string &path, const TPuzzleRecord &record,
                            bool keepPrevious) {
  const std::string temp = path + ".tmp";
  ProgressResult result = WriteTemporary(temp, path, FormatProgress(record));
  if (result.status == ProgressResult::Status::Done && keepPrevious) result = SetAside(path);
  if (result.status == ProgressResult::Status::Done) {
    const std::error_code error = Replace(temp, path);
    if (!error) {
      RemoveSetAsideFiles(path);
      return result;
    }
    result = FileFailure("Cannot create file", path, error);
  }
  std::remove(temp.c_str());
  return result;
}
