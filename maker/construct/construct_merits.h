// What makes one word better than another for an answer, on one whole-number
// scale: its score, an even length, the seed's taste, and how much it uses
// the letters the list has least of.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "maker/construct/construct_candidates.h"

namespace maker {

// What an even length adds to a word's merit, on the scale of scores (0 to 100).
constexpr int EvenLengthMerit = 10;
// What an answer of one of the quotation's lemmas loses, on the same scale:
// enough that any other word comes first, so it is taken only where the
// letters need it.
constexpr int QuotationStemMerit = 100;
// What a word of a list whose scores say nothing of familiarity loses when
// readers seldom know it: as much as the default list takes from SCOWL's
// words past size 50 (scripts/make-word-list.sh), so that with any list such
// a word comes only where the letters need it.
constexpr int UnfamiliarMerit = 30;

// Each seed's own taste: every word's merit raised by up to this much, drawn
// from the seed, so that another seed prefers other words of much the same
// score and gives another puzzle, not the same one with a word or two changed.
constexpr int TasteMerit = 40;
void AddTaste(std::vector<Candidate> &candidates, std::mt19937_64 &generator);

// Merits that order words are whole numbers on this scale, not floating
// point, so that every build (x87 too) orders alike and a seed gives the same
// fill everywhere.
constexpr std::int64_t MeritUnit = std::int64_t{1} << 20;

// A word's merit before any seed's taste.
int WordMerit(const std::string &word, int score);

// Per letter, MeritUnit over its share of the candidates' letters: a letter
// left more often than the list uses it presses to be used.
std::array<std::int64_t, 26> InverseShares(const std::vector<Candidate> &candidates);

}  // namespace maker
