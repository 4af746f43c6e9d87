// Ideas for an answer's clue from WordNet, for the author to choose from and
// make their own: the senses of each lemma the answer is a form of (itself,
// when it is one), for a word and a phrase alike.
//   ClueIdeasFor(lexicon, "EYELETS")   // eyelet: its senses, the answer a form of it
//   ClueIdeasFor(lexicon, "DEIFIED")   // deify: by WordNet's exception list
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maker/lexicon/lexicon.h"

namespace maker {

struct ClueIdeas {
  std::string lemma;          // as WordNet spells it: "eyelet", "hot-water bottle"
  bool inflected = false;     // the answer is a form of the lemma, not the lemma itself
  std::vector<Sense> senses;  // nouns first, each part of speech's commonest first
};

// The lemmas WordNet has senses for; a sense unfit for a family newspaper
// is no idea for a clue, and is left out. Empty for a word WordNet lacks.
std::vector<ClueIdeas> ClueIdeasFor(const Lexicon &lexicon, std::string_view answer);

// A sense as a clue to start from: its gloss, begun with a capital.
std::string ClueOfSense(const Sense &sense);

}  // namespace maker
