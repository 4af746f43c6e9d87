// Puzzle source in, puzzle record out.
#pragma once

#include <optional>
#include <string>

#include "maker/model/diagnostic.h"
#include "maker/model/diagram.h"
#include "maker/model/text_parser.h"
#include "puzzle/record.h"

namespace maker {

struct CompileResult {
  std::optional<TPuzzleRecord> record;  // present exactly when there are no diagnostics
  Diagnostics diagnostics;              // every problem found, in line order
  Diagnostics notes;                    // what was changed at the author's request
  PuzzleDetails details;                // with the record: its texts whole

  // Ready to be made into a page and the files of other tools.
  bool Ready() const { return record.has_value(); }
};

// A record that comes out passes ValidateRecord and has an all-zero Entry.
// With shortenClues, clues too long for the record are cut to fit (see
// RecordClue) rather than refused.
CompileResult CompilePuzzleText(const std::string &text, bool shortenClues = false);

// The one verdict on a puzzle text for every front end: ready when nothing
// but the Windows record's 80 characters a clue stands in its way. The
// record's clues are cut to fit, and the notes name each one cut: `compile`
// and `bind` refuse those clues unless given --shorten-clues, while `letters`,
// `html` and `export` take the text as it is.
CompileResult JudgePuzzleText(const std::string &text);

// The checks across the parts and the record, for every kind of source: the
// fields have been checked one by one, the diagram built (nothing when it
// could not be), and what was found so far is in diagnostics.
CompileResult CompileSource(const PuzzleSource &source, const std::optional<Diagram> &diagram,
                            Diagnostics diagnostics);

}  // namespace maker
