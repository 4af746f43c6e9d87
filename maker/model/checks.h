// Checks across the parts of a puzzle text, each reporting every fault it
// finds with the line to mend.
#pragma once

#include "maker/model/diagnostic.h"
#include "maker/model/diagram.h"
#include "maker/model/text_parser.h"

namespace maker {

// The answers use exactly the letters of the diagram, neither more nor fewer.
void CheckLetterBalance(const Diagram &diagram, const PuzzleSource &source,
                        Diagnostics &diagnostics);

// The first letters of the answers spell the letters of the author-title text.
void CheckFirstLetters(const PuzzleSource &source, Diagnostics &diagnostics);

// Written squares lie in the diagram, hold their letters, and serve one letter each.
void CheckWrittenSquares(const Diagram &diagram, const PuzzleSource &source,
                         Diagnostics &diagnostics);

}  // namespace maker
