// Filling the draft's rows with `construct`: the search for the rows the
// author left empty, another fill for the ones a search filled, and the
// answers found taken into the draft with each clue kept with its answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maker/construct/construct.h"
#include "studio/draft.h"

namespace studio {

// The search for the rows without an answer. With WordNet, as the command
// line searches, no two answers share a lemma and a word a family newspaper
// strikes is none; without it, the regular English endings tell answers apart.
// With the familiar words, an author's own list comes familiar words first.
maker::ConstructResult FindAnswers(const Draft &draft, const maker::WordList &list,
                                   const maker::ConstructOptions &options,
                                   const maker::ConstructControl &control = {},
                                   const maker::Lexicon *lexicon = nullptr,
                                   const maker::FamiliarWords *familiar = nullptr);

// A fill of the rows a search filled, other than theirs, and of the rows
// without an answer; the author's own answers stay. Seeds after the options'
// one are tried until a fill differs; the seed of the fill found comes
// back with it, so that the next press goes on from there.
struct AnotherFillResult {
  maker::ConstructResult result;
  std::uint64_t seed = 0;
};
AnotherFillResult AnotherFill(const Draft &draft, const maker::WordList &list,
                              const maker::ConstructOptions &options,
                              const maker::ConstructControl &control = {},
                              const maker::Lexicon *lexicon = nullptr,
                              const maker::FamiliarWords *familiar = nullptr);

// The answers a search found taken into the draft: the rows without an
// answer take theirs, and with `another` so do the rows a search filled. A
// clue goes with the answer it was written for: one whose answer leaves is
// set aside, and comes back if its answer does. The author's answers and the
// clues of rows that keep their answers stay as they are.
Draft TakeFill(Draft draft, const std::vector<std::string> &answers, bool another);

// Why no answers were found, with what to change named by the fields of the
// Find answers section.
std::string RefusalText(const maker::ConstructRefusal &refusal);

}  // namespace studio
