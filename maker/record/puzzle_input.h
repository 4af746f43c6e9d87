// Whatever file the maker is given as a puzzle, told apart by its content: a
// page made by html, a puzzle program, a record, a puzzle text or another
// tool's acrostic. The command line and any other front end load puzzles
// through here and only report what comes back.
#pragma once

#include <optional>
#include <string>

#include "maker/formats/import.h"
#include "maker/model/puzzle_details.h"
#include "puzzle/record.h"

namespace maker {

struct LoadedPuzzle {
  std::optional<TPuzzleRecord> record;  // present exactly when there are no diagnostics
  PuzzleDetails details;                // what a source or a page says beyond the record
  Diagnostics notes;                    // what was changed at the author's request
  Diagnostics diagnostics;
};

bool IsWindowsProgram(const std::string &bytes);

// Throws ImportError for a file that is no puzzle, a damaged page or record,
// or a file of another tool that is not of its form; a puzzle text's or a
// file's problems come back as diagnostics. options.columns goes with the
// files of other tools only.
LoadedPuzzle LoadPuzzle(const std::string &bytes, const ImportOptions &options);

// A record file, a puzzle program or a page: its record, which the player
// would take. Throws ImportError naming what is wrong.
TPuzzleRecord LoadRecord(const std::string &bytes);

// The bytes a page stands for, its record; any other file's own bytes.
// Throws ImportError for a page whose record is damaged.
std::string PuzzleBytes(const std::string &bytes);

}  // namespace maker
