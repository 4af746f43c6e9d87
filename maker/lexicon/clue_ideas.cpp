#include "maker/lexicon/clue_ideas.h"

#include "maker/model/text_util.h"

namespace maker {

std::vector<ClueIdeas> ClueIdeasFor(const Lexicon &lexicon, std::string_view answer) {
  std::vector<ClueIdeas> ideas;
  const std::string letters = LowerLetters(answer);
  for (const std::string &lemma : lexicon.Lemmas(answer)) {
    ClueIdeas idea{lemma, LowerLetters(lemma) != letters, {}};
    for (Sense &sense : lexicon.Senses(lemma))
      if (!sense.familyUnfit) idea.senses.push_back(std::move(sense));
    if (!idea.senses.empty()) ideas.push_back(std::move(idea));
  }
  return ideas;
}

std::string ClueOfSense(const Sense &sense) {
  std::string clue = sense.gloss;
  if (!clue.empty()) clue[0] = ToUpper(clue[0]);
  return clue;
}

}  // namespace maker
