// Record back to puzzle text, for looking into a record and for editing one.
#pragma once

#include <string>
#include <vector>

#include "maker/puzzle_details.h"
#include "maker/text_parser.h"
#include "puzzle/record.h"

namespace maker {

// The squares of a word's letters, in letter order.
std::vector<Square> WordSquares(const TPuzzleRecord &record, int word);

// The record must be valid. The text writes out the diagram row by row and the
// square of every letter, so that it compiles back to the same record. The
// details give the title, copyright, notes and completion message, and the
// clues whole when there is one for each word (a clue longer than the record
// holds then compiles with --shorten-clues).
std::string DumpPuzzleText(const TPuzzleRecord &record, const PuzzleDetails &details = {});

// False for records whose bytes say more than a text can: letters already in
// Entry, leftovers after a clue, blanks around a clue, stray bytes outside
// the puzzle area; also records that break a rule of the text, such as an
// author-title text their words do not spell. Their dump compiles to a
// cleaned record, or not at all.
bool DumpRoundTrips(const TPuzzleRecord &record);

}  // namespace maker
