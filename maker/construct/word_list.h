// Word lists for constructing answers: the crossword constructors'
// "word;score" lists, plain lists of one word a line, and the list that ships
// with the maker.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace maker {

struct ListedWord {
  std::string word;                // A to Z only
  int score = 0;                   // 0 to 100, higher is better
  std::vector<int> wordLengths{};  // of a phrase (HOT WATER BOTTLE: 3, 5, 6); empty for one word
};

struct WordList {
  std::vector<ListedWord> words;  // each word once, with its best score
  int skippedLines = 0;           // lines that hold no word the maker can use
  int firstSkippedLine = 0;
  // The scores already say how well readers know each word, as the default
  // list's do; another list's words are weighed by FamiliarWords.
  bool scoresSayFamiliarity = false;
};

// A word of a plain list, which says nothing of its quality, takes this score.
constexpr int PlainListScore = 50;

// The largest list read: the largest published crossword lists take a few
// megabytes, and a list takes many times its size once read.
constexpr std::size_t MaxWordListSize = 32u << 20;

// Only letters count, so "ALL IN ALL" and "all-in-all" are ALLINALL, of
// three words parted by the spaces or hyphens, and an accented letter counts
// as its base letter (BaseLetters), so "café" is CAFE; an entry with a digit
// or a letter A to Z cannot spell (Ω) is skipped, as no puzzle can use it.
WordList ReadWordList(const std::string &text);

// Common English words from SCOWL and phrases from WordNet, scored by how
// well readers know them. Defined with the list itself, made at build time
// (scripts/make-word-list.sh).
WordList DefaultWordList();

// The default list's packed form: sections "#NN" of score NN, each a sorted
// run of front-coded words, where an upper-case letter gives how many letters
// ('A' none, 'B' one, ...) the word shares with the one before it and the
// lower-case letters after it are the rest; a hyphen among them parts the
// words of a phrase. The studio's page carries it as text, so the maker's
// module need not.
WordList ReadPackedWordList(std::string_view packed);

// The answer as a puzzle text writes it, its words parted by single spaces.
std::string WrittenWord(const ListedWord &listed);

}  // namespace maker
