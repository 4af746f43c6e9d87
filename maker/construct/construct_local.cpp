#include "maker/construct/construct_local.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "maker/construct/construct_local_search.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// A letter used too often or too seldom weighs this much at first, and more
// each time the search stands where no exchange brings the letters nearer
// while it is wrong: the letters that stay wrong come to weigh most, and
// what is near for them leads out of where the search stands. Past the most,
// all are halved, so that old troubles fade.
constexpr std::int64_t FirstWeight = 8;
constexpr std::int64_t MostWeight = std::int64_t{1} << 16;
// A word taken out of an answer stays out of the answers of its initial for
// this many exchanges and up to as many more by chance, so that the search
// does not step straight back.
constexpr long TabuExchanges = 5;
// Two answers are refilled exactly, from the letters they and the others
// leave, once this few letters are wrong.
constexpr int RefillReach = 12;
// Without a nearer state in this many exchanges, the search starts afresh.
constexpr long ExchangesPerStart = 4000;
// Of two words equally near, the better merit, give or take chance; a
// letter wrong counts for more than the best merit over the worst.
constexpr int NoiseMerit = 32;
constexpr std::int64_t NearnessUnit = 64;
// Merit and chance in finer steps, so that words of one nearness and merit
// seldom tie: a tie would go to the first, the shortest, and bend the
// search towards short words.
constexpr std::int64_t TasteSteps = 1024;

}  // namespace

LocalSearch::LocalSearch(const SearchSetup &setup, std::mt19937_64 &generator,
                         std::int64_t mostWork, const ConstructControl &control)
    : setup_(setup), generator_(generator), mostWork_(mostWork), control_(control) {}

SearchOutcome LocalSearch::Run() {
  SearchOutcome outcome;
  if (!PlaceWordsAskedFor()) return outcome;
  MakeBand();
  while (!OutOfWork()) {
    Start();
    long sinceNearer = 0;
    int nearest = std::numeric_limits<int>::max();
    while (!OutOfWork() && sinceNearer < ExchangesPerStart) {
      const int wrong = Wrong();
      if (wrong == 0 || (wrong <= RefillReach && Refill())) {
        Polish();
        outcome.found = true;
        outcome.answers = answers_;
        return outcome;
      }
      if (wrong < nearest) {
        nearest = wrong;
        sinceNearer = 0;
      }
      if (!Exchange()) break;
      ++sinceNearer;
    }
  }
  return outcome;
}

bool LocalSearch::PlaceWordsAskedFor() {
  answers_ = setup_.answers;
  left_ = setup_.letters;
  for (const std::string &word : setup_.use) {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < answers_.size(); ++i)
      if (answers_[i].empty() && setup_.initials[i] == word[0]) free.push_back(i);
    if (free.empty()) return false;
    answers_[free[generator_() % free.size()]] = word;
    for (const char c : word) --left_[c - 'A'];
  }
  for (std::size_t i = 0; i < answers_.size(); ++i)
    if (answers_[i].empty()) places_.push_back(i);
  return !places_.empty();
}

void LocalSearch::MakeBand() {
  const int perAnswer = Total(left_) / static_cast<int>(places_.size());
  const int spread = std::max(3, perAnswer / 2);
  const int lo = std::max(setup_.minLength, perAnswer - spread);
  const int hi = std::min(MaxWordLength, perAnswer + spread);
  std::uint32_t initials = 0;
  for (std::size_t place = 0; place < places_.size(); ++place) initials |= 1u << InitialOf(place);
  std::array<std::vector<const Candidate *>, 26> band;
  for (const Candidate &candidate : setup_.candidates) {
    const int initial = (*candidate.word)[0] - 'A';
    if ((initials & (1u << initial)) != 0 && candidate.length >= lo && candidate.length <= hi)
      band[initial].push_back(&candidate);
  }
  for (const Candidate &candidate : setup_.candidates) {
    const int initial = (*candidate.word)[0] - 'A';
    if ((initials & (1u << initial)) != 0 && band[initial].empty())
      band[initial].push_back(&candidate);
  }
  for (int initial = 0; initial < 26; ++initial) {
    std::stable_sort(band[initial].begin(), band[initial].end(),
                     [](const Candidate *a, const Candidate *b) { return a->length < b->length; });
    for (const Candidate *word : band[initial]) {
      byInitial_[initial].push_back(static_cast<int>(words_.size()));
      words_.push_back(*word);
      for (int c = 0; c < 26; ++c)
        mostCount_[c] = std::max(mostCount_[c], static_cast<int>(word->counts[c]));
    }
  }
  for (const auto &words : byInitial_) anagrams_.emplace_back(words_, words);
  tabuUntil_.assign(words_.size(), 0);
}

void LocalSearch::Start() {
  weights_.fill(FirstWeight);
  residual_ = left_;
  chosen_.assign(places_.size(), -1);
  stateKey_ = 0;
  std::vector<std::size_t> order(places_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), generator_);
  int lettersLeft = Total(left_);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int target = lettersLeft / static_cast<int>(order.size() - k);
    const int word = Best(order[k], target);
    if (word < 0) continue;
    Put(order[k], word);
    lettersLeft -= At(word).length;
  }
}

