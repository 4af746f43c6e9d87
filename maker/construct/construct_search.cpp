#include "maker/construct/construct_search.h"

#include <algorithm>
#include <utility>

#include "maker/construct/construct_tables.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// How much work one search may do, counted in words looked at: the same on
// every machine, so a seed gives the same fill everywhere. A restart gives
// the first answers other words. The search ends at its first fill: on a
// long quotation one more restart costs as much as the fill did, and the
// weights below, which leave the score more say, find better scored fills
// at the first than more restarts did.
constexpr long WorkPerRestart = 400000;
constexpr long WorkPerSpread = 100000000;
constexpr long RestartsPerSpread = 2000;
// The last four answers are found together, exactly, from at most this many
// words each (the best scored); their pairs grow with its square.
constexpr std::size_t EndAnswers = 4;
constexpr std::size_t MostFitting = 1500;
constexpr int FoursWanted = 16;
// Where the last four cannot be found, an earlier answer takes another word.
constexpr int RepairSteps = 40;
// Answers are kept this near the letters per answer left.
constexpr int Slack = 1;
// Weights of a word's merits: how much it uses the letters left more than
// the list does, its score, and chance.
constexpr std::int64_t PressureWeight = 8;
constexpr std::int64_t ScoreWeight = 3;
// Chance adds up to a fifth of MeritUnit: a draw of 20 bits over five.
constexpr int NoiseBits = 20;
constexpr std::int64_t NoiseDivisor = 5;

std::array<std::uint64_t, 26> MakeLetterKeys() {
  std::array<std::uint64_t, 26> keys{};
  std::uint64_t state = 0x5EED5EED5EED5EEDull;
  for (std::uint64_t &key : keys) {
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    key = z ^ (z >> 31);
  }
  return keys;
}

const std::array<std::uint64_t, 26> LetterKeys = MakeLetterKeys();

