// The diagram of a puzzle text: laid out from its quotation, or read from its
// written rows when a dump has to reproduce a record's diagram exactly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "maker/model/diagnostic.h"
#include "maker/model/text_parser.h"

namespace maker {

constexpr char BlackCell = '.';

// Rows as the text writes them: letters A to Z, '-', '\'', and BlackCell.
struct Diagram {
  int cols = 0;
  std::vector<std::string> rows;

  int RowCount() const { return static_cast<int>(rows.size()); }
  char At(Square square) const { return rows[square.row - 1][square.col - 1]; }
};

inline bool IsPunctuationCell(char cell) { return cell == '-' || cell == '\''; }

// The letters of the diagram in reading order, punctuation and black squares left out.
std::string DiagramLetters(const Diagram &diagram);

// The written rows when the text has them, checked against the quotation
// when it has that too (the text as its author wrote it, which a dump keeps
// beside the diagram); else the quotation laid out.
std::optional<Diagram> BuildDiagram(const PuzzleSource &source, Diagnostics &diagnostics);

// Rows of black squares only, above or below the rest, carry nothing, and
// other tools' files have no way to say them: they go, and the squares the
// words give move up with the rows they are in. A diagram of no other rows
// stays as it is, for the checks to name.
void DropBlackEdgeRows(Diagram &diagram, std::vector<SourceWord> &words);

}  // namespace maker
