// How well readers know a word of any list, told by the list the maker
// ships, whose scores say SCOWL's size classes (scripts/make-word-list.sh):
// a word it has at size 50 or under is familiar, and so is each of its
// phrases, made of such words; a word it has only at a larger size is
// rarer. A word it lacks is familiar when it is familiar words of three
// letters or more run together, as other lists write phrases without their
// breaks (HOTWATERBOTTLE); a phrase written with its breaks, when each of its
// words is familiar.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "maker/construct/word_list.h"

namespace maker {

// The default list's words of this score or more are of SCOWL's size 50 or
// under, the words most readers know.
constexpr int FamiliarScore = 50;

class FamiliarWords {
 public:
  // Made once where the list is unpacked, as every request asks it about
  // tens of thousands of words.
  explicit FamiliarWords(const WordList &defaultList);
  bool Knows(const ListedWord &listed) const;

 private:
  // What a run of letters is, as the low bits of its slot.
  enum Mark : std::uint64_t { FamiliarWord = 1, RarerWord = 2, FamiliarStart = 4, Marks = 7 };
  void Add(std::uint64_t hash, std::uint64_t mark);
  std::uint64_t MarksOf(std::uint64_t hash) const;
  bool RunTogether(std::string_view word) const;

  // By a 64-bit hash of the letters, so that the words a word may be made
  // of are looked up as the hash grows letter by letter, never copied. Two
  // runs of letters of one hash would be told alike; among the few hundred
  // thousand here that is as good as never, and the same on every system.
  // Open addressing in one array, as a request asks about tens of thousands
  // of words: a node-based map's scattered look-ups took as long again as
  // the rest of the words' preparing.
  std::vector<std::uint64_t> slots_;  // the hash above the marks' bits, and the marks; 0 free
  std::size_t used_ = 0;
};

// The list compiled in, read on first use. Not in the studio's WebAssembly
// module, which is given the list's text.
const FamiliarWords &DefaultFamiliarWords();

}  // namespace maker
