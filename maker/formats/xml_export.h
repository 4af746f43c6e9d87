// A puzzle as the acrostic files of Crossword Nexus (APZ) and of Crossword
// Compiler (JPZ, as kotwords lays out an acrostic), for their solvers and
// makers. The record gives the diagram, answers and squares; the details
// give the texts whole. Reading either file back gives the same record.
#pragma once

#include <string>

#include "maker/model/puzzle_details.h"
#include "puzzle/record.h"

namespace maker {

// The record must be valid.
std::string ExportApz(const TPuzzleRecord &record, const PuzzleDetails &details = {});
std::string ExportJpz(const TPuzzleRecord &record, const PuzzleDetails &details = {});

}  // namespace maker
