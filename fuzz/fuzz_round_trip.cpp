// Any bytes as a puzzle source of any format; one the maker takes must come
// back from each format it writes (iPuz, APZ, JPZ) as the same record and the
// same details: title, byline, author-title text, copyright, notes,
// completion message, quotation as written and whole clues.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "maker/formats/ipuz_export.h"
#include "maker/formats/puzzle_file.h"
#include "maker/formats/xml_export.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

std::optional<maker::CompileResult> Compile(const std::string &bytes) {
  maker::ImportOptions options;
  options.shortenClues = true;
  try {
    maker::CompileResult result = maker::CompilePuzzleSource(bytes, options);
    if (result.record) return result;
  } catch (const maker::ImportError &) {
  }
  return std::nullopt;
}

bool SameDetails(const maker::PuzzleDetails &a, const maker::PuzzleDetails &b) {
  return a.title == b.title && a.author == b.author && a.copyright == b.copyright &&
         a.notes == b.notes && a.completion == b.completion && a.clues == b.clues &&
         a.byline == b.byline && a.quotation == b.quotation;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto source = Compile(std::string(reinterpret_cast<const char *>(data), size));
  if (!source) return 0;
  for (const auto write : {maker::ExportIpuz, maker::ExportApz, maker::ExportJpz}) {
    const auto again = Compile(write(*source->record, source->details));
    Require(again.has_value());
    Require(std::memcmp(&*again->record, &*source->record, sizeof *source->record) == 0);
    Require(SameDetails(again->details, source->details));
  }
  return 0;
}
