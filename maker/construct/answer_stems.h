// Answers of one stem give each other away: ESTABLISHED and ESTABLISHES,
// both of establish, or an answer whose lemma is a word of the quotation.
// The searches weigh millions of pairs, so a word's lemmas are numbered once
// and two words compared by their numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "maker/lexicon/lexicon.h"

namespace maker {

// A word's lemmas as numbers, 0 after the last; a phrase's are its own and
// those of its words, as NOW AND THEN and NOW AND AGAIN, or OFF THE SHELF and
// SHELVES, give each other away; and a compound's are its own and its last
// word's, as NOTEWORTHY and NEWSWORTHY do. One of more than four keeps its
// first four.
using StemIds = std::array<std::uint32_t, 4>;

inline bool ShareStem(const StemIds &a, const StemIds &b) {
  for (const std::uint32_t x : a) {
    if (x == 0) break;
    for (const std::uint32_t y : b)
      if (x == y) return true;
  }
  return false;
}

// One bit of 64 for each of the lemmas: two words whose bits meet in none
// share no lemma, told at once.
inline std::uint64_t StemBits(const StemIds &ids) {
  std::uint64_t bits = 0;
  for (const std::uint32_t id : ids) {
    if (id == 0) break;
    bits |= std::uint64_t{1} << (id % 64);
  }
  return bits;
}

// Numbers the lemmas of the words it is asked about. Without a lexicon the
// lemmas are the stems of the regular English endings.
class StemTable {
 public:
  explicit StemTable(const Lexicon *lexicon) : lexicon_(lexicon) {}
  // The word as a puzzle text writes it: a phrase's words parted by spaces.
  StemIds Of(const std::string &written) { return Weigh(written).ids; }
  struct Weighed {
    StemIds ids{};
    bool familyUnfit = false;  // never without a lexicon
  };
  // Its lemmas' numbers, and whether a family newspaper would strike it,
  // from one look-up of its lemmas.
  Weighed Weigh(const std::string &written);

 private:
  const Lexicon *lexicon_;
  std::unordered_map<std::string, std::uint32_t> ids_;
};

struct SharedStem {
  std::size_t first = 0, second = 0;  // indices of the answers
  std::string lemma;
};

// The pairs of these answers (upper-case letters; empty ones skipped) that
// share a lemma, for the author to be told: they are marked, never refused.
std::vector<SharedStem> AnswersSharingStems(const std::vector<std::string> &answers,
                                            const Lexicon *lexicon);

// The answers of a lemma of one of the quotation's words, each with the
// first such word: `first` is the answer's index, `second` the word's.
std::vector<SharedStem> AnswersOfQuotationWords(const std::vector<std::string> &answers,
                                                const std::vector<std::string> &quotationWords,
                                                const Lexicon *lexicon);

}  // namespace maker
