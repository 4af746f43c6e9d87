// Reading the puzzle record from the tail of a player file.
#pragma once

#include <string>

#include "puzzle/record.h"

struct LoadResult {
  enum class Status {
    Loaded,    // record filled and valid
    TooSmall,  // file under MinPlayerFileSize: refused without a message
    Failed,    // a file operation failed: error holds the run time's text
    Invalid,   // the record breaks the format: error names the file and the fault
  };
  Status status = Status::Failed;
  std::string error;
};

// Fills record only when the status is Loaded; otherwise leaves it untouched.
LoadResult LoadPuzzleFile(const std::string &path, TPuzzleRecord &record);
