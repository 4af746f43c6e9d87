// Finding answers for a quotation: every letter used once, the initials
// spelling the author-title, the words from a list.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "maker/construct/familiar_words.h"
#include "maker/construct/word_list.h"
#include "maker/lexicon/lexicon.h"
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
  // WordNet, for the lemmas no two answers may share and the words a family
  // newspaper leaves out; without it, answers are told apart by the regular
  // English endings alone.
  const Lexicon *lexicon = nullptr;
  // The quotation's words (upper case): an answer of one of their lemmas
  // would give part of the quotation away, so it comes last.
  std::vector<std::string> quotationWords{};
  // Which words readers know, for a list whose scores do not say: without
  // it, such a list's scores alone order its words.
  const FamiliarWords *familiar = nullptr;
};

// What an author may change for a fill to be found; each front end names
// them in its own terms (the command line's options, the studio's fields).
enum Remedy : unsigned {
  AnotherSeed = 1u << 0,
  LongerList = 1u << 1,
  LowerMinLength = 1u << 2,
  LowerMinScore = 1u << 3,
  FewerUseWords = 1u << 4,
  ShorterAnswersWritten = 1u << 5,
  // More initials, so that the quotation's letters make more, shorter
  // answers: offered where the answers would be long, as their words are few.
  LongerAuthorTitle = 1u << 6,
};

// Why there is no fill, in words that name no front end's option or field.
struct ConstructRefusal {
  ConstructRefusal(std::string why = {}, unsigned remedy = 0, std::string word = {})
      : reason(std::move(why)), remedies(remedy), useWord(std::move(word)) {}
  std::string reason;     // empty when there is a fill
  unsigned remedies = 0;  // Remedy flags, only those the options leave room for
  std::string useWord;    // the word asked for that the reason is about, if one is
};

struct ConstructResult {
  std::vector<std::string> answers;  // every one, on success, its letters only
  ConstructRefusal refusal;
  bool cancelled = false;  // stopped by the caller's cancel flag: neither fill nor proof
  std::vector<std::string> written{};  // the answers as a puzzle text writes them: HOT WATER BOTTLE
  bool Refused() const { return !refusal.reason.empty(); }
};

// A front end's names for the remedies, each as it follows "try": "a lower
// --min-length" on the command line. `useWord` puts the word a reason is
// about before it: "--use %s", where %s stands for the word.
struct RemedyTerms {
  std::string anotherSeed, longerList, lowerMinLength, lowerMinScore, fewerUseWords,
      shorterAnswersWritten, longerAuthorTitle, useWord;
};

// The refusal as one sentence: "--use BEGH: no answer beginning with B is
// left for it; try fewer --use words".
std::string PhraseRefusal(const ConstructRefusal &refusal, const RemedyTerms &terms);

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
// endings (BAKED, TRIES, STOPPING too): the two would give each other away,
// as would two words of one lemma (answer_stems.h).
bool IsInflectionOf(const std::string &longer, const std::string &shorter);

}  // namespace maker
