// The local search's refills: two answers' words exchanged at once for two
// whose letters are exactly what the two and the rest leave, found by each
// word of the first that fits and a look-up of the rest among the words of
// the second's initial.
#include <algorithm>
#include <limits>

#include "maker/construct/construct_local_search.h"

namespace maker {

bool LocalSearch::Refill() {
  if (!tried_.insert(stateKey_).second) return false;
  const std::size_t count = places_.size();
  const std::size_t offset = generator_() % count;
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t j = i + 1; j < count; ++j) {
      const std::size_t a = (i + offset) % count, b = (j + offset) % count;
      if (RefillPair(a, b)) return true;
      if (OutOfWork()) return false;
    }
  return false;
}

bool LocalSearch::RefillPair(std::size_t a, std::size_t b) {
  work_ += StepWork;
  LetterCounts letters = residual_;
  for (const std::size_t place : {a, b})
    for (int c = 0; c < 26; ++c) letters[c] += At(chosen_[place]).counts[c];
  for (const int count : letters)
    if (count < 0) return false;
  const auto [first, second] = BestPair(a, b, letters);
  if (first < 0) return false;
  Replace(a, first);
  Replace(b, second);
  return true;
}

void LocalSearch::Polish() {
  for (std::size_t a = 0; a < places_.size(); ++a)
    for (std::size_t b = a + 1; b < places_.size(); ++b) {
      LetterCounts letters{};
      for (const std::size_t place : {a, b})
        for (int c = 0; c < 26; ++c) letters[c] += At(chosen_[place]).counts[c];
      const auto [first, second] = BestPair(a, b, letters);
      if (first < 0 ||
          At(first).merit + At(second).merit <= At(chosen_[a]).merit + At(chosen_[b]).merit)
        continue;
      Replace(a, first);
      Replace(b, second);
    }
}

std::pair<int, int> LocalSearch::BestPair(std::size_t a, std::size_t b,
                                          const LetterCounts &letters) {
  const std::uint64_t key = LetterKey(letters);
  const std::uint32_t available = LettersIn(letters);
  const int secondInitial = InitialOf(b);
  const auto &seconds = byInitial_[secondInitial];
  std::pair<int, int> best{-1, -1};
  if (seconds.empty() || letters[secondInitial] == 0) return best;
  // The first word leaves the second's letters: only the lengths that leave
  // one of the second's lengths are looked at.
  const int total = Total(letters);
  const auto &words = byInitial_[InitialOf(a)];
  const auto from = std::partition_point(words.begin(), words.end(), [&](int index) {
    return At(index).length < total - At(seconds.back()).length;
  });
  const auto to = std::partition_point(from, words.end(), [&](int index) {
    return At(index).length <= total - At(seconds.front()).length;
  });
  work_ += StepWork + static_cast<long>(to - from);
  int bestMerit = std::numeric_limits<int>::min();
  for (auto at = from; at != to; ++at) {
    const int first = *at;
    const Candidate &word = At(first);
    if (word.counts[secondInitial] >= letters[secondInitial] || !Fits(word, letters, available))
      continue;
    LetterCounts rest = letters;
    for (int c = 0; c < 26; ++c) rest[c] -= word.counts[c];
    for (const int second : anagrams_[secondInitial].Find(key - word.letterKey)) {
      const Candidate &other = At(second);
      if (word.merit + other.merit <= bestMerit || !SameLetters(other, rest) ||
          GiveAway(word, other) || Clashes(first, a, b) || Clashes(second, a, b))
        continue;
      best = {first, second};
      bestMerit = word.merit + other.merit;
    }
  }
  return best;
}

void LocalSearch::Replace(std::size_t place, int index) {
  if (chosen_[place] >= 0) Remove(place);
  Put(place, index);
}

}  // namespace maker
