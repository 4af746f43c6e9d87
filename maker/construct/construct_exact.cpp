#include "maker/construct/construct_exact.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

#include "maker/construct/construct_bound.h"
#include "maker/construct/construct_tables.h"

namespace maker {
namespace {

// Work is candidate words weighed. The first try gets a little; each next
// one twice as much, its words in another order, keeping every state the
// tries before proved hopeless. Past the most, the search gives up unsettled.
constexpr std::int64_t FirstTryWork = 4000000;
constexpr int ShortQuotation = 300;
constexpr std::int64_t ShortQuotationWork = 350000000;
constexpr std::int64_t LongQuotationWork = 1500000000;
constexpr std::int64_t WorkPerReport = std::int64_t{1} << 21;
// Before each try, the search for weights that tie letters together gets this
// share of the try's work, so that a request no fill meets is refuted soon
// and one with fills loses little to it.
constexpr std::int64_t TryWorkPerTieWork = 4;
// The states this near the root look for such weights of their own, for
// this many steps each and at most this share of the try's work left.
constexpr int TieDepth = 1;
constexpr std::int64_t TieStepsPerState = 100;
constexpr std::int64_t TieShareOfTry = 8;
// Weights of a word's merits when the words a state may take are ordered:
// how much it uses the letters left more than the list does, its score and
// even length, nearness to the letters per answer left, and chance.
// Whole numbers on the scale of MeritUnit; length per half a letter, chance
// per try a fifth of MeritUnit more, so that each try after the first draws
// its order further from the merits and starts somewhere else.
constexpr std::int64_t PressureWeight = 16;
constexpr std::int64_t ScoreWeight = 3;
constexpr std::int64_t LengthDivisor = 2;
// Per try, in turn: how much more than once the nearness to the letters per
// answer counts. Where fills need words of about the same length, the tries
// that weigh it more find them; elsewhere those that weigh it less.
constexpr std::array<std::int64_t, 4> LengthWeights = {1, 4, 2, 8};
constexpr int NoiseBits = 24;
constexpr std::int64_t NoiseDivisor = 5;

using Range = std::pair<int, int>;     // [first, second) of the pool
using Ranges = std::array<Range, 26>;  // per initial

enum class Outcome { Found, Failed, Stopped };

struct NodeResult {
  Outcome outcome = Outcome::Failed;
  // The shallowest answer above that a word of this subtree was refused
  // for, as giving it away: a failure is the state's own only when none was.
  int clashDepth = INT_MAX;
};

std::string Letter(int c) { return std::string(1, static_cast<char>('A' + c)); }

class ExactSearch {
 public:
  ExactSearch(const SearchSetup &setup, std::uint64_t seed, std::int64_t mostWork,
              const ConstructControl &control)
      : setup_(setup),
        control_(control),
        generator_(seed),
        noise_(setup.candidates.size()),
        mostWork_(mostWork),
        workLimit_(ExactSearchWork(Total(setup.letters))),
        anagrams_(setup.candidates) {
    left_ = LeftAfterUse(setup);
    open_ = OpenAfterUse(setup);
    leftTotal_ = Total(left_);
    for (const int open : open_) openCount_ += open;
    answers_ = openCount_;
    chosen_.resize(static_cast<std::size_t>(openCount_));

    inverseShares_ = InverseShares(setup.candidates);
    for (int c = 0; c < 26; ++c) {
      root_[c].first = static_cast<int>(pool_.size());
      for (std::size_t i = 0; i < setup.candidates.size(); ++i)
        if (Initial(static_cast<int>(i)) == c) pool_.push_back(static_cast<int>(i));
      root_[c].second = static_cast<int>(pool_.size());
    }
  }

  ExactOutcome Run() {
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
        outcome.reason = tie_->Explain();
        return outcome;
      }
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
  static std::int64_t Luby(std::int64_t i) {
    for (std::int64_t size = 1;; size = 2 * size + 1) {
      if (size == i) return (size + 1) / 2;
      if (size > i) return Luby(i - (size - 1) / 2);
    }
  }

 private:
  static LetterCounts OpenAfterUse(const SearchSetup &setup) {
    LetterCounts open{};
    for (std::size_t i = 0; i < setup.answers.size(); ++i)
      if (setup.answers[i].empty()) ++open[setup.initials[i] - 'A'];
    for (const std::string &word : setup.use) --open[word[0] - 'A'];
    return open;
  }

  static LetterCounts LeftAfterUse(const SearchSetup &setup) {
    LetterCounts left = setup.letters;
    for (const std::string &word : setup.use)
      for (const char c : word) --left[c - 'A'];
    return left;
  }

