// The words of the list as both searches weigh them: each with its letters
// counted, keyed and packed, filtered to those that fit the request.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maker/construct/answer_stems.h"
#include "maker/model/letter_counts.h"

namespace maker {

struct Candidate {
  const std::string *word = nullptr;
  int score = 0;
  int merit = 0;  // the score, and a little more for an even length, which authors prefer
  int length = 0;
  std::uint32_t letterSet = 0;  // bit c: the word holds letter 'A' + c
  std::uint64_t letterKey = 0;  // the same for every anagram: LetterKey of its counts
  std::array<std::uint8_t, 26> counts{};
  StemIds stems{};
};

// Two answers that would give each other away: one word, two of one lemma,
// or one an inflection of the other by its spelling.
bool GiveAway(const Candidate &a, const Candidate &b);

Candidate MakeCandidate(const std::string &word, int score);

// Adds up per letter, so the key of what is left after a word is the key of
// the letters before less the word's.
std::uint64_t LetterKey(const LetterCounts &counts);

// The word's letters are exactly these.
inline bool SameLetters(const Candidate &candidate, const LetterCounts &letters) {
  for (int c = 0; c < 26; ++c)
    if (candidate.counts[c] != letters[c]) return false;
  return true;
}

// Numbers spread evenly over 64 bits from any others, even from 0, 1, 2...
// (splitmix64's step): keys for letters, and draws from a seed per word.
std::uint64_t Mix(std::uint64_t x);

// One bit for each letter there is some of.
std::uint32_t LettersIn(const LetterCounts &counts);
// The word's letters are among those left; `available` is LettersIn(left).
// Inline, as both searches call it in their innermost loops.
inline bool Fits(const Candidate &candidate, const LetterCounts &left, std::uint32_t available) {
  if ((candidate.letterSet & ~available) != 0) return false;
  for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
    const int c = __builtin_ctz(set);
    if (candidate.counts[c] > left[c]) return false;
  }
  return true;
}

// Letter counts nine to a 64-bit word, seven bits each with the top one
// clear, each count at most 63: a word's letters are among those left when
// taking its counts from theirs borrows from no field's top bit, three
// subtractions for the 26 letters. A word's counts are far below 63, so a
// count left beyond it may be kept as 63.
using PackedCounts = std::array<std::uint64_t, 3>;

template <typename Counts>
PackedCounts PackCounts(const Counts &counts) {
  PackedCounts packed{};
  for (int c = 0; c < 26; ++c) {
    const auto count = static_cast<std::uint64_t>(std::min(static_cast<int>(counts[c]), 63));
    packed[static_cast<std::size_t>(c / 9)] |= count << (7 * (c % 9));
  }
  return packed;
}

inline bool FitsPacked(const PackedCounts &word, const PackedCounts &left) {
  constexpr std::uint64_t Tops = 0x4081020408102040ull;  // bit 6 of each field
  return (((left[0] | Tops) - word[0]) & ((left[1] | Tops) - word[1]) &
          ((left[2] | Tops) - word[2]) & Tops) == Tops;
}

// A quotation of up to this many letters is short: its author waits some 4
// seconds for the searches to settle it, on a 2020s machine, and 20 for a
// longer one.
constexpr int ShortQuotation = 300;

// What both searches start from: candidates already filtered to those that
// fit the quotation, the options and the answers already written.
struct SearchSetup {
  std::vector<Candidate> candidates;
  LetterCounts letters{};            // the letters the free answers share
  std::string initials;              // per answer
  std::vector<std::string> answers;  // per answer, the one written, or empty
  std::vector<std::string> use;      // words that must take free answers
  int minLength = 4;
};

// What the searches themselves fill, once the words asked for have taken
// their answers: per initial, the answers left; per letter, the letters left.
LetterCounts OpenAfterUse(const SearchSetup &setup);
LetterCounts LeftAfterUse(const SearchSetup &setup);

}  // namespace maker
