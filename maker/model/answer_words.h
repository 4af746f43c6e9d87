// Answers of several words: the puzzle text writes them with single spaces
// (HOT WATER BOTTLE), the record and the files of other tools hold their
// letters, and the clue ends in their word lengths as published acrostics
// print them, "(3, 5, 6)". The lengths travel in the clue, so every format
// that keeps the clue keeps them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace maker {

struct WrittenAnswer {
  std::string letters;           // upper case; the text as written when it is no answer
  std::vector<int> wordLengths;  // one length per word; empty for an answer of one word
};

// "Hot water bottle" is HOTWATERBOTTLE of 3, 5 and 6 letters. Words must be
// parted by single spaces; anything else comes back unchanged, for the
// checks of the answer to name.
WrittenAnswer ReadWrittenAnswer(std::string_view text);

// "(3, 5, 6)".
std::string Enumeration(const std::vector<int> &wordLengths);

// The word lengths a clue ends in, when they add up to the answer's letters
// and name at least two words; else none. "(4-3)" names one hyphenated word.
std::vector<int> WordLengthsOfClue(std::string_view clue, std::size_t letters);

// The clue ending in the answer's word lengths, unless it already does or
// is empty (a clue still to be written).
std::string ClueWithEnumeration(const std::string &clue, const std::vector<int> &wordLengths);

// The answer as a puzzle text writes it: its words parted by single spaces
// where the clue gives their lengths.
std::string SpacedAnswer(const std::string &letters, const std::string &clue);

}  // namespace maker
