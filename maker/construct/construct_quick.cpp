#include "maker/construct/construct_quick.h"

#include <algorithm>
#include <utility>

#include "maker/construct/construct_merits.h"
#include "maker/construct/construct_quick_filler.h"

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
// The last four answers are found together, exactly.
constexpr std::size_t EndAnswers = 4;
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

std::int64_t Noise(std::mt19937_64 &generator) {
  return static_cast<std::int64_t>(generator() >> (64 - NoiseBits)) / NoiseDivisor;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

Filler::Filler(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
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
    byInitial_[(*candidate.word)[0] - 'A'].push_back(i);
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

SearchOutcome Filler::Run() {
  const int free = Total(OpenAfterUse(setup_)), total = Total(LeftAfterUse(setup_));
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

void Filler::Restart() {
  answers_ = setup_.answers;
  chosen_.assign(answers_.size(), -1);
  stemCounts_.fill(0);
  chosenStems_ = 0;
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

// The words written or asked for are no candidates, nor is any that would
// give one of them away, so only the answers chosen here are compared: those
// of the word's initial, and of the others where the lemmas' bits meet, as
// words of two initials share a lemma too (ROADWORTHY and WORTHY). Called for
// every word that fits, so most are passed over unread.
bool Filler::Clashes(const Candidate &word) const {
  const char initial = (*word.word)[0];
  const bool mayShare = (StemBits(word.stems) & chosenStems_) != 0;
  for (std::size_t place = 0; place < chosen_.size(); ++place)
    if (chosen_[place] >= 0 && (mayShare || setup_.initials[place] == initial) &&
        GiveAway(word, At(chosen_[place])))
      return true;
  return false;
}

void Filler::Take(std::size_t place, int index) {
  const Candidate &candidate = At(index);
  chosen_[place] = index;
  answers_[place] = *candidate.word;
  for (int c = 0; c < 26; ++c) left_[c] -= candidate.counts[c];
  leftTotal_ -= candidate.length;
  --openInitials_[setup_.initials[place] - 'A'];
  scores_ += candidate.merit;
  for (std::uint64_t bits = StemBits(candidate.stems); bits != 0; bits &= bits - 1)
    if (stemCounts_[__builtin_ctzll(bits)]++ == 0) chosenStems_ |= bits & (~bits + 1);
}

void Filler::Untake(std::size_t place) {
  const Candidate &candidate = At(chosen_[place]);
  chosen_[place] = -1;
  answers_[place].clear();
  for (int c = 0; c < 26; ++c) left_[c] += candidate.counts[c];
  leftTotal_ += candidate.length;
  ++openInitials_[setup_.initials[place] - 'A'];
  scores_ -= candidate.merit;
  for (std::uint64_t bits = StemBits(candidate.stems); bits != 0; bits &= bits - 1)
    if (--stemCounts_[__builtin_ctzll(bits)] == 0) chosenStems_ &= ~(bits & (~bits + 1));
}

// Every open answer still has the letter it begins with.
bool Filler::InitialsCovered() const {
  for (int c = 0; c < 26; ++c)
    if (left_[c] < openInitials_[c]) return false;
  return true;
}

void Filler::NoteClosest() {
  if (closestLeft_ >= 0 && leftTotal_ >= closestLeft_) return;
  closestLeft_ = leftTotal_;
  closest_.answers = answers_;
  closest_.left = left_;
}

void Filler::NoteFill(int scores) {
  if (best_.found && scores <= bestScores_) return;
  bestScores_ = scores;
  best_.found = true;
  best_.answers = answers_;
  best_.left = {};
}

// Lengths from lowest to highest that leave the other open answers
// lengths they can have.
std::pair<int, int> Filler::Lengths(int open) const {
  return {std::max(lo_, leftTotal_ - (open - 1) * hi_),
          std::min(hi_, leftTotal_ - (open - 1) * lo_)};
}

// One try: the answers with fewest words first, each the best word for the
// letters left; then the last ones exactly, and where they cannot be
// found, an earlier answer's word exchanged for another until they can.
bool Filler::Attempt() {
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
bool Filler::Choose(std::size_t place, int open, int other) {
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
    if (value <= bestValue || Clashes(candidate)) continue;
    best = words[i];
    bestValue = value;
  }
  if (best < 0) return false;
  Take(place, best);
  return true;
}

SearchOutcome SearchFill(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
                         const ConstructControl &control) {
  return Filler(setup, generator, mostWork, control).Run();
}

}  // namespace maker
