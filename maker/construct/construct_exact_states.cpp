// The complete search's states: each with the candidates of its parent
// that still fit, the bounds that may prove it hopeless, and the words one
// of which it must take.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "maker/construct/construct_exact_search.h"
#include "maker/construct/construct_merits.h"

namespace maker {
namespace {

// The states this near the root look for weights that tie their letters
// together, as the root does before each try, for this many steps each and
// at most this share of the try's work left.
constexpr int TieDepth = 1;
constexpr std::int64_t TieStepsPerState = 100;
constexpr std::int64_t TieShareOfTry = 8;
// Weights of a word's merits when the words a state may take are ordered:
// how much it uses the letters left more than the list does, its score and
// even length, nearness to the letters per answer left, and chance.
// Whole numbers on the scale of MeritUnit; length per half a letter.
constexpr std::int64_t PressureWeight = 16;
constexpr std::int64_t ScoreWeight = 3;
constexpr std::int64_t LengthDivisor = 2;
// And its share in the relaxation's answer, which the weights sought at the
// root reach on the way: words the fractions of a fill lean on first, as a
// fill of whole words is likeliest near them. Weighed above the rest, so
// that the search keeps near that answer: on every other try in proportion
// to the word's score, so that the familiar words of that answer come
// first, and on the others alone, for the fills that need rarer words.
// Tried on quotations the search was never tuned on, the default list's
// unsettled requests fell by a third against weighing it as one merit among
// the others, and nine answers in ten stayed familiar.
constexpr std::int64_t RelaxedWeight = 512;

}  // namespace

std::uint64_t ExactSearch::StateKey() const {
  const std::uint64_t initials = LetterKey(open_) * 0x9E3779B97F4A7C15ull;
  return LetterKey(left_) ^ (initials >> 29 | initials << 35);
}

// Depth first over the open answers, each state's candidates those of its
// parent that still fit; a state whose candidates cannot meet its letters
// is hopeless, and remembered.
NodeResult ExactSearch::Visit(int depth, const Ranges &parent) {
  if (openCount_ == 0) return {leftTotal_ == 0 ? Outcome::Found : Outcome::Failed};
  if (openCount_ == 1) return Last(depth);
  const std::uint64_t key = StateKey();
  if (failed_.Has(key)) return {};
  const std::size_t mark = pool_.size();
  Ranges mine{};
  Shortfall shortfall = Filter(parent, mine);
  if (shortfall.kind == Shortfall::Kind::None && !stopped_ && depth > 0 && depth <= TieDepth &&
      TiedBelow(mark))
    shortfall.kind = Shortfall::Kind::Tied;
  if (stopped_) {
    pool_.resize(mark);
    return {Outcome::Stopped};
  }
  if (shortfall.kind != Shortfall::Kind::None) {
    Note(shortfall);
    failed_.Add(key);
    pool_.resize(mark);
    return {};
  }
  NodeResult result;
  for (const int index : Branches(mine)) {
    const int partner = GivenAwayBy(index, depth);
    if (partner >= 0) {
      result.clashDepth = std::min(result.clashDepth, partner);
      continue;
    }
    Take(depth, index);
    const NodeResult child = Visit(depth + 1, mine);
    Untake(index);
    if (child.outcome != Outcome::Failed) {
      pool_.resize(mark);
      return child;
    }
    result.clashDepth = std::min(result.clashDepth, child.clashDepth);
  }
  pool_.resize(mark);
  if (result.clashDepth >= depth) failed_.Add(key);
  return result;
}

// Whether weights tie this state's letters together where the root's
// could not be: once its first answers are taken, what the others can
// hold may fall short even where, shared in fractions, the root's words
// met every letter. Its own words only, at a small share of the try.
bool ExactSearch::TiedBelow(std::size_t mark) {
  std::vector<Candidate> words;
  words.reserve(pool_.size() - mark);
  for (std::size_t i = mark; i < pool_.size(); ++i) words.push_back(At(pool_[i]));
  Count(static_cast<std::int64_t>(words.size()));
  LetterTie tie(words, open_, left_);
  std::int64_t done = 0;
  const bool proved =
      tie.Seek(std::min(TieStepsPerState * tie.StepWork(), (limit_ - work_) / TieShareOfTry), done);
  Count(done);
  return proved;
}

// The last answer is a word of exactly the letters left: looked up, not
// searched for.
NodeResult ExactSearch::Last(int depth) {
  if (stopped_) return {Outcome::Stopped};
  const int initial = static_cast<int>(
      std::find_if(open_.begin(), open_.end(), [](int open) { return open > 0; }) - open_.begin());
  const std::uint64_t key = LetterKey(left_);
  NodeResult result;
  Count(1);
  for (const int index : anagrams_.Find(key)) {
    const Candidate &word = At(index);
    if (Initial(index) != initial || word.length != leftTotal_ ||
        !Fits(word, left_, LettersIn(left_)))
      continue;
    const int partner = GivenAwayBy(index, depth);
    if (partner >= 0) {
      result.clashDepth = std::min(result.clashDepth, partner);
      continue;
    }
    chosen_[static_cast<std::size_t>(depth)] = index;
    return {Outcome::Found};
  }
  return result;
}

// The parent's candidates that still fit, per open initial, and whether
// together they can hold exactly the letters left: per letter at most and
// at least, and in length.
Shortfall ExactSearch::Filter(const Ranges &parent, Ranges &mine) {
  const int longest = leftTotal_ - (openCount_ - 1) * setup_.minLength;
  const std::uint32_t available = LettersIn(left_);
  LetterCounts most{}, least{};
  int shortestSum = 0, longestSum = 0;
  contain_.fill(0);
  for (int c = 0; c < 26; ++c) {
    if (open_[c] == 0) continue;
    const int start = static_cast<int>(pool_.size());
    LetterCounts maxCount{};
    int minOwn = INT_MAX, minLength = INT_MAX, maxLength = 0;
    for (int i = parent[c].first; i < parent[c].second; ++i) {
      const int index = pool_[static_cast<std::size_t>(i)];
      const Candidate &word = At(index);
      if (word.length > longest || !Fits(word, left_, available)) continue;
      pool_.push_back(index);
      for (std::uint32_t set = word.letterSet; set != 0; set &= set - 1) {
        const int letter = __builtin_ctz(set);
        maxCount[letter] = std::max<int>(maxCount[letter], word.counts[letter]);
        ++contain_[letter];
      }
      minOwn = std::min<int>(minOwn, word.counts[c]);
      minLength = std::min(minLength, word.length);
      maxLength = std::max(maxLength, word.length);
    }
    Count(parent[c].second - parent[c].first);
    mine[c] = {start, static_cast<int>(pool_.size())};
    if (mine[c].first == mine[c].second) return {Shortfall::Kind::NoWord, c};
    for (int letter = 0; letter < 26; ++letter) most[letter] += open_[c] * maxCount[letter];
    least[c] += open_[c] * minOwn;
    shortestSum += open_[c] * minLength;
    longestSum += open_[c] * maxLength;
  }
  for (int c = 0; c < 26; ++c) {
    if (left_[c] > most[c]) return {Shortfall::Kind::TooMany, c, left_[c], least[c], most[c]};
    if (left_[c] < least[c]) return {Shortfall::Kind::TooFew, c, left_[c], least[c], most[c]};
  }
  if (leftTotal_ < shortestSum || leftTotal_ > longestSum)
    return {Shortfall::Kind::Lengths, 0, leftTotal_, shortestSum, longestSum};
  return {};
}

// The words one of which the state must take: those of the answer with
// fewest, or those holding the letter fewest hold, whichever are fewer;
// the likeliest first.
std::vector<int> ExactSearch::Branches(const Ranges &mine) const {
  int initial = -1, fewest = INT_MAX;
  for (int c = 0; c < 26; ++c) {
    const int size = mine[c].second - mine[c].first;
    if (open_[c] > 0 && size < fewest) {
      initial = c;
      fewest = size;
    }
  }
  int letter = -1;
  for (int c = 0; c < 26; ++c) {
    if (left_[c] > 0 && contain_[c] < fewest) {
      letter = c;
      fewest = contain_[c];
    }
  }
  std::vector<std::pair<std::int64_t, int>> ranked;
  const auto consider = [&](int index) { ranked.emplace_back(-Merit(index), index); };
  if (letter < 0) {
    for (int i = mine[initial].first; i < mine[initial].second; ++i)
      consider(pool_[static_cast<std::size_t>(i)]);
  } else {
    for (int c = 0; c < 26; ++c)
      for (int i = mine[c].first; open_[c] > 0 && i < mine[c].second; ++i)
        if (At(pool_[static_cast<std::size_t>(i)]).counts[letter] > 0)
          consider(pool_[static_cast<std::size_t>(i)]);
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> branches;
  branches.reserve(ranked.size());
  for (const auto &entry : ranked) branches.push_back(entry.second);
  return branches;
}

std::int64_t ExactSearch::Merit(int index) const {
  const Candidate &word = At(index);
  std::int64_t pressure = 0;
  for (std::uint32_t set = word.letterSet; set != 0; set &= set - 1) {
    const int c = __builtin_ctz(set);
    pressure += word.counts[c] * left_[c] * inverseShares_[c];
  }
  pressure /= leftTotal_;
  // How far the word is from the letters per answer left, in whole numbers.
  const std::int64_t away =
      std::abs(word.length * openCount_ - leftTotal_) * MeritUnit / (LengthDivisor * openCount_);
  return PressureWeight * pressure / word.length + ScoreWeight * word.merit * MeritUnit / 100 -
         lengthWeight_ * away + noise_[static_cast<std::size_t>(index)] +
         RelaxedWeight * relaxed_[static_cast<std::size_t>(index)] *
             (familiarFirst_ ? std::max(word.score, 0) : 100) / 100;
}

// The depth of an answer taken above that this word would give away, or -1.
int ExactSearch::GivenAwayBy(int index, int depth) const {
  const Candidate &word = At(index);
  for (int above = 0; above < depth; ++above) {
    const Candidate &other = At(chosen_[static_cast<std::size_t>(above)]);
    if (GiveAway(word, other)) return above;
  }
  return -1;
}

void ExactSearch::Take(int depth, int index) {
  const Candidate &word = At(index);
  chosen_[static_cast<std::size_t>(depth)] = index;
  for (int c = 0; c < 26; ++c) left_[c] -= word.counts[c];
  leftTotal_ -= word.length;
  --open_[Initial(index)];
  --openCount_;
  mostPlaced_ = std::max(mostPlaced_, depth + 1);
}

void ExactSearch::Untake(int index) {
  const Candidate &word = At(index);
  for (int c = 0; c < 26; ++c) left_[c] += word.counts[c];
  leftTotal_ += word.length;
  ++open_[Initial(index)];
  ++openCount_;
}

}  // namespace maker
