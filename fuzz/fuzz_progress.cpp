// Any text as a progress file for a diagram of any allowed size: it fills only the
// puzzle area, and what is saved afterwards has the exact shape and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "puzzle/progress.h"
#include "puzzle/record.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

TPuzzleRecord EmptyDiagram(int cols, int rows) {
  TPuzzleRecord record{};
  record.Cols = static_cast<std::int16_t>(cols);
  record.Rows = static_cast<std::int16_t>(rows);
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  const int cols = 1 + data[0] % MaxCols;
  const int rows = 1 + data[1] % MaxRows;
  const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);

  TPuzzleRecord record = EmptyDiagram(cols, rows);
  ApplyProgress(text, record);
  for (int col = 1; col <= MaxCols; ++col)
    for (int row = 1; row <= MaxRows; ++row)
      if (col > cols || row > rows) Require(record.EntryAt(col, row) == 0);

  const std::string saved = FormatProgress(record);
  Require(saved.size() == static_cast<std::size_t>(rows * (cols + 2)));

  TPuzzleRecord restored = EmptyDiagram(cols, rows);
  ApplyProgress(saved, restored);
  Require(std::memcmp(restored.Entry, record.Entry, sizeof record.Entry) == 0);
  return 0;
}
