// Puzzle text in, puzzle record out: the maker's one entry point for texts.
#pragma once

#include <optional>
#include <string>

#include "maker/diagnostic.h"
#include "puzzle/record.h"

namespace maker {

struct CompileResult {
  std::optional<TPuzzleRecord> record;  // present exactly when there are no diagnostics
  Diagnostics diagnostics;              // every problem found, in line order
};

// A record that comes out passes ValidateRecord and has an all-zero Entry.
CompileResult CompilePuzzleText(const std::string &text);

}  // namespace maker
