// Two look-up tables by open addressing on keys that are already well mixed
// (LetterKey): the states the complete search proved hopeless, and the words
// by their letters, which both searches use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "maker/construct/construct_candidates.h"

namespace maker {

// A set of 64-bit keys of bounded size: once three quarters full it takes no
// more, so a long search forgets nothing it proved but learns less.
class FailedStates {
 public:
  FailedStates();
  bool Has(std::uint64_t key) const;
  void Add(std::uint64_t key);

 private:
  std::vector<std::uint64_t> slots_;  // 0 is empty; keys have their low bit set
  std::size_t count_ = 0;
};

// The candidates whose letters have one LetterKey: a word of exactly the
// letters left, found in one or two memory reads.
class AnagramIndex {
 public:
  explicit AnagramIndex(const std::vector<Candidate> &candidates);
  // Of these candidates only: a small table stays in the cache.
  AnagramIndex(const std::vector<Candidate> &candidates, const std::vector<int> &among);

  struct Words {
    const int *first = nullptr, *last = nullptr;
    const int *begin() const { return first; }
    const int *end() const { return last; }
  };
  Words Find(std::uint64_t key) const;

 private:
  struct Run {
    std::uint64_t key;
    int first, last;  // into words_
  };
  std::vector<int> words_;  // candidate indices, anagrams together
  std::vector<Run> runs_;
  std::vector<std::uint32_t> slots_;  // index into runs_ plus one; 0 is empty
  std::size_t mask_ = 0;
};

}  // namespace maker
