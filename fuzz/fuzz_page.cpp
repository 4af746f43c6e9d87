// Any bytes as a web page given to vorlix-make: finding the record element and
// reading its base64 must stay inside the bytes, a page whose record the
// browser would not play (a second one, one in a comment) is refused, and a
// record read back from a page the maker writes is the record it was made
// from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "maker/formats/import.h"
#include "maker/record/web_page.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

const std::string kTemplate =
    "<!DOCTYPE html>\n<script type=\"application/octet-stream\" id=\"vorlix-record\"></script>\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  std::optional<std::string> record;
  try {
    record = maker::RecordBytesOfPage(bytes);
  } catch (const maker::ImportError &) {
    // A page whose record the browser would not play is refused by name.
    Require(maker::IsPage(bytes));
    return 0;
  }
  Require(!record || maker::IsPage(bytes));
  if (!record || record->size() != PuzzleRecordSize) return 0;
  TPuzzleRecord parsed;
  std::memcpy(&parsed, record->data(), sizeof parsed);
  const auto page = maker::MakePage(kTemplate, parsed);
  Require(page && maker::RecordBytesOfPage(*page) == *record);
  return 0;
}
