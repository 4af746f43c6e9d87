// One body for the fuzzers of the acrostic readers: any bytes go to a reader;
// a file it takes must compile to a valid record, whose dump compiles back and
// whose iPuz export imports back to the very same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "maker/formats/import.h"
#include "maker/formats/ipuz_export.h"
#include "maker/model/compiler.h"
#include "maker/model/dump.h"
#include "puzzle/validate.h"

namespace import_fuzzer {

inline void Require(bool holds) {
  if (!holds) std::abort();
}

inline void Check(maker::ImportedPuzzle (*read)(const std::string &), const std::uint8_t *data,
                  std::size_t size) {
  maker::ImportedPuzzle puzzle;
  try {
    puzzle = read(std::string(reinterpret_cast<const char *>(data), size));
  } catch (const maker::ImportError &) {
    return;
  }
  const maker::CompileResult result = maker::CompileImported(puzzle, {});
  Require(result.record.has_value() == result.diagnostics.empty());
  if (!result.record) return;
  const TPuzzleRecord &record = *result.record;
  Require(!ValidateRecord(record));
  Require(maker::DumpRoundTrips(record));
  Require(maker::IpuzRoundTrips(record));
}

}  // namespace import_fuzzer
