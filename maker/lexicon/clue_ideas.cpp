#include "maker/lexicon/clue_ideas.h"

#include <algorithm>

#include "maker/model/text_util.h"

namespace maker {
namespace {

// The clue's words, each its letters in lower case.
std::vector<std::string> WordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (IsLetter(c)) {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (c != '\'' && !word.empty()) {
      // "answer's" is one word, as a reader sees it.
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// The answer and its lemmas, by their letters: what a clue may not say.
std::vector<std::string> Forbidden(const Lexicon &lexicon, std::string_view answer) {
  std::vector<std::string> forbidden{LowerLetters(answer)};
  for (const std::string &lemma : lexicon.Lemmas(answer)) {
    const std::string letters = LowerLetters(lemma);
    if (std::find(forbidden.begin(), forbidden.end(), letters) == forbidden.end())
      forbidden.push_back(letters);
  }
  return forbidden;
}

bool Contains(const std::vector<std::string> &texts, const std::string &text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

// A sense a family newspaper would not print makes no clue for one.
std::vector<Sense> ClueIdeas(const Lexicon &lexicon, std::string_view answer) {
  std::vector<Sense> ideas;
  for (const std::string &lemma : lexicon.Lemmas(answer))
    for (Sense &sense : lexicon.Senses(lemma))
      if (!sense.familyUnfit) ideas.push_back(std::move(sense));
  return ideas;
}

bool GivesAnswerAway(const Lexicon &lexicon, std::string_view clue, std::string_view answer) {
  if (LowerLetters(answer).empty()) return false;
  const std::vector<std::string> forbidden = Forbidden(lexicon, answer);
  std::size_t longest = 0;
  for (const std::string &letters : forbidden) longest = std::max(longest, letters.size());
  const std::vector<std::string> words = WordsOf(clue);
  for (std::size_t first = 0; first < words.size(); ++first) {
    std::string run;
    for (std::size_t last = first; last < words.size(); ++last) {
      run += words[last];
      if (Contains(forbidden, run)) return true;
      if (run.size() >= longest) break;
    }
    for (const std::string &lemma : lexicon.Lemmas(words[first]))
      if (Contains(forbidden, LowerLetters(lemma))) return true;
  }
  return false;
}

std::string ClueIdeasText(const Lexicon &lexicon, std::string_view answer) {
  const std::string name = ToUpper(Trim(answer));
  const std::vector<Sense> ideas = ClueIdeas(lexicon, answer);
  if (ideas.empty()) return name + ": WordNet has no sense of it\n";
  std::string text = name + "\n";
  for (const Sense &sense : ideas) {
    text += "  " + sense.lemma + ", " + PartOfSpeechName(sense.pos) + ": " + sense.gloss + "\n";
    if (sense.synonyms.empty()) continue;
    text += "    synonyms:";
    for (std::size_t i = 0; i < sense.synonyms.size(); ++i)
      text += (i == 0 ? " " : ", ") + sense.synonyms[i];
    text += "\n";
  }
  return text;
}

}  // namespace maker
