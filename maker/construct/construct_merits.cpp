#include "maker/construct/construct_merits.h"

namespace maker {

int WordMerit(const std::string &word, int score) {
  return score + (word.size() % 2 == 0 ? EvenLengthMerit : 0);
}

void AddTaste(std::vector<Candidate> &candidates, std::mt19937_64 &generator) {
  for (Candidate &candidate : candidates)
    candidate.merit += static_cast<int>(generator() % (TasteMerit + 1));
}

std::array<std::int64_t, 26> InverseShares(const std::vector<Candidate> &candidates) {
  LetterCounts totals{};
  for (const Candidate &candidate : candidates)
    for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
      const int c = __builtin_ctz(set);
      totals[c] += candidate.counts[c];
    }
  const std::int64_t all = Total(totals) + 26;
  std::array<std::int64_t, 26> shares{};
  for (int c = 0; c < 26; ++c) shares[c] = all * MeritUnit / (totals[c] + 1);
  return shares;
}

}  // namespace maker