int LocalSearch::Best(std::size_t place, int target) {
  int best = -1;
  std::int64_t bestValue = std::numeric_limits<std::int64_t>::max();
  const std::uint64_t salt = generator_();
  Tabulate(residual_);
  for (const int index : byInitial_[InitialOf(place)]) {
    const Candidate &candidate = At(index);
    const std::int64_t value =
        (Change(candidate) + FirstWeight * std::abs(candidate.length - target)) * NearnessUnit *
            TasteSteps -
        Taste(index, salt);
    if (value >= bestValue || Clashes(index, place, place)) continue;
    best = index;
    bestValue = value;
  }
  work_ += StepWork + static_cast<long>(byInitial_[InitialOf(place)].size());
  return best;
}

void LocalSearch::Tabulate(const LetterCounts &residual) {
  for (int c = 0; c < 26; ++c)
    for (int count = 0; count <= mostCount_[c]; ++count)
      changes_[c][count] = weights_[c] * (std::abs(residual[c] - count) - std::abs(residual[c]));
}

std::int64_t LocalSearch::Change(const Candidate &candidate) const {
  std::int64_t change = 0;
  for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
    const int c = __builtin_ctz(set);
    change += changes_[c][candidate.counts[c]];
  }
  return change;
}

std::int64_t LocalSearch::Taste(int index, std::uint64_t salt) const {
  // One multiplication by an odd salt spreads the words' chances well
  // enough, and costs little in the innermost loop.
  const std::uint64_t chance = (static_cast<std::uint64_t>(index) + 1) * (salt | 1);
  return At(index).merit * TasteSteps +
         static_cast<std::int64_t>((chance >> 32) % (NoiseMerit * TasteSteps));
}

bool LocalSearch::Exchange() {
  std::size_t bestPlace = 0;
  int best = -1;
  std::int64_t bestChange = 0;
  std::int64_t bestValue = std::numeric_limits<std::int64_t>::max();
  const std::uint64_t salt = generator_();
  for (std::size_t place = 0; place < places_.size(); ++place) {
    const int old = chosen_[place];
    LetterCounts without = residual_;
    std::int64_t removed = 0;
    if (old >= 0) {
      const Candidate &word = At(old);
      for (std::uint32_t set = word.letterSet; set != 0; set &= set - 1) {
        const int c = __builtin_ctz(set);
        without[c] += word.counts[c];
        removed += weights_[c] * (std::abs(without[c]) - std::abs(residual_[c]));
      }
    }
    Tabulate(without);
    const auto &words = byInitial_[InitialOf(place)];
    work_ += StepWork + static_cast<long>(words.size());
    for (const int index : words) {
      if (index == old || tabuUntil_[index] > exchanges_) continue;
      const std::int64_t change = removed + Change(At(index));
      const std::int64_t value = change * NearnessUnit * TasteSteps - Taste(index, salt);
      if (value >= bestValue || Clashes(index, place, place)) continue;
      bestPlace = place;
      best = index;
      bestChange = change;
      bestValue = value;
    }
  }
  if (best < 0) return false;
  if (bestChange >= 0) Weigh();
  const int old = chosen_[bestPlace];
  if (old >= 0) {
    tabuUntil_[old] =
        exchanges_ + TabuExchanges + static_cast<long>(generator_() % (TabuExchanges + 1));
    Remove(bestPlace);
  }
  Put(bestPlace, best);
  ++exchanges_;
  return true;
}

void LocalSearch::Weigh() {
  bool halve = false;
  for (int c = 0; c < 26; ++c)
    if (residual_[c] != 0) halve = (++weights_[c] >= MostWeight) || halve;
  if (halve)
    for (std::int64_t &weight : weights_) weight = std::max(FirstWeight, weight / 2);
}

bool LocalSearch::Clashes(int index, std::size_t except, std::size_t alsoExcept) const {
  for (std::size_t place = 0; place < places_.size(); ++place)
    if (place != except && place != alsoExcept && chosen_[place] >= 0 &&
        GiveAway(At(index), At(chosen_[place])))
      return true;
  return false;
}

void LocalSearch::Put(std::size_t place, int index) {
  const Candidate &word = At(index);
  chosen_[place] = index;
  answers_[places_[place]] = *word.word;
  for (int c = 0; c < 26; ++c) residual_[c] -= word.counts[c];
  stateKey_ += Mix(place * words_.size() + static_cast<std::size_t>(index));
}

void LocalSearch::Remove(std::size_t place) {
  const int index = chosen_[place];
  const Candidate &word = At(index);
  for (int c = 0; c < 26; ++c) residual_[c] += word.counts[c];
  chosen_[place] = -1;
  answers_[places_[place]].clear();
  stateKey_ -= Mix(place * words_.size() + static_cast<std::size_t>(index));
}

int LocalSearch::Wrong() const {
  int wrong = 0;
  for (const int count : residual_) wrong += std::abs(count);
  for (const int index : chosen_)
    if (index < 0) return std::numeric_limits<int>::max();
  return wrong;
}

SearchOutcome SearchLocal(const SearchSetup &setup, std::mt19937_64 &generator,
                          std::int64_t mostWork, const ConstructControl &control) {
  return LocalSearch(setup, generator, mostWork, control).Run();
}

}  // namespace maker
