// How well readers know a word of any list, told by the list the maker
// ships, whose scores say SCOWL's size classes (scripts/make-word-list.sh):
// a word it has at size 50 or under is familiar, and so is each of its
// phrases, made of such words; a word it has only at a larger size is
// rarer. A word it lacks is familiar when it is familiar words of three
// letters or more run together, as other lists write phrases without their
// breaks (HOTWATERBOTTLE); a phrase written with its breaks, when each of its
// words is familiar.
#pragma once

#include <string_view>
#include <unordered_map>

#include "maker/construct/word_list.h"

namespace maker {

// The default list's words of this score or more are of SCOWL's size 50 or
// under, the words most readers know.
constexpr int FamiliarScore = 50;

class FamiliarWords {
 public:
  // Points into the list's words, which must outlive it: made once where the
  // list is unpacked, as a request reads it many times.
  explicit FamiliarWords(const WordList &defaultList);
  bool Knows(const ListedWord &listed) const;

 private:
  // Listed and familiar, or listed and rarer, or not listed.
  enum class Listing { Familiar, Rarer, Unlisted };
  Listing Find(std::string_view word) const;
  bool RunTogether(std::string_view word) const;

  std::unordered_map<std::string_view, bool> familiar_;  // each word of the list
};

// The list compiled in, read on first use. Not in the studio's WebAssembly
// module, which is given the list's text.
const FamiliarWords &DefaultFamiliarWords();

}  // namespace maker