std::int64_t Noise(std::mt19937_64 &generator) {
  return static_cast<std::int64_t>(generator() >> (64 - NoiseBits)) / NoiseDivisor;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

int Initial(const std::string &word) { return word[0] - 'A'; }

bool SameLetters(const Candidate &candidate, const LetterCounts &letters) {
  for (int c = 0; c < 26; ++c)
    if (candidate.counts[c] != letters[c]) return false;
  return true;
}

class Filler {
 public:
  Filler(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
         const ConstructControl &control)
      : setup_(setup),
        generator_(generator),
        mostWork_(mostWork),
        control_(control),
        anagrams_(setup.candidates) {
    std::vector<int> indices(setup.candidates.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
      return setup.candidates[a].length < setup.candidates[b].length;
    });
    for (const int i : indices) {
      const Candidate &candidate = setup.candidates[i];
      byInitial_[Initial(*candidate.word)].push_back(i);
    }
    inverseShares_ = InverseShares(setup.candidates);
    for (int c = 0; c < 26; ++c) {
      auto &starts = lengthStarts_[c];
      const auto &words = byInitial_[c];
      for (int length = 0; length <= MaxWordLength + 1; ++length)
        starts[length] = static_cast<int>(
            std::lower_bound(words.begin(), words.end(), length,
                             [&](int i, int l) { return setup.candidates[i].length < l; }) -
            words.begin());
    }
  }

  SearchOutcome Run() {
    int free = 0, total = Total(setup_.letters);
    for (const std::string &answer : setup_.answers) free += answer.empty() ? 1 : 0;
    for (const std::string &word : setup_.use) total -= static_cast<int>(word.size());
    free -= static_cast<int>(setup_.use.size());
    // Lengths kept near the letters per answer first (within 2 or 30% of it,
    // then 3 or 50%), then allowed further out; in tenths of a letter per
    // free answer, so exact.
    const std::int64_t tenths = 10 * std::max(free, 1);
    const std::int64_t perAnswer = free > 0 ? 10 * std::int64_t{total} : 0;
    for (const std::int64_t spread : {std::max(2 * tenths, 3 * perAnswer / 10),
                                      std::max(3 * tenths, 5 * perAnswer / 10), 100 * tenths}) {
      lo_ = std::max(setup_.minLength, static_cast<int>(FloorDiv(perAnswer - spread, tenths)));
      hi_ = std::min(MaxWordLength, static_cast<int>(CeilDiv(perAnswer + spread, tenths)));
      // A small list runs out of new tries long before the work does.
      for (long restart = work_ = 0;
           work_ < WorkPerSpread && !found_ && restart < RestartsPerSpread && !OutOfWork();
           ++restart) {
        Restart();
        restartWork_ = work_ + WorkPerRestart;
        const long before = work_;
        found_ = Attempt();
        ++work_;
        spentWork_ += work_ - before;
      }
      if (found_) break;
    }
    return found_ ? best_ : closest_;
  }

 private:
  bool OutOfWork() const {
    if (control_.cancel && control_.cancel->load()) return true;
    return spentWork_ >= mostWork_;
  }

  void Restart() {
    answers_ = setup_.answers;
    chosen_.assign(answers_.size(), -1);
    left_ = setup_.letters;
    leftTotal_ = Total(left_);
    // Words asked for take a free answer of their initial, a different one
    // from one restart to the next.
    for (const std::string &word : setup_.use) {
      std::vector<std::size_t> places;
      for (std::size_t i = 0; i < answers_.size(); ++i)
        if (answers_[i].empty() && setup_.initials[i] == word[0]) places.push_back(i);
      answers_[places[generator_() % places.size()]] = word;
      for (const char c : word) --left_[c - 'A'];
      leftTotal_ -= static_cast<int>(word.size());
    }
    // The initials with fewest words go first, while most letters are left;
    // the last two, with most, are finished by looking up what is left.
    std::vector<std::pair<std::int64_t, std::size_t>> keyed;
    openInitials_.fill(0);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      if (!answers_[i].empty()) continue;
      const int initial = setup_.initials[i] - 'A';
      ++openInitials_[initial];
      // Fewest words first, give or take a factor drawn between 1 and e.
      const auto count = static_cast<std::int64_t>(byInitial_[initial].size()) + 1;
      const auto draw = static_cast<std::int64_t>(generator_() >> 48);
      keyed.emplace_back(count * ((std::int64_t{1} << 16) + draw * 1718 / 1000), i);
    }
    std::sort(keyed.begin(), keyed.end());
    order_.clear();
    for (const auto &entry : keyed) order_.push_back(entry.second);
    scores_ = 0;
  }

  std::uint32_t Available() const { return LettersIn(left_); }

  bool Clashes(const std::string &word) const {
    for (const std::string &other : answers_)
      if (!other.empty() && GiveAway(word, other)) return true;
    return false;
  }

  void Take(std::size_t place, int index) {
    const Candidate &candidate = At(index);
    chosen_[place] = index;
    answers_[place] = *candidate.word;
    for (int c = 0; c < 26; ++c) left_[c] -= candidate.counts[c];
    leftTotal_ -= candidate.length;
    --openInitials_[setup_.initials[place] - 'A'];
    scores_ += candidate.merit;
  }

  void Untake(std::size_t place) {
    const Candidate &candidate = At(chosen_[place]);
    chosen_[place] = -1;
    answers_[place].clear();
    for (int c = 0; c < 26; ++c) left_[c] += candidate.counts[c];
    leftTotal_ += candidate.length;
    ++openInitials_[setup_.initials[place] - 'A'];
    scores_ -= candidate.merit;
  }

  // Every open answer still has the letter it begins with.
  bool InitialsCovered() const {
    for (int c = 0; c < 26; ++c)
      if (left_[c] < openInitials_[c]) return false;
    return true;
  }

  void NoteClosest() {
    if (closestLeft_ >= 0 && leftTotal_ >= closestLeft_) return;
    closestLeft_ = leftTotal_;
    closest_.answers = answers_;
    closest_.left = left_;
  }

  void NoteFill(int scores) {
    if (best_.found && scores <= bestScores_) return;
    bestScores_ = scores;
    best_.found = true;
    best_.answers = answers_;
    best_.left = {};
  }

  // Lengths from lowest to highest that leave the other open answers
  // lengths they can have.
  std::pair<int, int> Lengths(int open) const {
    return {std::max(lo_, leftTotal_ - (open - 1) * hi_),
            std::min(hi_, leftTotal_ - (open - 1) * lo_)};
  }

  const Candidate &At(int index) const { return setup_.candidates[index]; }

  // The words whose letters are exactly those left.
  template <typename Visit>
  void Anagrams(std::uint64_t key, const LetterCounts &letters, int initial, Visit visit) const {
    for (const int index : anagrams_.Find(key)) {
      const Candidate &candidate = At(index);
      if (Initial(*candidate.word) == initial && SameLetters(candidate, letters)) visit(index);
    }
  }

  bool FinishOne(std::size_t place) {
    if (leftTotal_ < lo_ || leftTotal_ > hi_) return false;
    int best = -1;
    Anagrams(LetterKey(left_), left_, setup_.initials[place] - 'A', [&](int index) {
      if (!Clashes(*At(index).word) && (best < 0 || At(index).merit > At(best).merit)) best = index;
    });
    if (best < 0) return false;
    Take(place, best);
    NoteFill(scores_);
    Untake(place);
    return true;
  }

  bool FinishTwo(std::size_t first, std::size_t second) {
    const auto [shortest, longest] = Lengths(2);
    if (shortest > longest) return false;
    const std::uint64_t key = LetterKey(left_);
    int bestFirst = -1, bestSecond = -1, bestScore = -1;
    for (const int index : Fitting(first, shortest, longest)) {
      const Candidate &candidate = At(index);
      LetterCounts rest = left_;
      for (int c = 0; c < 26; ++c) rest[c] -= candidate.counts[c];
      Anagrams(key - candidate.letterKey, rest, setup_.initials[second] - 'A', [&](int other) {
        if (candidate.merit + At(other).merit <= bestScore || Clashes(*At(other).word) ||
            Related(candidate, At(other)))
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
  bool FinishThree(std::size_t first, std::size_t second, std::size_t third) {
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
  std::vector<int> Fitting(std::size_t place, int shortest, int longest) {
    const int initial = setup_.initials[place] - 'A';
    const auto &words = byInitial_[initial];
    const std::uint32_t available = Available();
    std::vector<int> fitting;
    work_ += lengthStarts_[initial][longest + 1] - lengthStarts_[initial][shortest];
    for (int i = lengthStarts_[initial][shortest]; i < lengthStarts_[initial][longest + 1]; ++i)
      if (Fits(At(words[i]), left_, available) && !Clashes(*At(words[i]).word))
        fitting.push_back(words[i]);
    // The pairs of the last four grow with the square of these: the best
    // scored are kept.
    std::stable_sort(fitting.begin(), fitting.end(),
                     [&](int a, int b) { return At(a).merit > At(b).merit; });
    if (fitting.size() > MostFitting) fitting.resize(MostFitting);
    return fitting;
  }

  struct Pair {
    std::uint64_t key;  // of the two words' letters together
    int first, second;
    bool operator<(const Pair &other) const { return key < other.key; }
  };
  struct PairSlot {
    std::uint32_t high = 0;   // the pair's key's high half
    std::uint32_t index = 0;  // into kept_, plus one; 0 is empty
  };

  // Two words that fit what is left together, leaving the other two answers
  // lengths they can have; visit says whether to go on. The seconds are
  // read once for every first, so they are packed side by side first.
  template <typename Visit>
  void Pairs(const std::vector<int> &firsts, const std::vector<int> &seconds, Visit visit) {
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
    // Words of one answer share its initial; only words of one initial can
    // give each other away.
    const bool oneInitial = !firsts.empty() && !seconds.empty() &&
                            (*At(firsts[0]).word)[0] == (*At(seconds[0]).word)[0];
    for (const int first : firsts) {
      const Candidate &a = At(first);
      LetterCounts rest = left_;
      for (int c = 0; c < 26; ++c) rest[c] -= a.counts[c];
      const PackedCounts packedRest = PackCounts(rest);
      const int shortest = leftTotal_ - a.length - 2 * hi_;
      const int longest = leftTotal_ - a.length - 2 * lo_;
      work_ += static_cast<long>(seconds.size());
      for (const Second &b : packed) {
        if (b.length < shortest || b.length > longest || !FitsPacked(b.counts, packedRest))
          continue;
        if (oneInitial && GiveAway(*a.word, *At(b.index).word)) continue;
        if (!visit(Pair{a.letterKey + b.key, first, b.index})) return;
      }
    }
  }

  // Words of two initials never give each other away: the common case, told
  // without a call.
  static bool Related(const Candidate &a, const Candidate &b) {
    return (*a.word)[0] == (*b.word)[0] && GiveAway(*a.word, *b.word);
  }

  // The last four meet in the middle: the pairs of two of them are kept, and
  // the pairs of the other two looked up among them by the letters they
  // leave. The fits come best scored first, so the first fills found are
  // good ones; the search stops after a few.
  bool FinishFour(std::array<std::size_t, 4> places) {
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
          for (int j = 2; j < 4; ++j) related = related || Related(At(four[i]), At(four[j]));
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
  bool Finish(std::size_t depth) {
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

  // One try: the answers with fewest words first, each the best word for the
  // letters left; then the last ones exactly, and where they cannot be
  // found, an earlier answer's word exchanged for another until they can.
  bool Attempt() {
    const std::size_t last = order_.size() - std::min<std::size_t>(order_.size(), EndAnswers);
    for (std::size_t depth = 0; depth < last; ++depth) {
      const int open = static_cast<int>(order_.size() - depth);
      if (!Choose(order_[depth], open, -1) || !InitialsCovered()) {
        NoteClosest();
        return false;
      }
    }
    if (Finish(last)) return true;
    NoteClosest();
    for (int step = 0; step < RepairSteps && last > 0 && work_ < restartWork_; ++step) {
      const std::size_t place = order_[generator_() % last];
      const int old = chosen_[place];
      Untake(place);
      if (!Choose(place, static_cast<int>(order_.size() - last) + 1, old)) {
        Take(place, old);
        continue;
      }
      if (!InitialsCovered()) continue;
      if (Finish(last)) return true;
    }
    return false;
  }

  // The best word for one answer, weighing its letters against those left;
  // never the word `other`.
  bool Choose(std::size_t place, int open, int other) {
    auto [shortest, longest] = Lengths(open);
    // Near the letters per answer, so the last answers are not left too many.
    const int around = (2 * leftTotal_ + open) / (2 * open);
    shortest = std::max(shortest, around - Slack);
    longest = std::min(longest, around + Slack);
    if (shortest > longest) return false;
    // A letter left more often than the list uses it presses to be used.
    std::array<std::int64_t, 26> pressure{};
    for (int c = 0; c < 26; ++c) pressure[c] = left_[c] * inverseShares_[c] / leftTotal_;
    const std::uint32_t available = Available();
    const int initial = setup_.initials[place] - 'A';
    const auto &words = byInitial_[initial];
    int best = -1;
    std::int64_t bestValue = -1;
    work_ += lengthStarts_[initial][longest + 1] - lengthStarts_[initial][shortest];
    for (int i = lengthStarts_[initial][shortest]; i < lengthStarts_[initial][longest + 1]; ++i) {
      const Candidate &candidate = At(words[i]);
      if (words[i] == other || !Fits(candidate, left_, available)) continue;
      std::int64_t value = 0;
      for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
        const int c = __builtin_ctz(set);
        value += candidate.counts[c] * pressure[c];
      }
      value = PressureWeight * value / candidate.length +
              ScoreWeight * candidate.merit * MeritUnit / 100 + Noise(generator_);
      if (value <= bestValue || Clashes(*candidate.word)) continue;
      best = words[i];
      bestValue = value;
    }
    if (best < 0) return false;
    Take(place, best);
    return true;
  }

  const SearchSetup &setup_;
  std::mt19937_64 &generator_;
  const long mostWork_;
  const ConstructControl &control_;
  long spentWork_ = 0;
  std::array<std::vector<int>, 26> byInitial_;  // candidates by length
  std::array<std::array<int, MaxWordLength + 2>, 26> lengthStarts_{};
  const AnagramIndex anagrams_;      // the same look-up as the complete search's
  std::vector<Pair> kept_;           // FinishFour's pairs of two answers
  std::vector<PairSlot> pairTable_;  // and its look-up of them
  std::vector<std::uint64_t> pairBits_;
  std::array<std::int64_t, 26> inverseShares_{};
  int lo_ = 0, hi_ = 0;

  std::vector<std::string> answers_;
  std::vector<int> chosen_;  // per answer, the candidate the search put there, or -1
  std::vector<std::size_t> order_;
  LetterCounts left_{};
  int leftTotal_ = 0;
  std::array<int, 26> openInitials_{};
  int scores_ = 0;
  long work_ = 0;  // words looked at
  long restartWork_ = 0;

  bool found_ = false;
  int bestScores_ = 0;
  SearchOutcome best_;
  int closestLeft_ = -1;
  SearchOutcome closest_;
};

}  // namespace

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

Candidate MakeCandidate(const std::string &word, int score) {
  Candidate candidate;
  candidate.word = &word;
  candidate.score = score;
  candidate.merit = score + (word.size() % 2 == 0 ? EvenLengthMerit : 0);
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

void AddTaste(std::vector<Candidate> &candidates, std::mt19937_64 &generator) {
  for (Candidate &candidate : candidates)
    candidate.merit += static_cast<int>(generator() % (TasteMerit + 1));
}

SearchOutcome SearchFill(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
                         const ConstructControl &control) {
  return Filler(setup, generator, mostWork, control).Run();
}

}  // namespace maker