  // What the letters' counts alone rule out, told before any other proof as
  // the plainest.
  Shortfall RootShortfall() {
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
  bool SeekTie(std::int64_t work) {
    if (!tie_) tie_.emplace(setup_.candidates, OpenAfterUse(setup_), LeftAfterUse(setup_));
    for (std::int64_t spent = 0; spent < work && !Cancelled() && work_ < mostWork_;) {
      std::int64_t done = 0;
      if (tie_->Seek(std::min(WorkPerReport, work - spent), done)) return true;
      spent += done;
      Count(done);
    }
    return false;
  }

  const Candidate &At(int index) const {
    return setup_.candidates[static_cast<std::size_t>(index)];
  }
  int Initial(int index) const { return (*At(index).word)[0] - 'A'; }

  bool Cancelled() const { return control_.cancel && control_.cancel->load(); }

  std::uint64_t StateKey() const {
    const std::uint64_t initials = LetterKey(open_) * 0x9E3779B97F4A7C15ull;
    return LetterKey(left_) ^ (initials >> 29 | initials << 35);
  }

  // Depth first over the open answers, each state's candidates those of its
  // parent that still fit; a state whose candidates cannot meet its letters
  // is hopeless, and remembered.
  NodeResult Visit(int depth, const Ranges &parent) {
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
  bool TiedBelow(std::size_t mark) {
    std::vector<Candidate> words;
    words.reserve(pool_.size() - mark);
    for (std::size_t i = mark; i < pool_.size(); ++i) words.push_back(At(pool_[i]));
    Count(static_cast<std::int64_t>(words.size()));
    LetterTie tie(words, open_, left_);
    std::int64_t done = 0;
    const bool proved = tie.Seek(
        std::min(TieStepsPerState * tie.StepWork(), (limit_ - work_) / TieShareOfTry), done);
    Count(done);
    return proved;
  }

  // The last answer is a word of exactly the letters left: looked up, not
  // searched for.
  NodeResult Last(int depth) {
    if (stopped_) return {Outcome::Stopped};
    const int initial = static_cast<int>(
        std::find_if(open_.begin(), open_.end(), [](int open) { return open > 0; }) -
        open_.begin());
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
  Shortfall Filter(const Ranges &parent, Ranges &mine) {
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

  void Count(std::int64_t work) {
    work_ += work;
    if (work_ < nextReport_) return;
    nextReport_ = work_ + WorkPerReport;
    if (control_.progress) control_.progress({work_, workLimit_, answers_, mostPlaced_});
    stopped_ = stopped_ || Cancelled() || work_ >= limit_;
  }

  // The words one of which the state must take: those of the answer with
  // fewest, or those holding the letter fewest hold, whichever are fewer;
  // the likeliest first.
  std::vector<int> Branches(const Ranges &mine) const {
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

  std::int64_t Merit(int index) const {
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
           lengthWeight_ * away + noise_[static_cast<std::size_t>(index)];
  }

  // The depth of an answer taken above that this word would give away, or -1.
  int GivenAwayBy(int index, int depth) const {
    const std::string &word = *At(index).word;
    for (int above = 0; above < depth; ++above)
      if (GiveAway(word, *At(chosen_[static_cast<std::size_t>(above)]).word)) return above;
    return -1;
  }

  void Take(int depth, int index) {
    const Candidate &word = At(index);
    chosen_[static_cast<std::size_t>(depth)] = index;
    for (int c = 0; c < 26; ++c) left_[c] -= word.counts[c];
    leftTotal_ -= word.length;
    --open_[Initial(index)];
    --openCount_;
    mostPlaced_ = std::max(mostPlaced_, depth + 1);
  }

  void Untake(int index) {
    const Candidate &word = At(index);
    for (int c = 0; c < 26; ++c) left_[c] += word.counts[c];
    leftTotal_ += word.length;
    ++open_[Initial(index)];
    ++openCount_;
  }

  void Note(const Shortfall &shortfall) {
    if (shortfall.kind == Shortfall::Kind::TooMany || shortfall.kind == Shortfall::Kind::TooFew)
      ++letterShortfalls_[static_cast<std::size_t>(shortfall.letter)];
  }

  // After a search that proved there is no fill: the letters the answers
  // most often could not take as many of as were left.
  std::string HardestLetters() const {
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
  std::vector<std::string> Fill() {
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

  const SearchSetup &setup_;
  const ConstructControl &control_;
  std::mt19937_64 generator_;
  std::vector<std::int64_t> noise_;  // per candidate, drawn anew for every try
  const std::int64_t mostWork_;
  const std::int64_t workLimit_;  // the whole search's, for progress
  std::array<std::int64_t, 26> inverseShares_{};
  std::vector<int> pool_;  // every state's candidates, the root's first, a stack
  Ranges root_{};
  const AnagramIndex anagrams_;  // to find the last answer
  // The proof that weighs letters together, sought between tries; made
  // only once needed, as sorting the words' letters takes a while on a long
  // list and the letters' own counts may have settled it.
  std::optional<LetterTie> tie_;

  LetterCounts left_{};
  int leftTotal_ = 0;
  LetterCounts open_{};  // free answers per initial
  int openCount_ = 0;
  int answers_ = 0;
  std::vector<int> chosen_;  // per depth, the candidate taken
  LetterCounts contain_{};   // per letter, the current state's candidates that hold it

  FailedStates failed_;
  std::array<long, 26> letterShortfalls_{};
  int mostPlaced_ = 0;
  std::int64_t work_ = 0, limit_ = 0, nextReport_ = WorkPerReport;
  bool stopped_ = false;
  std::int64_t lengthWeight_ = 1;
};

}  // namespace

std::int64_t ExactSearchWork(int letters) {
  return letters <= ShortQuotation ? ShortQuotationWork : LongQuotationWork;
}

ExactOutcome SearchExact(const SearchSetup &setup, std::uint64_t seed, std::int64_t mostWork,
                         const ConstructControl &control) {
  return ExactSearch(setup, seed, mostWork, control).Run();
}

}  // namespace maker
