// The local search's state, shared by its two halves: exchanging one
// answer's word at a time towards the quotation's letters
// (construct_local.cpp), and refilling two answers exactly from the letters
// they and the others leave (construct_local_refill.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/construct/construct_candidates.h"
#include "maker/construct/construct_local.h"
#include "maker/construct/construct_tables.h"
#include "puzzle/record.h"

namespace maker {

class LocalSearch {
 public:
  LocalSearch(const SearchSetup &setup, std::mt19937_64 &generator, std::int64_t mostWork,
              const ConstructControl &control);
  SearchOutcome Run();

 private:
  // Weighing an answer's words, or refilling two answers, costs this much
  // beside the words looked at, so that the work stays a measure of time on
  // a short list too.
  static constexpr long StepWork = 64;
  static constexpr long WorkPerReport = 1L << 23;

  const Candidate &At(int index) const { return words_[index]; }
  int InitialOf(std::size_t place) const { return setup_.initials[places_[place]] - 'A'; }
  bool OutOfWork() {
    if (control_.progress && work_ >= nextReport_) {
      nextReport_ = work_ + WorkPerReport;
      control_.progress({work_, mostWork_, static_cast<int>(places_.size()), 0});
    }
    if (control_.cancel && control_.cancel->load()) return true;
    return work_ >= mostWork_;
  }

  // Choosing and exchanging words.

  // Words asked for take a free answer of their initial each, drawn by chance;
  // the other free answers are the search's.
  bool PlaceWordsAskedFor();
  // Answers are kept within 3 letters or half of the letters per answer, as
  // an author would have them; an initial with no word so near takes any of
  // its own. Shortest first, so that a refill finds the words of a length
  // at once.
  void MakeBand();
  // Every answer its word, each answer in turn the best of the length that
  // shares the letters left evenly among the answers left.
  void Start();
  // The word that brings the letters nearest, for an answer with none yet,
  // of about the length given.
  int Best(std::size_t place, int target);
  // How much the weighted wrong letters change when the word is added to
  // what the letters tabulated are short of: each of its letters is looked
  // up, as the exchanges weigh thousands of words against one residual.
  void Tabulate(const LetterCounts &residual);
  std::int64_t Change(const Candidate &candidate) const;
  // What tells words of one nearness apart: the merit, and chance drawn
  // anew for every exchange.
  std::int64_t Taste(int index, std::uint64_t salt) const;
  // The one exchange of an answer's word that brings the letters nearest;
  // where none does, the letters still wrong weigh more, and the best is
  // taken all the same.
  bool Exchange();
  // The letters still wrong weigh more.
  void Weigh();
  // The word would give away one of the other answers the search chose.
  bool Clashes(int index, std::size_t except, std::size_t alsoExcept) const;
  void Put(std::size_t place, int index);
  void Remove(std::size_t place);
  // Letters used too often or too seldom, each once, answers with no word
  // counted as none.
  int Wrong() const;

  // Refilling two answers at once.

  // Two answers' words exchanged at once for two whose letters are exactly
  // what the two and the rest leave: each word of the first that fits, and a
  // look-up of the rest among the words of the second's initial.
  bool Refill();
  bool RefillPair(std::size_t a, std::size_t b);
  // A fill found, every two answers take the best scored two words of just
  // their letters.
  void Polish();
  // The best scored words for two answers whose letters are just these: each
  // word of the first's initial that fits, and a look-up of the rest among
  // those of the second's; none gives away one of the other answers.
  std::pair<int, int> BestPair(std::size_t a, std::size_t b, const LetterCounts &letters);
  void Replace(std::size_t place, int index);

  const SearchSetup &setup_;
  std::mt19937_64 &generator_;
  const std::int64_t mostWork_;
  const ConstructControl &control_;
  std::int64_t work_ = 0;
  std::int64_t nextReport_ = WorkPerReport;
  long exchanges_ = 0;
  // The band's words, those of an initial together and shortest first, so
  // that an exchange reads them in order, not from all over the list.
  std::vector<Candidate> words_;
  std::array<std::vector<int>, 26> byInitial_;  // into words_
  std::vector<AnagramIndex> anagrams_;          // per initial, of its words
  std::vector<long> tabuUntil_;                 // per word, the exchange it may come back after

  std::vector<std::string> answers_;
  LetterCounts left_{};              // the letters the search's answers share
  std::vector<std::size_t> places_;  // the answers the search fills
  std::vector<int> chosen_;          // per place, the candidate there, or -1
  LetterCounts residual_{};          // left less the chosen words' letters
  std::array<std::int64_t, 26> weights_{};
  std::array<int, 26> mostCount_{};  // of a letter in one of the band's words
  std::array<std::array<std::int64_t, MaxWordLength + 1>, 26> changes_{};
  std::uint64_t stateKey_ = 0;
  std::unordered_set<std::uint64_t> tried_;  // states whose pairs were refilled in vain
};

}  // namespace maker
