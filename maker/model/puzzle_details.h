// What a puzzle says beyond its record: the record holds the diagram, the
// answers' squares and texts cut to its 80 characters, in Windows-1252; these
// are the same puzzle's texts whole, in UTF-8, as its source gave them. Every
// reader fills them and every writer but the record's takes them from here.
#pragma once

#include <string>
#include <vector>

namespace maker {

struct PuzzleDetails {
  std::string title;   // the puzzle's name, apart from the author-title text
  std::string author;  // the author-title text as the source wrote it
  std::string copyright;
  std::string notes;               // lines part paragraphs
  std::string completion;          // shown when the puzzle is solved
  std::vector<std::string> clues;  // in word order, whole, of any length
  std::string byline;              // who made the puzzle, as its source credits them
  // The quotation as its author wrote it, words, punctuation and line breaks;
  // the diagram is laid out from it. Empty where the source has only a
  // diagram, which cannot tell a word that ends a row from one running on.
  std::string quotation;

  // True when something here is more than a record of these clues says.
  bool HasMoreThanRecord(const std::vector<std::string> &recordClues) const {
    return !title.empty() || !copyright.empty() || !notes.empty() || !completion.empty() ||
           !byline.empty() || !quotation.empty() || (!clues.empty() && clues != recordClues);
  }
};

}  // namespace maker
