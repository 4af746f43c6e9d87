#include "maker/construct/familiar_words.h"

#include <algorithm>
#include <string>
#include <vector>

namespace maker {

FamiliarWords::FamiliarWords(const WordList &defaultList) {
  familiar_.reserve(defaultList.words.size());
  for (const ListedWord &listed : defaultList.words)
    familiar_.emplace(listed.word, !listed.wordLengths.empty() || listed.score >= FamiliarScore);
}

FamiliarWords::Listing FamiliarWords::Find(std::string_view word) const {
  const auto found = familiar_.find(word);
  if (found == familiar_.end()) return Listing::Unlisted;
  return found->second ? Listing::Familiar : Listing::Rarer;
}

// Short parts would make a word of almost any letters: ASTO is no AS TO.
bool FamiliarWords::RunTogether(std::string_view word) const {
  constexpr std::size_t ShortestPart = 3;
  // reach[i]: the first i letters are familiar words.
  std::vector<bool> reach(word.size() + 1, false);
  reach[0] = true;
  for (std::size_t end = ShortestPart; end <= word.size(); ++end)
    for (std::size_t start = 0; start + ShortestPart <= end && !reach[end]; ++start)
      reach[end] = reach[start] && Find(word.substr(start, end - start)) == Listing::Familiar;
  return reach[word.size()];
}

bool FamiliarWords::Knows(const ListedWord &listed) const {
  const std::string_view word = listed.word;
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  for (const int length : listed.wordLengths) {
    if (length <= 0 || at + static_cast<std::size_t>(length) > word.size()) break;
    parts.push_back(word.substr(at, static_cast<std::size_t>(length)));
    at += static_cast<std::size_t>(length);
  }
  // Lengths that do not part the word as written say nothing of it.
  if (parts.size() > 1 && at == word.size())
    return std::all_of(parts.begin(), parts.end(),
                       [&](std::string_view part) { return Find(part) == Listing::Familiar; });
  switch (Find(word)) {
    case Listing::Familiar:
      return true;
    case Listing::Rarer:
      return false;
    case Listing::Unlisted:
      break;
  }
  return RunTogether(word);
}

}  // namespace maker
