// Acrostics made with other tools. Each reader turns its file into an
// ImportedPuzzle; from there the puzzle takes the road of a puzzle text, with
// the same checks, limits and record building.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "maker/model/compiler.h"
#include "maker/model/puzzle_details.h"

namespace maker {

// A file that is not of the form its reader expects: malformed XML or JSON,
// a missing part, a reference to nothing. The message is kept to one line of
// reasonable length, whatever of the file it quotes.
struct ImportError : std::runtime_error {
  explicit ImportError(const std::string &message);
};

// Why a file past the bound of its kind is refused, in the words the command
// line and the studio share: "too large for a puzzle (over 4 MiB)".
std::string TooLargeFor(const std::string &kind, std::size_t limit);

struct ImportedWord {
  std::string label;   // the file's name of the clue: "A", "12"
  std::string answer;  // as the file writes it; a phrase's words may be parted by spaces
  std::string clue;    // UTF-8
  // Per letter of the answer, its square: the number of a letter of the
  // quotation, counted from 1 in reading order. Empty when the file leaves
  // the squares to the maker.
  std::vector<int> letters;
};

struct ImportedPuzzle {
  // UTF-8; nothing when the file has no author-title text, which the first
  // letters of the answers then spell.
  std::optional<std::string> author;
  int columns = 0;                // the width the file has or suggests; 0 when none
  std::vector<std::string> rows;  // the file's own diagram, cells as a puzzle text writes them
  std::string quotation;          // the quotation as text, when the file has no diagram
  std::vector<ImportedWord> words;
  // The file's title, byline, copyright, notes, completion message and
  // quotation as written (when it is not the text above); the author-title
  // text and the clues are the fields above.
  PuzzleDetails details;
};

struct ImportOptions {
  int columns = 0;            // the width asked for; 0: the file's, else one that fits 21 rows
  bool shortenClues = false;  // cut clues too long for the record instead of refusing them
};

// The width a file without one of its own gets: the narrowest from a
// comfortable 17 columns up whose layout takes at most 21 rows.

CompileResult CompileImported(const ImportedPuzzle &puzzle, const ImportOptions &options);

// Each reader throws ImportError when the file is not of its form.
ImportedPuzzle ReadApz(const std::string &bytes);
ImportedPuzzle ReadJpz(const std::string &bytes);
ImportedPuzzle ReadIpuz(const std::string &bytes);
ImportedPuzzle ReadXWordInfo(const std::string &bytes);

// The text, or the part of it between dashes, whose letters are the first
// letters of the answers: files name the author and title in words of their
// own, or with the quotation around them. Nothing when no part spells them.
std::optional<std::string> AuthorSpelledIn(const std::string &text,
                                           const std::vector<ImportedWord> &words);

// kotwords begins an acrostic's completion message with its source, a blank
// line after it: a first paragraph that the answers' first letters spell is
// the author-title text, and the message is what follows. False when there
// is no such paragraph.
bool TakeSourceFromCompletion(ImportedPuzzle &puzzle);

// The text shown when the puzzle is solved, as kotwords writes an
// acrostic's: the source (the author-title text), the quotation as written,
// then the completion message, a blank line between them. Reading takes the
// source and the quotation back where the answers' first letters spell the
// one and the diagram's letters are the other.
std::string SourceQuotationAndCompletion(const std::string &author, const PuzzleDetails &details);

// The label of the n-th clue (from 0) where a file names clues by letter only
// by their order: A to Z, then AA, BB and so on.
std::string ClueLetter(std::size_t index);

}  // namespace maker
