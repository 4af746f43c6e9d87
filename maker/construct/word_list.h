// Word lists for constructing answers: the crossword constructors'
// "word;score" lists, plain lists of one word a line, and the list that ships
// with the maker.
#pragma once

#include <string>
#include <vector>

namespace maker {

struct ListedWord {
  std::string word;  // A to Z only
  int score = 0;     // 0 to 100, higher is better
};

struct WordList {
  std::vector<ListedWord> words;  // each word once, with its best score
  int skippedLines = 0;           // lines that hold no word the maker can use
  int firstSkippedLine = 0;
};

// A word of a plain list, which says nothing of its quality, takes this score.
constexpr int PlainListScore = 50;

// Only letters count, so "ALL IN ALL" and "all-in-all" are ALLINALL; an entry
// with a digit or a letter beyond A to Z is skipped, as no puzzle can use it.
WordList ReadWordList(const std::string &text);

// Common English words from SCOWL, scored by how common they are.
WordList DefaultWordList();

}  // namespace maker
