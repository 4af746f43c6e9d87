// The quick search's state, shared by its two halves: choosing each
// answer's likeliest word (construct_quick.cpp) and finding the last few
// exactly from the letters they leave (construct_quick_finish.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/construct/construct_candidates.h"
#include "maker/construct/construct_quick.h"
#include "maker/construct/construct_tables.h"
#include "puzzle/record.h"

namespace maker {

class Filler {
 public:
  Filler(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
         const ConstructControl &control);
  SearchOutcome Run();

 private:
  // Choosing words, one answer at a time.
  void Restart();
  bool Attempt();
  bool Choose(std::size_t place, int open, int other);
  bool OutOfWork() const {
    if (control_.cancel && control_.cancel->load()) return true;
    return spentWork_ >= mostWork_;
  }

  // The state: what is taken, what is left.
  void Take(std::size_t place, int index);
  void Untake(std::size_t place);
  bool Clashes(const Candidate &word) const;
  bool InitialsCovered() const;
  void NoteClosest();
  void NoteFill(int scores);
  std::pair<int, int> Lengths(int open) const;
  std::uint32_t Available() const { return LettersIn(left_); }
  const Candidate &At(int index) const { return setup_.candidates[index]; }

  // The last answers, exactly.
  bool Finish(std::size_t depth);
  bool FinishOne(std::size_t place);
  bool FinishTwo(std::size_t first, std::size_t second);
  bool FinishThree(std::size_t first, std::size_t second, std::size_t third);
  bool FinishFour(std::array<std::size_t, 4> places);
  std::vector<int> Fitting(std::size_t place, int shortest, int longest);
  template <typename Visit>
  void Anagrams(std::uint64_t key, const LetterCounts &letters, int initial, Visit visit) const;
  template <typename Visit>
  void Pairs(const std::vector<int> &firsts, const std::vector<int> &seconds, Visit visit);
  struct Pair {
    std::uint64_t key;  // of the two words' letters together
    int first, second;
    bool operator<(const Pair &other) const { return key < other.key; }
  };
  struct PairSlot {
    std::uint32_t high = 0;   // the pair's key's high half
    std::uint32_t index = 0;  // into kept_, plus one; 0 is empty
  };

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
  int lo_ = 0, hi_ = 0;  // the lengths answers may have, per spread

  std::vector<std::string> answers_;
  std::vector<int> chosen_;           // per answer, the candidate the search put there, or -1
  std::array<int, 64> stemCounts_{};  // per bit of StemBits, the chosen answers that have it
  std::uint64_t chosenStems_ = 0;     // the bits of those with any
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

}  // namespace maker
