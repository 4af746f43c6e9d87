// Finding answers for a quotation: every letter used once, the initials
// spelling the author-title, the words from a list.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "maker/construct/word_list.h"
#include "maker/model/letter_counts.h"

namespace maker {

struct ConstructOptions {
  int minScore = 0;
  int minLength = 4;
  std::uint64_t seed = 0;
  std::vector<std::string> use;    // upper-case letters; each must be an answer
  std::vector<std::string> avoid;  // upper-case letters; none may be
};

struct ConstructRequest {
  LetterCounts quotation{};
  std::string initials;              // one upper-case letter per answer
  std::vector<std::string> answers;  // per initial, the answer already written, or empty
  ConstructOptions options;
};

struct ConstructResult {
  std::vector<std::string> answers;  // every one, on success
  std::string refusal;               // why there is no fill, in the constructor's terms
  bool cancelled = false;            // stopped by the caller's cancel flag: neither fill nor proof
};

// How far a long search has come, for a front end to show.
struct ConstructProgress {
  std::int64_t work = 0;       // candidate words weighed so far
  std::int64_t workLimit = 0;  // where the search gives up unsettled
  int answers = 0;             // answers the search has to find
  int mostPlaced = 0;          // the most of them placed together so far
};

// A front end's hold on a search: the search calls `progress` every so much
// work, and stops, with nothing found, once `cancel` is set (from another
// thread or a signal handler).
struct ConstructControl {
  std::function<void(const ConstructProgress &)> progress;
  const std::atomic<bool> *cancel = nullptr;
};

// The same request and list give the same fill, on every system: the search
// draws from a seeded generator only and stops after a fixed amount of work,
// never after a time. Where no fill exists, the search says so and names
// what cannot be met.
ConstructResult Construct(const WordList &list, const ConstructRequest &request,
                          const ConstructControl &control = {});

// A word that is another plus S, ES, ED or ING, as English spells these
// endings (BAKED, TRIES, STOPPING too): the two would give each other away.
bool IsInflectionOf(const std::string &longer, const std::string &shorter);
// The same word, or one an inflection of the other: two answers that would
// give each other away.
bool GiveAway(const std::string &a, const std::string &b);

}  // namespace maker
