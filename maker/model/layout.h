// Laying the quotation into rows: words in reading order, one black square
// between two words, words running on into the next row wherever the row ends.
#pragma once

#include <string>
#include <vector>

#include "maker/model/diagram.h"
#include "maker/model/text_parser.h"

namespace maker {

struct QuotationWord {
  int line = 0;
  std::string cells;  // letters upper-cased, hyphens and apostrophes kept
};

// Spaces of any width and dashes part words. Typographic apostrophes and
// hyphens take the squares of their ASCII forms; characters other than
// letters, hyphens and apostrophes are dropped, letters beyond A to Z having
// been refused with the line. A word left without a letter (a lone dash,
// "...") vanishes with its black square.
std::vector<QuotationWord> SplitQuotation(const std::vector<SourceLine> &lines);

// A square of a diagram that another tool drew: its one character as the
// text's diagram writes it, typographic apostrophes and hyphens taking the
// ASCII ones. A dash drawn in a square of its own keeps it as a hyphen
// square; other marks (commas, quotation marks, the ellipsis) have no square
// in the record and leave a black one. Anything else (digits, letters beyond
// A to Z) comes back as it is, for the diagram's checks.
std::string GridCell(const std::string &solution);
// Whether such a square holds a letter: neither black nor punctuation.
// Letters beyond A to Z count too: the diagram's checks name them and their
// square.
bool IsLetterCell(const std::string &cell);

struct QuotationLayout {
  Diagram diagram;            // may hold more rows than a record can
  std::vector<int> lastRows;  // per word, the row of its last square
};

// A word that ends exactly at the end of a row needs no black square after it:
// the row end already parts it from the next word, which starts the next row.
// The rest of the last row is black.
QuotationLayout LayOutQuotation(const std::vector<QuotationWord> &words, int cols);

// The width a diagram takes when its author gives none: the narrowest from 17
// columns up whose layout fits the record's 21 rows, so the squares stay as
// large as the quotation allows; 31 when none fits.
constexpr int DefaultColumns = 17;
int FittingColumns(const std::vector<QuotationWord> &words);

}  // namespace maker
