#include "maker/model/answer_words.h"

#include <numeric>

#include "maker/model/text_util.h"

namespace maker {

WrittenAnswer ReadWrittenAnswer(std::string_view text) {
  const std::string upper = ToUpper(Trim(text));
  WrittenAnswer answer{upper, {}};
  if (upper.find(' ') == std::string::npos) return answer;
  std::string letters;
  std::vector<int> lengths;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = upper.find(' ', start);
    const std::string_view word = std::string_view(upper).substr(start, space - start);
    if (word.empty() || !AllLetters(word)) return answer;
    letters += word;
    lengths.push_back(static_cast<int>(word.size()));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  return {letters, lengths};
}

std::string Enumeration(const std::vector<int> &wordLengths) {
  std::string text = "(";
  for (std::size_t i = 0; i < wordLengths.size(); ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(wordLengths[i]);
  return text + ")";
}

std::vector<int> WordLengthsOfClue(std::string_view clue, std::size_t letters) {
  const std::string trimmed = Trim(clue);
  if (trimmed.size() < 2 || trimmed.back() != ')') return {};
  const std::size_t open = trimmed.rfind('(');
  if (open == std::string::npos) return {};
  std::vector<int> lengths;
  std::string number;
  const std::string inside = trimmed.substr(open + 1, trimmed.size() - open - 2) + ",";
  for (const char c : inside) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == ',' || c == ' ') {
      if (number.empty()) continue;
      const auto value = ReadNumber(number);
      if (!value || *value == 0) return {};
      lengths.push_back(*value);
      number.clear();
    } else {
      return {};
    }
  }
  if (lengths.size() < 2) return {};
  const long total = std::accumulate(lengths.begin(), lengths.end(), 0L);
  if (total != static_cast<long>(letters)) return {};
  return lengths;
}

std::string ClueWithEnumeration(const std::string &clue, const std::vector<int> &wordLengths) {
  if (wordLengths.size() < 2 || Trim(clue).empty()) return clue;
  const long letters = std::accumulate(wordLengths.begin(), wordLengths.end(), 0L);
  if (WordLengthsOfClue(clue, static_cast<std::size_t>(letters)) == wordLengths) return clue;
  return clue + " " + Enumeration(wordLengths);
}

std::string SpacedAnswer(const std::string &letters, const std::string &clue) {
  const std::vector<int> lengths = WordLengthsOfClue(clue, letters.size());
  if (lengths.empty()) return letters;
  std::string spaced;
  std::size_t at = 0;
  for (const int length : lengths) {
    if (!spaced.empty()) spaced += ' ';
    spaced += letters.substr(at, static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  return spaced;
}

}  // namespace maker
