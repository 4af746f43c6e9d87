#include "maker/construct/construct_exact.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include "maker/construct/construct_exact_search.h"
#include "maker/construct/construct_merits.h"

namespace maker {
namespace {

// Work is candidate words weighed. The first try gets a little; each next
// one twice as much, its words in another order, keeping every state the
// tries before proved hopeless. Past the most, the search gives up unsettled.
constexpr std::int64_t FirstTryWork = 4000000;
constexpr std::int64_t ShortQuotationWork = 20000000;
constexpr std::int64_t LongQuotationWork = 200000000;
constexpr std::int64_t WorkPerReport = std::int64_t{1} << 21;
// Before each try, the search for weights that tie letters together gets this
// share of the try's work, so that a request no fill meets is refuted soon
// and one with fills loses little to it.
constexpr std::int64_t TryWorkPerTieWork = 4;
// The relaxation has many answers, and the one its weights' steps lean on
// depends on where they start: each seed starts them up to this far from
// none, per letter, so that another seed leans on other words and so finds
// another fill. Small beside the weights a proof needs, which any start
// reaches.
constexpr std::int64_t TieStartSpread = 300;
// Chance: per try a fifth of MeritUnit more in each word's merit, so that
// each try after the first draws its order further from the merits and
// starts somewhere else.
constexpr int NoiseBits = 24;
constexpr std::int64_t NoiseDivisor = 5;
// Per try, in turn: how much more than once the nearness to the letters per
// answer counts. Where fills need words of about the same length, the tries
// that weigh it more find them; elsewhere those that weigh it less.
constexpr std::array<std::int64_t, 4> LengthWeights = {1, 4, 2, 8};

std::string Letter(int c) { return std::string(1, static_cast<char>('A' + c)); }

}  // namespace

ExactSearch::ExactSearch(const SearchSetup &setup, std::uint64_t seed, std::int64_t mostWork,
                         const ConstructControl &control)
    : setup_(setup),
      control_(control),
      generator_(seed),
      tieStarts_(~seed),
      noise_(setup.candidates.size()),
      relaxed_(setup.candidates.size()),
      mostWork_(mostWork),
      anagrams_(setup.candidates) {
  left_ = LeftAfterUse(setup);
  open_ = OpenAfterUse(setup);
  leftTotal_ = Total(left_);
  for (const int open : open_) openCount_ += open;
  answers_ = openCount_;
  nextReport_ = WorkPerReport;
  chosen_.resize(static_cast<std::size_t>(openCount_));

  inverseShares_ = InverseShares(setup.candidates);
  for (int c = 0; c < 26; ++c) {
    root_[c].first = static_cast<int>(pool_.size());
    for (std::size_t i = 0; i < setup.candidates.size(); ++i)
      if (Initial(static_cast<int>(i)) == c) pool_.push_back(static_cast<int>(i));
    root_[c].second = static_cast<int>(pool_.size());
  }
}

ExactOutcome ExactSearch::Run() {
  ExactOutcome outcome;
  if (Cancelled()) {
    outcome.verdict = ExactOutcome::Verdict::Cancelled;
    return outcome;
  }
  const Shortfall shortfall = RootShortfall();
  if (shortfall.kind != Shortfall::Kind::None) {
    outcome.verdict = ExactOutcome::Verdict::NoFill;
    outcome.reason = Explain(shortfall);
    return outcome;
  }
  for (std::int64_t attempt = 1;; ++attempt) {
    const std::int64_t budget = FirstTryWork * Luby(attempt);
    if (SeekTie(budget / TryWorkPerTieWork)) {
      outcome.verdict = ExactOutcome::Verdict::NoFill;
      outcome.reason = PlainProof();
      return outcome;
    }
    for (std::size_t i = 0; i < setup_.candidates.size(); ++i)
      relaxed_[i] = tie_->Share(setup_.candidates[i]);
    Count(static_cast<std::int64_t>(setup_.candidates.size()));
    familiarFirst_ = attempt % 2 != 0;
    lengthWeight_ = LengthWeights[static_cast<std::size_t>(attempt - 1) % LengthWeights.size()];
    for (std::int64_t &noise : noise_)
      noise = attempt * static_cast<std::int64_t>(generator_() >> (64 - NoiseBits)) * MeritUnit /
              (NoiseDivisor << NoiseBits);
    limit_ = std::min(mostWork_, work_ + budget);
    stopped_ = false;
    const NodeResult result = Visit(0, root_);
    if (result.outcome == Outcome::Found) {
      outcome.verdict = ExactOutcome::Verdict::Found;
      outcome.answers = Fill();
      return outcome;
    }
    if (result.outcome == Outcome::Failed) {
      outcome.verdict = ExactOutcome::Verdict::NoFill;
      outcome.reason = HardestLetters();
      return outcome;
    }
    if (Cancelled()) {
      outcome.verdict = ExactOutcome::Verdict::Cancelled;
      return outcome;
    }
    if (work_ >= mostWork_) return outcome;
  }
}

// 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8...: mostly short tries, now
// and then a long one, so a search neither keeps a poor start for long nor
// gives up on a deep one too soon.
std::int64_t ExactSearch::Luby(std::int64_t i) {
  for (std::int64_t size = 1;; size = 2 * size + 1) {
    if (size == i) return (size + 1) / 2;
    if (size > i) return Luby(i - (size - 1) / 2);
  }
}

// What the letters' counts alone rule out, told before any other proof as
// the plainest.
Shortfall ExactSearch::RootShortfall() {
  if (openCount_ == 0) return {};
  const std::size_t mark = pool_.size();
  Ranges mine{};
  limit_ = mostWork_;
  const Shortfall shortfall = Filter(root_, mine);
  pool_.resize(mark);
  stopped_ = false;
  return shortfall;
}

// In slices, so that progress is shown and a cancel heard meanwhile.
bool ExactSearch::SeekTie(std::int64_t work) {
  if (!tie_) {
    LetterWeights start{};
    for (std::int64_t &weight : start)
      weight = static_cast<std::int64_t>(tieStarts_() %
                                         static_cast<std::uint64_t>(2 * TieStartSpread + 1)) -
               TieStartSpread;
    tie_.emplace(setup_.candidates, OpenAfterUse(setup_), LeftAfterUse(setup_), start);
  }
  for (std::int64_t spent = 0; spent < work && !Cancelled() && work_ < mostWork_;) {
    std::int64_t done = 0;
    if (tie_->Seek(std::min(WorkPerReport, work - spent), done)) return true;
    spent += done;
    Count(done);
  }
  return false;
}

// The proof found from the seed's start may weigh letters it needs no
// weight on; the same steps from none find one that names only the letters
// it rests on, as many steps as any start needs, or so, so the author is told
// that one where it is found in as much work again.
std::string ExactSearch::PlainProof() {
  LetterTie plain(setup_.candidates, OpenAfterUse(setup_), LeftAfterUse(setup_));
  std::int64_t done = 0;
  const bool proved = plain.Seek(std::max(work_, FirstTryWork / TryWorkPerTieWork), done);
  Count(done);
  return proved ? plain.Explain() : tie_->Explain();
}

void ExactSearch::Count(std::int64_t work) {
  work_ += work;
  if (work_ < nextReport_) return;
  nextReport_ = work_ + WorkPerReport;
  if (control_.progress) control_.progress({work_, mostWork_, answers_, mostPlaced_});
  stopped_ = stopped_ || Cancelled() || work_ >= limit_;
}

void ExactSearch::Note(const Shortfall &shortfall) {
  if (shortfall.kind == Shortfall::Kind::TooMany || shortfall.kind == Shortfall::Kind::TooFew)
    ++letterShortfalls_[static_cast<std::size_t>(shortfall.letter)];
}

// After a search that proved there is no fill: the letters the answers
// most often could not take as many of as were left.
std::string ExactSearch::HardestLetters() const {
  std::vector<std::pair<long, int>> ranked;
  for (int c = 0; c < 26; ++c)
    if (letterShortfalls_[static_cast<std::size_t>(c)] > 0)
      ranked.emplace_back(-letterShortfalls_[static_cast<std::size_t>(c)], c);
  std::sort(ranked.begin(), ranked.end());
  std::string letters;
  for (std::size_t i = 0; i < ranked.size() && i < 3; ++i)
    letters += (i == 0 ? "" : ", ") + Letter(ranked[i].second);
  std::string reason =
      "every way of sharing the quotation's letters among words of the list "
      "was tried and none uses all of them";
  if (!letters.empty()) reason += "; the letters most often left unplaced: " + letters;
  return reason;
}

// The words found, each in a free answer of its initial: words asked for
// and found alike take the free answers of one initial in an order drawn
// from the seed.
std::vector<std::string> ExactSearch::Fill() {
  std::vector<std::string> answers = setup_.answers;
  std::vector<std::string> words = setup_.use;
  for (const int index : chosen_) words.push_back(*At(index).word);
  for (const std::string &word : words) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < answers.size(); ++i)
      if (answers[i].empty() && setup_.initials[i] == word[0]) places.push_back(i);
    answers[places[generator_() % places.size()]] = word;
  }
  return answers;
}

std::int64_t ExactSearchWork(int letters) {
  return letters <= ShortQuotation ? ShortQuotationWork : LongQuotationWork;
}

ExactOutcome SearchExact(const SearchSetup &setup, std::uint64_t seed, std::int64_t mostWork,
                         const ConstructControl &control) {
  return ExactSearch(setup, seed, mostWork, control).Run();
}

}  // namespace maker
