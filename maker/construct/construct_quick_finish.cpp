// The quick search's last answers, found exactly from the letters the
// others leave: one by looking it up, two by each word of the first and a
// look-up, three by each of the first, four by meeting in the middle.
#include <algorithm>
#include <utility>

#include "maker/construct/construct_quick_filler.h"

namespace maker {
namespace {

// The last four answers are found together, exactly, from at most this many
// words each (the best scored); their pairs grow with its square.
constexpr std::size_t MostFitting = 1500;
constexpr int FoursWanted = 16;

int Initial(const std::string &word) { return word[0] - 'A'; }

}  // namespace

// The words whose letters are exactly those left.
template <typename Visit>
void Filler::Anagrams(std::uint64_t key, const LetterCounts &letters, int initial,
                      Visit visit) const {
  for (const int index : anagrams_.Find(key)) {
    const Candidate &candidate = At(index);
    if (Initial(*candidate.word) == initial && SameLetters(candidate, letters)) visit(index);
  }
}

bool Filler::FinishOne(std::size_t place) {
  if (leftTotal_ < lo_ || leftTotal_ > hi_) return false;
  int best = -1;
  Anagrams(LetterKey(left_), left_, setup_.initials[place] - 'A', [&](int index) {
    if (!Clashes(At(index)) && (best < 0 || At(index).merit > At(best).merit)) best = index;
  });
  if (best < 0) return false;
  Take(place, best);
  NoteFill(scores_);
  Untake(place);
  return true;
}

bool Filler::FinishTwo(std::size_t first, std::size_t second) {
  const auto [shortest, longest] = Lengths(2);
  if (shortest > longest) return false;
  const std::uint64_t key = LetterKey(left_);
  int bestFirst = -1, bestSecond = -1, bestScore = -1;
  for (const int index : Fitting(first, shortest, longest)) {
    const Candidate &candidate = At(index);
    LetterCounts rest = left_;
    for (int c = 0; c < 26; ++c) rest[c] -= candidate.counts[c];
    Anagrams(key - candidate.letterKey, rest, setup_.initials[second] - 'A', [&](int other) {
      if (candidate.merit + At(other).merit <= bestScore || Clashes(At(other)) ||
          GiveAway(candidate, At(other)))
        return;
      bestFirst = index;
      bestSecond = other;
      bestScore = candidate.merit + At(other).merit;
    });
  }
  if (bestScore < 0) return false;
  Take(first, bestFirst);
  Take(second, bestSecond);
  NoteFill(scores_);
  Untake(second);
  Untake(first);
  return true;
}

// Every word that fits the first of the last three is tried: with so few
// letters left, few do.
bool Filler::FinishThree(std::size_t first, std::size_t second, std::size_t third) {
  const auto [shortest, longest] = Lengths(3);
  if (shortest > longest) return false;
  bool filled = false;
  for (const int index : Fitting(first, shortest, longest)) {
    Take(first, index);
    filled = (InitialsCovered() && FinishTwo(second, third)) || filled;
    Untake(first);
  }
  return filled;
}

// The words of one answer that fit what is left, at lengths the others allow.
std::vector<int> Filler::Fitting(std::size_t place, int shortest, int longest) {
  const int initial = setup_.initials[place] - 'A';
  const auto &words = byInitial_[initial];
  const std::uint32_t available = Available();
  std::vector<int> fitting;
  work_ += lengthStarts_[initial][longest + 1] - lengthStarts_[initial][shortest];
  for (int i = lengthStarts_[initial][shortest]; i < lengthStarts_[initial][longest + 1]; ++i)
    if (Fits(At(words[i]), left_, available) && !Clashes(At(words[i]))) fitting.push_back(words[i]);
  // The pairs of the last four grow with the square of these: the best
  // scored are kept.
  std::stable_sort(fitting.begin(), fitting.end(),
                   [&](int a, int b) { return At(a).merit > At(b).merit; });
  if (fitting.size() > MostFitting) fitting.resize(MostFitting);
  return fitting;
}

// Two words that fit what is left together, leaving the other two answers
// lengths they can have; visit says whether to go on. The seconds are
// read once for every first, so they are packed side by side first.
template <typename Visit>
void Filler::Pairs(const std::vector<int> &firsts, const std::vector<int> &seconds, Visit visit) {
  struct Second {
    PackedCounts counts;
    std::uint64_t key;
    int length, index;
  };
  std::vector<Second> packed;
  packed.reserve(seconds.size());
  for (const int second : seconds) {
    const Candidate &b = At(second);
    packed.push_back({PackCounts(b.counts), b.letterKey, b.length, second});
  }
  for (const int first : firsts) {
    const Candidate &a = At(first);
    LetterCounts rest = left_;
    for (int c = 0; c < 26; ++c) rest[c] -= a.counts[c];
    const PackedCounts packedRest = PackCounts(rest);
    const int shortest = leftTotal_ - a.length - 2 * hi_;
    const int longest = leftTotal_ - a.length - 2 * lo_;
    work_ += static_cast<long>(seconds.size());
    for (const Second &b : packed) {
      if (b.length < shortest || b.length > longest || !FitsPacked(b.counts, packedRest)) continue;
      if (GiveAway(a, At(b.index))) continue;
      if (!visit(Pair{a.letterKey + b.key, first, b.index})) return;
    }
  }
}

// The last four meet in the middle: the pairs of two of them are kept, and
// the pairs of the other two looked up among them by the letters they
// leave. The fits come best scored first, so the first fills found are
// good ones; the search stops after a few.
bool Filler::FinishFour(std::array<std::size_t, 4> places) {
  const auto [shortest, longest] = Lengths(4);
  if (shortest > longest) return false;
  std::array<std::vector<int>, 4> fitting;
  for (int i = 0; i < 4; ++i) {
    fitting[i] = Fitting(places[i], shortest, longest);
    if (fitting[i].empty()) return false;
  }
  // The smaller side is kept.
  if (fitting[0].size() * fitting[1].size() < fitting[2].size() * fitting[3].size()) {
    std::swap(fitting[0], fitting[2]);
    std::swap(fitting[1], fitting[3]);
    std::swap(places[0], places[2]);
    std::swap(places[1], places[3]);
  }
  std::vector<Pair> &kept = kept_;
  kept.clear();
  Pairs(fitting[2], fitting[3], [&](const Pair &pair) {
    kept.push_back(pair);
    return true;
  });
  // Open addressing by the letters' key, each slot holding the key's high
  // half beside the index: most look-ups find nothing, and learn so from
  // one memory read. Both tables are kept from one call to the next, so
  // that their memory is not asked for again.
  std::size_t size = 1024;
  while (size < 2 * kept.size()) size *= 2;
  std::vector<PairSlot> &table = pairTable_;
  table.assign(size, PairSlot{});
  const auto slot = [&](std::uint64_t key) { return (key >> 20) & (size - 1); };
  const auto high = [](std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); };
  // Eight bits per slot, each set where some pair's key leads: a look-up
  // that finds nothing mostly reads one bit only, from a table as large as
  // a slot in eight.
  const std::size_t bits = 8 * size;
  const auto bitOf = [&](std::uint64_t key) { return (key >> 20) & (bits - 1); };
  std::vector<std::uint64_t> &marks = pairBits_;
  marks.assign(bits / 64, 0);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const std::size_t bit = bitOf(kept[i].key);
    marks[bit / 64] |= std::uint64_t{1} << (bit % 64);
    std::size_t at = slot(kept[i].key);
    while (table[at].index != 0) at = (at + 1) & (size - 1);
    table[at] = {high(kept[i].key), static_cast<std::uint32_t>(i + 1)};
  }
  work_ += static_cast<long>(kept.size());
  const std::uint64_t key = LetterKey(left_);
  std::array<int, 4> best{-1, -1, -1, -1};
  int bestScore = -1, found = 0;
  Pairs(fitting[0], fitting[1], [&](const Pair &pair) {
    const std::uint64_t wanted = key - pair.key;
    const std::size_t bit = bitOf(wanted);
    if ((marks[bit / 64] >> (bit % 64) & 1) == 0) return true;
    for (std::size_t at = slot(wanted); table[at].index != 0; at = (at + 1) & (size - 1)) {
      if (table[at].high != high(wanted)) continue;
      const Pair &other = kept[table[at].index - 1];
      if (other.key != wanted) continue;
      const std::array<int, 4> four{pair.first, pair.second, other.first, other.second};
      int score = 0;
      LetterCounts sum{};
      for (const int index : four) {
        score += At(index).merit;
        for (int c = 0; c < 26; ++c) sum[c] += At(index).counts[c];
      }
      if (sum != left_) continue;
      bool related = false;
      for (int i = 0; i < 2; ++i)
        for (int j = 2; j < 4; ++j) related = related || GiveAway(At(four[i]), At(four[j]));
      if (related) continue;
      ++found;
      if (score <= bestScore) continue;
      best = four;
      bestScore = score;
    }
    return found < FoursWanted;
  });
  if (bestScore < 0) return false;
  for (int i = 0; i < 4; ++i) Take(places[i], best[i]);
  NoteFill(scores_);
  for (int i = 3; i >= 0; --i) Untake(places[i]);
  return true;
}

// The last answers, found exactly from the letters left.
bool Filler::Finish(std::size_t depth) {
  const std::size_t open = order_.size() - depth;
  const auto place = [&](std::size_t i) { return order_[depth + i]; };
  switch (open) {
    case 0:
      if (leftTotal_ != 0) return false;
      NoteFill(scores_);
      return true;
    case 1:
      return FinishOne(place(0));
    case 2:
      return FinishTwo(place(0), place(1));
    case 3:
      return FinishThree(place(0), place(1), place(2));
    default:
      return FinishFour({place(0), place(1), place(2), place(3)});
  }
}

}  // namespace maker
