#include "maker/construct/construct_candidates.h"

#include "maker/construct/construct_merits.h"

namespace maker {
namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ull;

std::array<std::uint64_t, 26> MakeLetterKeys() {
  std::array<std::uint64_t, 26> keys{};
  std::uint64_t state = 0x5EED5EED5EED5EEDull;
  for (std::uint64_t &key : keys) {
    key = Mix(state);
    state += Golden;
  }
  return keys;
}

const std::array<std::uint64_t, 26> LetterKeys = MakeLetterKeys();

}  // namespace

std::uint64_t Mix(std::uint64_t x) {
  x += Golden;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

std::uint32_t LettersIn(const LetterCounts &counts) {
  std::uint32_t set = 0;
  for (int c = 0; c < 26; ++c)
    if (counts[c] > 0) set |= 1u << c;
  return set;
}

std::uint64_t LetterKey(const LetterCounts &counts) {
  std::uint64_t key = 0;
  for (int c = 0; c < 26; ++c) key += static_cast<std::uint64_t>(counts[c]) * LetterKeys[c];
  return key;
}

Candidate MakeCandidate(const std::string &word, int score) {
  Candidate candidate;
  candidate.word = &word;
  candidate.score = score;
  candidate.merit = WordMerit(word, score);
  candidate.length = static_cast<int>(word.size());
  // Made for every word of the list that may begin an answer, so letter by
  // letter: the key adds up as LetterKey does over the counts.
  for (const char letter : word) {
    const int c = letter - 'A';
    ++candidate.counts[c];
    candidate.letterSet |= 1u << c;
    candidate.letterKey += LetterKeys[c];
  }
  return candidate;
}

LetterCounts OpenAfterUse(const SearchSetup &setup) {
  LetterCounts open{};
  for (std::size_t i = 0; i < setup.answers.size(); ++i)
    if (setup.answers[i].empty()) ++open[setup.initials[i] - 'A'];
  for (const std::string &word : setup.use) --open[word[0] - 'A'];
  return open;
}

LetterCounts LeftAfterUse(const SearchSetup &setup) {
  LetterCounts left = setup.letters;
  for (const std::string &word : setup.use)
    for (const char c : word) --left[c - 'A'];
  return left;
}

}  // namespace maker
