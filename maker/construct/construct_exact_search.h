// The complete search's state, shared by its two halves: its tries, each a
// depth-first walk of some work, with what the search tells the author
// (construct_exact.cpp), and the states it walks through, each with its
// candidates, bounds and branches (construct_exact_states.cpp).
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/construct/construct_bound.h"
#include "maker/construct/construct_candidates.h"
#include "maker/construct/construct_exact.h"
#include "maker/construct/construct_tables.h"

namespace maker {

using Range = std::pair<int, int>;     // [first, second) of the pool
using Ranges = std::array<Range, 26>;  // per initial

enum class Outcome { Found, Failed, Stopped };

struct NodeResult {
  Outcome outcome = Outcome::Failed;
  // The shallowest answer above that a word of this subtree was refused
  // for, as giving it away: a failure is the state's own only when none was.
  int clashDepth = INT_MAX;
};

class ExactSearch {
 public:
  ExactSearch(const SearchSetup &setup, std::uint64_t seed, std::int64_t mostWork,
              const ConstructControl &control);
  ExactOutcome Run();
  static std::int64_t Luby(std::int64_t i);

 private:
  // The tries, and what they tell.
  Shortfall RootShortfall();
  bool SeekTie(std::int64_t work);
  std::string PlainProof();
  void Count(std::int64_t work);
  void Note(const Shortfall &shortfall);
  std::string HardestLetters() const;
  std::vector<std::string> Fill();

  // The states.
  NodeResult Visit(int depth, const Ranges &parent);
  bool TiedBelow(std::size_t mark);
  NodeResult Last(int depth);
  Shortfall Filter(const Ranges &parent, Ranges &mine);
  std::vector<int> Branches(const Ranges &mine) const;
  std::int64_t Merit(int index) const;
  int GivenAwayBy(int index, int depth) const;
  void Take(int depth, int index);
  void Untake(int index);
  std::uint64_t StateKey() const;
  const Candidate &At(int index) const {
    return setup_.candidates[static_cast<std::size_t>(index)];
  }
  int Initial(int index) const { return (*At(index).word)[0] - 'A'; }
  bool Cancelled() const { return control_.cancel && control_.cancel->load(); }

  const SearchSetup &setup_;
  const ConstructControl &control_;
  std::mt19937_64 generator_;
  std::mt19937_64 tieStarts_;          // apart, so that the seed's other draws stay as they were
  std::vector<std::int64_t> noise_;    // per candidate, drawn anew for every try
  std::vector<std::int64_t> relaxed_;  // per candidate, its share in the relaxation's answer
  const std::int64_t mostWork_;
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
  std::int64_t work_ = 0, limit_ = 0,
               nextReport_ = 0;  // the first report is set by the constructor
  bool stopped_ = false;
  std::int64_t lengthWeight_ = 1;
  bool familiarFirst_ = false;  // the relaxation's share weighed by the score too
};

}  // namespace maker
