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

}  // namespace

StemIds StemTable::Of(const std::string &written) {
  StemIds ids{};
  std::size_t count = 0;
  auto add = [&](const std::string &word) {
    for (const std::string &lemma : LemmasOf(lexicon_, word)) {
      if (count == ids.size()) return;
      const auto [at, added] = ids_.emplace(lemma, static_cast<std::uint32_t>(ids_.size() + 1));
      if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count), at->second) ==
          ids.begin() + static_cast<std::ptrdiff_t>(count))
        ids[count++] = at->second;
    }
  };
  add(written);
  if (written.find(' ') == std::string::npos) return ids;
  std::size_t start = 0;
  while (start < written.size()) {
    const std::size_t end = std::min(written.find(' ', start), written.size());
    const std::string word = written.substr(start, end - start);
    if (!word.empty() && !IsFunctionWord(word)) add(word);
    start = end + 1;
  }
  return ids;
}

bool StemTable::FamilyUnfit(const std::string &word) const {
  return lexicon_ != nullptr && lexicon_->FamilyUnfit(word);
}

std::vector<SharedStem> AnswersSharingStems(const std::vector<std::string> &answers,
                                            const Lexicon *lexicon) {
  std::vector<std::vector<std::string>> lemmas;
  for (const std::string &answer : answers)
    lemmas.push_back(answer.empty() ? std::vector<std::string>{} : LemmasOf(lexicon, answer));
  std::vector<SharedStem> shared;
  for (std::size_t i = 0; i < answers.size(); ++i)
    for (std::size_t j = i + 1; j < answers.size(); ++j)
      for (const std::string &lemma : lemmas[i])
        if (std::find(lemmas[j].begin(), lemmas[j].end(), lemma) != lemmas[j].end()) {
          shared.push_back({i, j, lemma});
          break;
        }
  return shared;
}

}  // namespace maker
