// Counting the letters of texts: the answers of an acrostic use exactly the
// quotation's letters, and their first letters spell the author-title.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace maker {

// Per letter A to Z, how often it stands.
using LetterCounts = std::array<int, 26>;

// The letters of a text, in upper case and in order, each as BaseLetters
// counts it: "Thoreau, Walden" is THOREAUWALDEN and "Brontë" BRONTE.
std::string LetterSpelling(std::string_view text);
// Its letters counted, either case alike.
LetterCounts CountLetters(std::string_view text);
// Per letter, what `have` holds beyond `need`.
LetterCounts Excess(const LetterCounts &have, const LetterCounts &need);
int Total(const LetterCounts &counts);
// "A 2, E 1": the letters counted above zero, in alphabetical order; empty
// for none.
std::string ListCounts(const LetterCounts &counts);

}  // namespace maker
