// What a puzzle being written asks beyond what any puzzle can hold, found
// from its texts alone, so that the author is told while typing, where the
// limit is met, rather than when the puzzle is made.
#pragma once

#include <string>
#include <vector>

#include "maker/model/layout.h"
#include "maker/model/letter_counts.h"

namespace maker {

// How far a laid-out quotation runs past the diagram's last row.
struct Overflow {
  int rows = 0;     // rows beyond the diagram's
  int letters = 0;  // the quotation's letters in them
};
Overflow QuotationOverflow(const QuotationLayout &layout);

// What the initials of the author-title text ask that no puzzle of this
// quotation can give: more answers than a record holds, and letters the
// answers must begin with beyond the quotation's. A quotation not yet written
// lacks nothing. Empty when the initials fit.
std::vector<std::string> InitialsLimits(const std::string &initials, const LetterCounts &quotation);

// The quotation's letters, counted from its words whether or not a diagram
// can hold them.
LetterCounts QuotationLetterCounts(const std::vector<QuotationWord> &words);

}  // namespace maker
