#include "maker/record/binding.h"

#include <cstring>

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

std::optional<TPuzzleRecord> RecordOfFile(const std::string &bytes) {
  if (bytes.size() == PuzzleRecordSize) return RecordAt(bytes, 0);
  return ExtractRecord(bytes);
}

}  // namespace maker
