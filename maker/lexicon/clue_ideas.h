// Help with writing clues: what WordNet says an answer means, and whether a
// clue gives its answer away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "maker/lexicon/lexicon.h"

namespace maker {

// The senses of the answer's lemmas, the answer itself first when it is one
// (EYELETS gives eyelet's, DEIFIED deify's, HOT WATER BOTTLE its own), in
// the lexicon's order: nouns first, each part of speech's commonest first.
// The answer may be written in any case, a phrase's words run together or
// parted by spaces or hyphens.
std::vector<Sense> ClueIdeas(const Lexicon &lexicon, std::string_view answer);

// Whether the clue names its answer: the answer or one of its lemmas as a
// word of the clue, or as words of it in a row for a phrase ("a hot water
// bottle"), or a word of the clue whose lemma is the answer's ("uncoiled"
// for UNCOILS). Letters only count, in any case.
bool GivesAnswerAway(const Lexicon &lexicon, std::string_view clue, std::string_view answer);

// The ideas as the command line lists them: the answer, then per sense its
// lemma, part of speech, gloss and synonyms, one a line; a line saying so
// when WordNet has none.
std::string ClueIdeasText(const Lexicon &lexicon, std::string_view answer);

}  // namespace maker
