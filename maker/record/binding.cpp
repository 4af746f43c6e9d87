#include "maker/record/binding.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "maker/model/dump.h"
#include "maker/model/text_util.h"
#include "maker/record/details_json.h"

#include "maker/formats/unzip.h"

namespace maker {
namespace {

// The details' JSON, its length in four bytes (least significant first) and
// this mark end the bytes before the record; a program without details has
// zeros or the player's own bytes there, never the mark.
constexpr char DetailsMark[] = "VorlixD1";
constexpr std::size_t MarkSize = sizeof DetailsMark - 1;
constexpr std::size_t LengthSize = 4;

std::string DetailsBlock(const TPuzzleRecord &record, const PuzzleDetails &details) {
  if (!details.HasMoreThanRecord(CluesOf(record, {}))) return {};
  const std::string json = DetailsJson(details);
  std::string block = json;
  for (std::size_t i = 0; i < LengthSize; ++i)
    block += static_cast<char>(static_cast<std::uint32_t>(json.size()) >> (8 * i) & 0xFF);
  return block + DetailsMark;
}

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

std::string BindPuzzle(const std::string &player, const TPuzzleRecord &record,
                       const PuzzleDetails &details) {
  constexpr std::size_t recordStart = MinPlayerFileSize - PuzzleRecordSize;
  const std::string block = DetailsBlock(record, details);
  std::string program = player;
  if (program.size() + block.size() < recordStart) program.resize(recordStart - block.size(), '\0');
  return program + block + RecordBytes(record);
}

std::string UnshownInWindow(const TPuzzleRecord &record, const PuzzleDetails &details) {
  std::vector<std::string> unshown;
  const std::pair<const std::string *, const char *> texts[] = {
      {&details.title, "the title"},
      {&details.byline, "the byline"},
      {&details.copyright, "the copyright"},
      {&details.notes, "the notes"},
      {&details.completion, "the completion message"}};
  for (const auto &[text, name] : texts)
    if (!text->empty()) unshown.push_back(name);
  if (!details.quotation.empty() && details.quotation != QuotationOf(record, {}))
    unshown.push_back("the quotation's punctuation and line breaks");
  if (!details.clues.empty() && details.clues != CluesOf(record, {}))
    unshown.push_back("the clues whole");
  return JoinWithAnd(unshown);
}

PuzzleDetails DetailsOfProgram(const std::string &program) {
  if (program.size() < static_cast<std::size_t>(MinPlayerFileSize)) return {};
  const std::size_t end = program.size() - PuzzleRecordSize;
  if (program.compare(end - MarkSize, MarkSize, DetailsMark) != 0) return {};
  const std::size_t jsonEnd = end - MarkSize - LengthSize;
  const std::size_t length = Little(program, jsonEnd, static_cast<int>(LengthSize));
  if (length > jsonEnd) return {};
  return DetailsOfJson(program.substr(jsonEnd - length, length));
}

std::optional<TPuzzleRecord> ExtractRecord(const std::string &program) {
  if (program.size() < static_cast<std::size_t>(MinPlayerFileSize)) return std::nullopt;
  return RecordAt(program, program.size() - PuzzleRecordSize);
}

bool IsRecordFile(const std::string &bytes) {
  return bytes.size() == PuzzleRecordSize && !IsZip(bytes) && bytes.find('\0') != std::string::npos;
}

std::optional<TPuzzleRecord> RecordOfFile(const std::string &bytes) {
  if (IsRecordFile(bytes)) return RecordAt(bytes, 0);
  return ExtractRecord(bytes);
}

}  // namespace maker
