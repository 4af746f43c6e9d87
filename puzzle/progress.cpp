#include "puzzle/progress.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <share.h>
#endif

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

ProgressResult FileFailure(const char *what, const std::string &path, const std::string &why) {
  return Failure(std::string(what) + " \"" + path + "\". " + why);
}

std::FILE *OpenForReading(const std::string &path) {
#ifdef _WIN32
  // Other programs may read the letters meanwhile but not change them under us.
  return _fsopen(path.c_str(), "rb", _SH_DENYWR);
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

std::FILE *OpenForWriting(const std::string &path) {
#ifdef _WIN32
  // Nobody else sees the file until it is whole.
  return _fsopen(path.c_str(), "wb", _SH_DENYRW);
#else
  return std::fopen(path.c_str(), "wb");
#endif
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
  std::FILE *file = OpenForWriting(temp);
  if (!file) return FileFailure("Cannot create file", path, std::strerror(errno));
  const bool written =
      std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return {};
  return Failure("Stream write error");
}

std::string FreeKeptName(const std::string &path) {
  std::error_code ignored;
  std::string name = path + ".kept";
  for (int n = 2; std::filesystem::exists(name, ignored); ++n)
    name = path + ".kept" + std::to_string(n);
  return name;
}

// A file that could not be read at start-up may hold letters that are not in memory.
ProgressResult SetAside(const std::string &path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  const std::string kept = FreeKeptName(path);
  std::filesystem::rename(path, kept, error);
  if (!error) return {};
  return Failure("Cannot rename file \"" + path + "\" to \"" + kept + "\". " + error.message());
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
  std::FILE *file = OpenForReading(path);
  if (!file) {
    if (errno == ENOENT) return {ProgressResult::Status::NoFile, {}};
    return FileFailure("Cannot open file", path, std::strerror(errno));
  }
  std::string text;
  const bool read = ReadAll(file, text);
  const int error = errno;
  std::fclose(file);
  if (!read) return FileFailure("Cannot open file", path, std::strerror(error));
  ApplyProgress(text, record);
  return {};
}

// The new file is complete before it takes the old one's place, so a failed save
// leaves the previous letters readable.
ProgressResult SaveProgress(const std::string &path, const TPuzzleRecord &record,
                            bool keepPrevious) {
  const std::string temp = path + ".tmp";
  ProgressResult result = WriteTemporary(temp, path, FormatProgress(record));
  if (result.status == ProgressResult::Status::Done && keepPrevious) result = SetAside(path);
  if (result.status == ProgressResult::Status::Done) {
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (!error) return result;
    result = FileFailure("Cannot create file", path, error.message());
  }
  std::remove(temp.c_str());
  return result;
}
