#include "maker/construct_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace maker {
namespace {

// How much work one search may do, counted in words placed: the same for
// every machine, so a seed gives the same fill everywhere.
constexpr long WorkPerRestart = 400000;
constexpr long WorkInAll = 30000000;
constexpr int WantedFills = 12;
// The words tried at each answer before giving it up.
constexpr int Branching = 3;
// Weights of a word's merits, in its letters' pressure per letter.
constexpr double ScoreWeight = 0.6;
constexpr double Noise = 0.5;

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

double Uniform(std::mt19937_64 &generator) {
  return static_cast<double>(generator() >> 11) * (1.0 / 9007199254740992.0);
}

int Initial(const std::string &word) { return word[0] - 'A'; }

bool Fits(const Candidate &candidate, const LetterCounts &left, std::uint32_t available) {
  if ((candidate.letterSet & ~available) != 0) return false;
  for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
    const int c = __builtin_ctz(set);
    if (candidate.counts[c] > left[c]) return false;
  }
  return true;
}

bool SameLetters(const Candidate &candidate, const LetterCounts &letters) {
  for (int c = 0; c < 26; ++c)
    if (candidate.counts[c] != letters[c]) return false;
  return true;
}

class Filler {
 public:
  Filler(const SearchSetup &setup, std::mt19937_64 &generator)
      : setup_(setup), generator_(generator) {
    std::vector<int> indices(setup.candidates.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
      return setup.candidates[a].length < setup.candidates[b].length;
    });
    LetterCounts totals{};
    for (const int i : indices) {
      const Candidate &candidate = setup.candidates[i];
      byInitial_[Initial(*candidate.word)].push_back(i);
      anagrams_.emplace_back(candidate.letterKey, i);
      for (int c = 0; c < 26; ++c) totals[c] += candidate.counts[c];
    }
    std::sort(anagrams_.begin(), anagrams_.end());
    double all = 0;
    for (const int total : totals) all += total;
    for (int c = 0; c < 26; ++c) listShare_[c] = (totals[c] + 1.0) / (all + 26.0);
    for (int c = 0; c < 26; ++c) {
      auto &starts = lengthStarts_[c];
      const auto &words = byInitial_[c];
      for (int length = 0; length <= MaxLength + 1; ++length)
        starts[length] = static_cast<int>(
            std::lower_bound(words.begin(), words.end(), length,
                             [&](int i, int l) { return setup.candidates[i].length < l; }) -
            words.begin());
    }
  }

  SearchOutcome Run() {
    int free = 0, total = 0;
    for (const std::string &answer : setup_.answers) free += answer.empty() ? 1 : 0;
    for (const int count : setup_.letters) total += count;
    for (const std::string &word : setup_.use) total -= static_cast<int>(word.size());
    free -= static_cast<int>(setup_.use.size());
    const double perAnswer = free > 0 ? static_cast<double>(total) / free : 0;
    // Lengths kept near the letters per answer first, then allowed further out.
    for (const double spread : {std::max(2.0, perAnswer * 0.3), std::max(3.0, perAnswer * 0.5),
                                100.0}) {
      lo_ = std::max(setup_.minLength, static_cast<int>(std::floor(perAnswer - spread)));
      hi_ = std::min(setup_.maxLength, static_cast<int>(std::ceil(perAnswer + spread)));
      for (work_ = 0; work_ < WorkInAll && fills_ < WantedFills;) {
        Restart();
        restartWork_ = work_ + WorkPerRestart;
        if (Fill(0)) ++fills_;
        ++work_;
      }
      if (fills_ > 0) break;
    }
    return fills_ > 0 ? best_ : closest_;
  }

 private:
  static constexpr int MaxLength = 31;

  void Restart() {
    answers_ = setup_.answers;
    left_ = setup_.letters;
    leftTotal_ = 0;
    for (const int count : left_) leftTotal_ += count;
    used_.clear();
    for (const std::string &answer : answers_)
      if (!answer.empty()) used_.push_back(answer);
    // Words asked for take a free answer of their initial, a different one
    // from one restart to the next.
    for (const std::string &word : setup_.use) {
      std::vector<std::size_t> places;
      for (std::size_t i = 0; i < answers_.size(); ++i)
        if (answers_[i].empty() && setup_.initials[i] == word[0]) places.push_back(i);
      answers_[places[generator_() % places.size()]] = word;
      used_.push_back(word);
      for (const char c : word) --left_[c - 'A'];
      leftTotal_ -= static_cast<int>(word.size());
    }
    // The initials with fewest words go first, while most letters are left;
    // the last two, with most, are finished by looking up what is left.
    std::vector<std::pair<double, std::size_t>> keyed;
    openInitials_.fill(0);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
      if (!answers_[i].empty()) continue;
      const int initial = setup_.initials[i] - 'A';
      ++openInitials_[initial];
      const double count = static_cast<double>(byInitial_[initial].size()) + 1;
      keyed.emplace_back(std::log(count) + Uniform(generator_), i);
    }
    std::sort(keyed.begin(), keyed.end());
    order_.clear();
    for (const auto &entry : keyed) order_.push_back(entry.second);
    scores_ = 0;
  }

  std::uint32_t Available() const {
    std::uint32_t set = 0;
    for (int c = 0; c < 26; ++c)
      if (left_[c] > 0) set |= 1u << c;
    return set;
  }

  bool Clashes(const std::string &word) const {
    for (const std::string &other : used_)
      if (other == word || IsInflectionOf(word, other) || IsInflectionOf(other, word)) return true;
    return false;
  }

  void Take(std::size_t place, const Candidate &candidate) {
    answers_[place] = *candidate.word;
    used_.push_back(*candidate.word);
    for (int c = 0; c < 26; ++c) left_[c] -= candidate.counts[c];
    leftTotal_ -= candidate.length;
    --openInitials_[setup_.initials[place] - 'A'];
    scores_ += candidate.score;
  }

  void Untake(std::size_t place, const Candidate &candidate) {
    answers_[place].clear();
    used_.pop_back();
    for (int c = 0; c < 26; ++c) left_[c] += candidate.counts[c];
    leftTotal_ += candidate.length;
    ++openInitials_[setup_.initials[place] - 'A'];
    scores_ -= candidate.score;
  }

  // Every open answer still has the letter it begins with.
  bool InitialsCovered() const {
    for (int c = 0; c < 26; ++c)
      if (left_[c] < openInitials_[c]) return false;
    return true;
  }

  void NoteClosest(std::size_t depth) {
    if (static_cast<long>(depth) <= closestDepth_) return;
    closestDepth_ = static_cast<long>(depth);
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
    auto at = std::lower_bound(anagrams_.begin(), anagrams_.end(), std::make_pair(key, 0));
    for (; at != anagrams_.end() && at->first == key; ++at) {
      const Candidate &candidate = At(at->second);
      if (Initial(*candidate.word) == initial && SameLetters(candidate, letters))
        visit(candidate);
    }
  }

  bool FinishOne(std::size_t place) {
    if (leftTotal_ < lo_ || leftTotal_ > hi_) return false;
    const Candidate *best = nullptr;
    Anagrams(LetterKey(left_), left_, setup_.initials[place] - 'A', [&](const Candidate &c) {
      if (!Clashes(*c.word) && (!best || c.score > best->score)) best = &c;
    });
    if (!best) return false;
    Take(place, *best);
    NoteFill(scores_);
    Untake(place, *best);
    return true;
  }

  bool FinishTwo(std::size_t first, std::size_t second) {
    const int initial = setup_.initials[first] - 'A';
    const int secondInitial = setup_.initials[second] - 'A';
    const auto [shortest, longest] = Lengths(2);
    if (shortest > longest) return false;
    const std::uint32_t available = Available();
    const std::uint64_t key = LetterKey(left_);
    const Candidate *bestFirst = nullptr, *bestSecond = nullptr;
    const auto &words = byInitial_[initial];
    work_ += lengthStarts_[initial][longest + 1] - lengthStarts_[initial][shortest];
    for (int i = lengthStarts_[initial][shortest]; i < lengthStarts_[initial][longest + 1]; ++i) {
      const Candidate &candidate = At(words[i]);
      if (!Fits(candidate, left_, available)) continue;
      LetterCounts rest = left_;
      for (int c = 0; c < 26; ++c) rest[c] -= candidate.counts[c];
      Anagrams(key - candidate.letterKey, rest, secondInitial, [&](const Candidate &other) {
        if (bestFirst && candidate.score + other.score <= bestFirst->score + bestSecond->score)
          return;
        if (Clashes(*candidate.word) || Clashes(*other.word) || *other.word == *candidate.word ||
            IsInflectionOf(*other.word, *candidate.word) ||
            IsInflectionOf(*candidate.word, *other.word))
          return;
        bestFirst = &candidate;
        bestSecond = &other;
      });
    }
    if (!bestFirst) return false;
    Take(first, *bestFirst);
    Take(second, *bestSecond);
    NoteFill(scores_);
    Untake(second, *bestSecond);
    Untake(first, *bestFirst);
    return true;
  }

  // Every word that fits the first of the last three is tried: with so few
  // letters left, few do.
  bool FinishThree(std::size_t first, std::size_t second, std::size_t third) {
    const int initial = setup_.initials[first] - 'A';
    const auto [shortest, longest] = Lengths(3);
    if (shortest > longest) return false;
    const std::uint32_t available = Available();
    const auto &words = byInitial_[initial];
    bool filled = false;
    for (int i = lengthStarts_[initial][shortest]; i < lengthStarts_[initial][longest + 1]; ++i) {
      const Candidate &candidate = At(words[i]);
      if (!Fits(candidate, left_, available) || Clashes(*candidate.word)) continue;
      if (++work_ > restartWork_) break;
      Take(first, candidate);
      filled = (InitialsCovered() && FinishTwo(second, third)) || filled;
      Untake(first, candidate);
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
    return fitting;
  }

  struct Pair {
    std::uint64_t key;  // of the two words' letters together
    int first, second;
    bool operator<(const Pair &other) const { return key < other.key; }
  };

  // Two words that fit what is left together, leaving the other two answers
  // lengths they can have.
  std::vector<Pair> Pairs(const std::vector<int> &firsts, const std::vector<int> &seconds) {
    std::vector<Pair> pairs;
    for (const int first : firsts) {
      const Candidate &a = At(first);
      LetterCounts rest = left_;
      for (int c = 0; c < 26; ++c) rest[c] -= a.counts[c];
      std::uint32_t available = 0;
      for (int c = 0; c < 26; ++c)
        if (rest[c] > 0) available |= 1u << c;
      work_ += static_cast<long>(seconds.size());
      for (const int second : seconds) {
        const Candidate &b = At(second);
        const int rest2 = leftTotal_ - a.length - b.length;
        if (rest2 < 2 * lo_ || rest2 > 2 * hi_ || !Fits(b, rest, available) || Related(a, b))
          continue;
        pairs.push_back({a.letterKey + b.letterKey, first, second});
      }
    }
    return pairs;
  }

  static bool Related(const Candidate &a, const Candidate &b) {
    return *a.word == *b.word || IsInflectionOf(*a.word, *b.word) ||
           IsInflectionOf(*b.word, *a.word);
  }

  // The last four meet in the middle: pairs for the first two, pairs for the
  // other two, joined where their letters together are exactly those left.
  bool FinishFour(const std::array<std::size_t, 4> &places) {
    const auto [shortest, longest] = Lengths(4);
    if (shortest > longest) return false;
    std::array<std::vector<int>, 4> fitting;
    for (int i = 0; i < 4; ++i) {
      fitting[i] = Fitting(places[i], shortest, longest);
      if (fitting[i].empty()) return false;
    }
    std::vector<Pair> front = Pairs(fitting[0], fitting[1]);
    const std::vector<Pair> back = Pairs(fitting[2], fitting[3]);
    std::sort(front.begin(), front.end());
    const std::uint64_t key = LetterKey(left_);
    work_ += static_cast<long>(front.size() + back.size());
    std::array<int, 4> best{-1, -1, -1, -1};
    int bestScore = -1;
    for (const Pair &pair : back) {
      auto at = std::lower_bound(front.begin(), front.end(), Pair{key - pair.key, 0, 0});
      for (; at != front.end() && at->key == key - pair.key; ++at) {
        const std::array<int, 4> four{at->first, at->second, pair.first, pair.second};
        int score = 0;
        LetterCounts sum{};
        for (const int index : four) {
          score += At(index).score;
          for (int c = 0; c < 26; ++c) sum[c] += At(index).counts[c];
        }
        if (score <= bestScore || sum != left_) continue;
        bool related = false;
        for (int i = 0; i < 2; ++i)
          for (int j = 2; j < 4; ++j) related = related || Related(At(four[i]), At(four[j]));
        if (related) continue;
        best = four;
        bestScore = score;
      }
    }
    if (bestScore < 0) return false;
    for (int i = 0; i < 4; ++i) Take(places[i], At(best[i]));
    NoteFill(scores_);
    for (int i = 3; i >= 0; --i) Untake(places[i], At(best[i]));
    return true;
  }

  bool Fill(std::size_t depth) {
    NoteClosest(depth);
    if (work_ > restartWork_) return false;
    const int open = static_cast<int>(order_.size() - depth);
    if (open == 0) {
      if (leftTotal_ != 0) return false;
      NoteFill(scores_);
      return true;
    }
    const std::size_t place = order_[depth];
    if (open == 1) return FinishOne(place);
    if (open == 2) return FinishTwo(place, order_[depth + 1]);
    if (open == 3) return FinishThree(place, order_[depth + 1], order_[depth + 2]);
    if (open == 4)
      return FinishFour({place, order_[depth + 1], order_[depth + 2], order_[depth + 3]});

    auto [shortest, longest] = Lengths(open);
    const double perAnswer = static_cast<double>(leftTotal_) / open;
    shortest = std::max(shortest, static_cast<int>(std::floor(perAnswer)) - 2);
    longest = std::min(longest, static_cast<int>(std::ceil(perAnswer)) + 2);
    if (shortest > longest) return false;
    // A letter left more often than the list uses it presses to be used.
    std::array<double, 26> pressure{};
    for (int c = 0; c < 26; ++c) pressure[c] = left_[c] / (leftTotal_ * listShare_[c]);
    const std::uint32_t available = Available();
    const int initial = setup_.initials[place] - 'A';
    const auto &words = byInitial_[initial];
    std::array<std::pair<double, int>, Branching> tops;
    tops.fill({-1.0, -1});
    work_ += lengthStarts_[initial][longest + 1] - lengthStarts_[initial][shortest];
    for (int i = lengthStarts_[initial][shortest]; i < lengthStarts_[initial][longest + 1]; ++i) {
      const Candidate &candidate = At(words[i]);
      if (!Fits(candidate, left_, available)) continue;
      double value = 0;
      for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
        const int c = __builtin_ctz(set);
        value += candidate.counts[c] * pressure[c];
      }
      value = value / candidate.length + ScoreWeight * candidate.score / 100.0 +
              Noise * Uniform(generator_);
      if (value <= tops.back().first) continue;
      tops.back() = {value, words[i]};
      std::sort(tops.begin(), tops.end(), std::greater<>());
    }
    for (const auto &[value, index] : tops) {
      if (index < 0) break;
      const Candidate &candidate = At(index);
      if (Clashes(*candidate.word)) continue;
      Take(place, candidate);
      const bool filled = InitialsCovered() && Fill(depth + 1);
      Untake(place, candidate);
      if (filled) return true;
    }
    return false;
  }

  const SearchSetup &setup_;
  std::mt19937_64 &generator_;
  std::array<std::vector<int>, 26> byInitial_;  // candidates by length
  std::array<std::array<int, MaxLength + 2>, 26> lengthStarts_{};
  std::vector<std::pair<std::uint64_t, int>> anagrams_;
  std::array<double, 26> listShare_{};
  int lo_ = 0, hi_ = 0;

  std::vector<std::string> answers_;
  std::vector<std::string> used_;
  std::vector<std::size_t> order_;
  LetterCounts left_{};
  int leftTotal_ = 0;
  std::array<int, 26> openInitials_{};
  int scores_ = 0;
  long work_ = 0;  // words looked at
  long restartWork_ = 0;

  int fills_ = 0;
  int bestScores_ = 0;
  SearchOutcome best_;
  long closestDepth_ = -1;
  SearchOutcome closest_;
};

}  // namespace

std::uint64_t LetterKey(const LetterCounts &counts) {
  std::uint64_t key = 0;
  for (int c = 0; c < 26; ++c) key += static_cast<std::uint64_t>(counts[c]) * LetterKeys[c];
  return key;
}

Candidate MakeCandidate(const std::string &word, int score) {
  Candidate candidate;
  candidate.word = &word;
  candidate.score = score;
  candidate.length = static_cast<int>(word.size());
  LetterCounts counts{};
  for (const char c : word) ++counts[c - 'A'];
  for (int c = 0; c < 26; ++c) {
    candidate.counts[c] = static_cast<std::uint8_t>(counts[c]);
    if (counts[c] > 0) candidate.letterSet |= 1u << c;
  }
  candidate.letterKey = LetterKey(counts);
  return candidate;
}

SearchOutcome SearchFill(const SearchSetup &setup, std::mt19937_64 &generator) {
  return Filler(setup, generator).Run();
}

}  // namespace maker
