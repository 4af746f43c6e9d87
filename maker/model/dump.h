// Record back to puzzle text, for looking into a record and for editing one.
#pragma once

#include <string>
#include <vector>

#include "maker/model/puzzle_details.h"
#include "maker/model/text_parser.h"
#include "puzzle/record.h"

namespace maker {

// Per row and column (from 0), the number of each letter square counted from
// 1 in reading order, as the files of other tools number the quotation's
// letters; 0 for black and punctuation squares.
std::vector<std::vector<int>> LetterNumbers(const TPuzzleRecord &record);

// The clues in word order, in UTF-8: the details' whole ones when there is
// one for each word, else the record's.
std::vector<std::string> CluesOf(const TPuzzleRecord &record, const PuzzleDetails &details);

// The author-title text in UTF-8, as the source wrote it when the details
// have it.
std::string AuthorOf(const TPuzzleRecord &record, const PuzzleDetails &details);

// The quotation as its author wrote it when the details have it; else the
// diagram's words parted by spaces, which runs a word that ends a row into
// the next, as nothing in a diagram tells them apart.
std::string QuotationOf(const TPuzzleRecord &record, const PuzzleDetails &details);

// The squares of a word's letters, in letter order.
std::vector<Square> WordSquares(const TPuzzleRecord &record, int word);

// The record must be valid. The text writes out the diagram row by row and the
// square of every letter, so that it compiles back to the same record. The
// details give the title, byline, copyright, notes, completion message and
// the quotation as written (beside the diagram), and the clues whole when
// there is one for each word (a clue longer than the record holds then
// compiles with --shorten-clues).
std::string DumpPuzzleText(const TPuzzleRecord &record, const PuzzleDetails &details = {});

// False for records whose bytes say more than a text can: letters already in
// Entry, leftovers after a clue, blanks around a clue, stray bytes outside
// the puzzle area; also records that break a rule of the text, such as an
// author-title text their words do not spell. Their dump compiles to a
// cleaned record, or not at all.
bool DumpRoundTrips(const TPuzzleRecord &record);

}  // namespace maker
