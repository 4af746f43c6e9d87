#include "maker/record/binding.h"

#include <cstdint>
#include <cstring>

namespace maker {
namespace {

TPuzzleRecord RecordAt(const std::string &bytes, std::size_t offset) {
  TPuzzleRecord record;
  std::memcpy(&record, bytes.data() + offset, sizeof record);
  return record;
}

// Windows' headers are little-endian; the caller keeps `at` inside the bytes.
std::uint32_t Little(const std::string &bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

constexpr std::size_t kPeHeaderPointer = 0x3C;  // in the MZ header
constexpr std::size_t kFileHeaderSize = 24;     // "PE\0\0" and the COFF header
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint32_t kExecutableImage = 0x0002;
constexpr std::uint32_t kLibrary = 0x2000;

}  // namespace

std::optional<std::string> PlayerFault(const std::string &player) {
  const std::string notAProgram = "not a Windows program ";
  if (player.compare(0, 2, "MZ") != 0) return notAProgram + "(it does not begin with \"MZ\")";
  const std::size_t size = player.size();
  const std::size_t header = size >= kPeHeaderPointer + 4 ? Little(player, kPeHeaderPointer, 4) : 0;
  if (header < kPeHeaderPointer + 4 || header > size || size - header < kFileHeaderSize ||
      player.compare(header, 4, std::string("PE\0\0", 4)) != 0)
    return notAProgram + "(its \"MZ\" leads to no PE header)";
  const std::uint32_t characteristics = Little(player, header + 22, 2);
  if ((characteristics & kExecutableImage) == 0 || (characteristics & kLibrary) != 0)
    return notAProgram + "(a library or an object file)";
  const std::uint64_t sections = Little(player, header + 6, 2);
  const std::uint64_t table = header + kFileHeaderSize + Little(player, header + 20, 2);
  const std::string cutShort = "a Windows program cut short: ";
  const std::string of = " bytes of " + std::to_string(size);
  if (table + sections * kSectionHeaderSize > size)
    return cutShort + "its headers take " + std::to_string(table + sections * kSectionHeaderSize) +
           of;
  for (std::uint64_t section = 0; section < sections; ++section) {
    const std::size_t at = static_cast<std::size_t>(table + section * kSectionHeaderSize);
    const std::uint64_t end =
        std::uint64_t{Little(player, at + 20, 4)} + Little(player, at + 16, 4);
    if (end > size) return cutShort + "its sections take " + std::to_string(end) + of;
  }
  return std::nullopt;
}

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
