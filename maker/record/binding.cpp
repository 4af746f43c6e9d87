#include "maker/record/binding.h"

#include <cstring>

#include "maker/formats/unzip.h"

namespace maker {
namespace {

TPuzzleRecord RecordAt(const std::string &bytes, std::size_t offset) {
  TPuzzleRecord record;
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

}  // namespace

std::string RecordBytes(const TPuzzleRecord &record) {
  return std::string(reinterpret_cast<const char *>(&record), sizeof record);
}

std::string BindPuzzle(const std::string &player, const TPuzzleRecord &record) {
  constexpr std::size_t recordStart = MinPlayerFileSize - PuzzleRecordSize;
  std::string program = player;
  if (program.size() < recordStart) program.resize(recordStart, '\0');
  return program + RecordBytes(record);
}

std::optional<TPuzzleRecord> ExtractRecord(const std::string &program) {
  if (program.size() < static_cast<std::size_t>(MinPlayerFileSize)) return std::nullopt;
  return RecordAt(program, program.size() - PuzzleRecordSize);
}

bool IsRecordFile(const std::string &bytes) {
  return bytes.size() == PuzzleRecordSize && !IsZip(bytes) &&
         bytes.find('\0') != std::string::npos;
}

std::optional<TPuzzleRecord> RecordOfFile(const std::string &bytes) {
  if (IsRecordFile(bytes)) return RecordAt(bytes, 0);
  return ExtractRecord(bytes);
}

}  // namespace maker
