// A record as an iPuz acrostic, for other solvers: libipuz's conventions, the
// crossword kind listed beside the acrostic kind so that crossword-only
// readers open it too. Reading the file back gives the same record.
#pragma once

#include <string>

#include "maker/model/puzzle_details.h"
#include "puzzle/record.h"

namespace maker {

// The record must be valid. Cells are [column, row] counted from 0; the
// author-title text is the title; the list "Clues:Quote" lists the
// quotation's letter squares in reading order, and every clue entry has its
// "clue", as Forkyz's reader demands. The details give the clues whole (when
// there is one for each word), "copyright", "notes" and "explanation", the
// text libipuz shows once the puzzle is solved.
std::string ExportIpuz(const TPuzzleRecord &record, const PuzzleDetails &details = {});

// False for records whose bytes the iPuz file cannot carry back (see
// DumpRoundTrips); their export reads back as a cleaned record, or not at all.
bool IpuzRoundTrips(const TPuzzleRecord &record);

}  // namespace maker
