/*
 * Turns words into lemmas, from the lexicon or else by regular endings, and uses them to tell
 * which answers give each other away. StemTable numbers each new lemma and keeps the numbers
 * between calls, so results compare only when they come from the same table. The two functions at
 * the end compare the lemma strings themselves and report indices into the lists they were given.
 */
#include "maker/construct/answer_stems.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace maker {
namespace {

std::vector<std::string> LemmasOf(const Lexicon *lexicon, const std::string &word) {
  return lexicon != nullptr ? lexicon->Lemmas(word) : RegularStems(word);
}

// The small words of a phrase say nothing of it on their own.
bool IsFunctionWord(std::string_view word) {
  static constexpr std::string_view Words[] = {"A",   "AN",  "AND", "AS", "AT",  "BY",
                                               "FOR", "IN",  "IS",  "IT", "OF",  "ON",
                                               "OR",  "THE", "TO",  "UP", "WITH"};
  return std::find(std::begin(Words), std::end(Words), word) != std::end(Words);
}

// The last words of a compound: NOTEWORTHY ends in WORTHY after NOTE, both
// lemmas. The last word has five letters or more and the first three, so
// that CARPET or OTHERWISE are no compounds of PET or WISE.
std::vector<std::string> CompoundHeads(const Lexicon &lexicon, const std::string &word,
                                       const std::vector<std::string> &lemmas) {
  constexpr std::size_t ShortestFirst = 3, ShortestLast = 5;
  std::vector<std::string> heads;
  if (word.size() < ShortestFirst + ShortestLast) return heads;
  for (const std::string &lemma : lemmas) {
    if (lemma.find_first_of(" -") != std::string::npos) continue;
    // The earliest split wins, so the longest last word is kept: NOTEWORTHY is tried as NOT and
    // EWORTHY, then as NOTE and WORTHY. Adding to the index rather than subtracting from the size
    // keeps a lemma shorter than five letters from wrapping round.
    for (std::size_t at = ShortestFirst; at + ShortestLast <= lemma.size(); ++at) {
      const std::string last = lemma.substr(at);
      if (lexicon.IsLemma(last) && lexicon.IsLemma(lemma.substr(0, at))) {
        heads.push_back(last);
        break;
      }
    }
  }
  return heads;
}

}  // namespace

StemTable::Weighed StemTable::Weigh(const std::string &written) {
  Weighed weighed;
  StemIds &ids = weighed.ids;
  std::size_t count = 0;
  auto add = [&](const std::vector<std::string> &lemmas) {
    for (const std::string &lemma : lemmas) {
      if (count == ids.size()) return;
      // A lemma already known keeps its number, as emplace then changes nothing. New ones count
      // from 1, which leaves 0 free to mark the end.
      const auto [at, added] = ids_.emplace(lemma, static_cast<std::uint32_t>(ids_.size() + 1));
      if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count), at->second) ==
          ids.begin() + static_cast<std::ptrdiff_t>(count))
        ids[count++] = at->second;
    }
  };
  const std::vector<std::string> lemmas = LemmasOf(lexicon_, written);
  // The word's own lemmas go in first, so those of its parts take only the places left of the
  // four.
  add(lemmas);
  weighed.familyUnfit = lexicon_ != nullptr && lexicon_->FamilyUnfitOf(lemmas);
  if (written.find(' ') == std::string::npos) {
    if (lexicon_ != nullptr)
      for (const std::string &head : CompoundHeads(*lexicon_, written, lemmas))
        add(LemmasOf(lexicon_, head));
    return weighed;
  }
  std::size_t start = 0;
  while (start < written.size()) {
    // After the last word find gives npos, cut here to the size, so the next start lies past the
    // end: OFF THE SHELF ends its words at 3, 7 and 13, and start becomes 14.
    const std::size_t end = std::min(written.find(' ', start), written.size());
    const std::string word = written.substr(start, end - start);
    if (!word.empty() && !IsFunctionWord(word)) add(LemmasOf(lexicon_, word));
    start = end + 1;
  }
  return weighed;
}

std::vector<SharedStem> AnswersOfQuotationWords(const std::vector<std::string> &answers,
                                                const std::vector<std::string> &quotationWords,
                                                const Lexicon *lexicon) {
  std::vector<std::vector<std::string>> wordLemmas;
  for (const std::string &word : quotationWords) wordLemmas.push_back(LemmasOf(lexicon, word));
  std::vector<SharedStem> found;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (answers[i].empty()) continue;
    const std::vector<std::string> lemmas = LemmasOf(lexicon, answers[i]);
    for (std::size_t w = 0; w < wordLemmas.size(); ++w) {
      // Yields the first of the answer's lemmas that the word shares; the break below then keeps
      // it to one entry per answer.
      const auto shared = std::find_first_of(lemmas.begin(), lemmas.end(), wordLemmas[w].begin(),
                                             wordLemmas[w].end());
      if (shared == lemmas.end()) continue;
      found.push_back({i, w, *shared});
      break;
    }
  }
  return found;
}

std::vector<SharedStem> AnswersSharingStems(const std::vector<std::string> &answers,
                                            const Lexicon *lexicon) {
  std::vector<std::vector<std::string>> lemmas;
  // An empty answer still gets an empty list, so that indices match those of the answers.
  for (const std::string &answer : answers)
    lemmas.push_back(answer.empty() ? std::vector<std::string>{} : LemmasOf(lexicon, answer));
  std::vector<SharedStem> shared;
  for (std::size_t i = 0; i < answers.size(); ++i)
    for (std::size_t j = i + 1; j < answers.size(); ++j)
      for (const std::string &lemma : lemmas[i])
        if (std::find(lemmas[j].begin(), lemmas[j].end(), lemma) != lemmas[j].end()) {
          shared.push_back({i, j, lemma});
          // One shared lemma is enough for a pair, but three answers of one lemma still give three
          // pairs.
          break;
        }
  return shared;
}

}  // namespace maker
