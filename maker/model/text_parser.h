// The puzzle text as written, before any checking across its parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maker/model/diagnostic.h"
#include "maker/model/puzzle_details.h"

namespace maker {

struct Square {
  int col = 0;
  int row = 0;
  bool operator==(const Square &other) const { return col == other.col && row == other.row; }
};

struct SourceLine {
  int line = 0;
  std::string text;
};

struct SourceWord {
  int line = 0;
  std::string answer;           // upper-case letters, the words of a phrase run together
  std::string clue;             // Windows-1252, as the record holds it
  std::string wholeClue;        // UTF-8, as the source wrote it, of any length; it ends in
                                // the word lengths of an answer of several words
  std::vector<Square> squares;  // written squares of the letters; empty: assign them
  std::string item;             // a file from another tool names the word by its clue
  std::vector<int> numbers;     // that file's own numbers of the squares, when it has them

  Place Where() const { return {line, item}; }
};

struct PuzzleSource {
  int columns = 0;  // 0 when not written
  int columnsLine = 0;
  std::string author;  // Windows-1252, as the record holds it
  int authorLine = 0;
  int quotationLine = 0;  // the line of each section's header; 0 when absent
  std::vector<SourceLine> quotation;
  int diagramLine = 0;
  std::vector<SourceLine> diagram;
  int wordsLine = 0;
  std::vector<SourceWord> words;
  int lastLine = 1;   // where the words of a text without any would go
  int titleLine = 0;  // 0 when absent, as for the lines of the texts below
  int bylineLine = 0;
  int copyrightLine = 0;
  int notesLine = 0;
  int completionLine = 0;
  PuzzleDetails details;  // the texts a record has no room for; clues stay in words
  Diagnostics notes;      // what was changed at the author's request, for standard error
};

// A quotation a diagram holds takes a few hundred characters; this leaves
// room for any punctuation, and a longer one, of a text or of another tool's
// file, is refused before it is laid out.
constexpr std::size_t MaxQuotationBytes = 64u << 10;
constexpr char QuotationTooLong[] =
    "the quotation runs on far beyond what a diagram of 31 x 21 squares holds";

// Reads the text line by line; each field is checked on its own here, while
// the checks that need several fields are the compiler's. The text is UTF-8,
// or taken for Windows-1252 as a whole when it is not; the lines kept are
// UTF-8 either way.
// With shortenClues, a clue longer than the record holds is cut to fit and
// named in the notes instead of refused.
PuzzleSource ParsePuzzleText(const std::string &text, Diagnostics &diagnostics,
                             bool shortenClues = false);

// A line of the quotation, the notes or the completion message as a text
// writes it so that it reads back as itself: after a backslash when it would
// read as a setting, a heading or a comment, or begins with a backslash.
std::string SectionLine(std::string_view line);

// The lines of the text as the parser reads them, numbered from 1 by their
// place, in UTF-8 whatever the text's own encoding.
std::vector<std::string> PuzzleTextLines(const std::string &text);

}  // namespace maker
