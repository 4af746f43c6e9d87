#include "maker/model/letter_counts.h"

#include <algorithm>

#include "maker/model/text_util.h"

namespace maker {

std::string LetterSpelling(std::string_view text) {
  std::string letters;
  if (IsAscii(text)) {
    for (const char c : text)
      if (IsLetter(c)) letters += ToUpper(c);
    return letters;
  }
  // A text that is not UTF-8 is Windows-1252, as a puzzle text would be.
  auto characters = DecodeUtf8(text);
  if (!characters) characters = DecodeUtf8(Windows1252ToUtf8(text));
  for (const char32_t c : characters.value_or(U"")) letters += BaseLetters(c);
  return letters;
}

LetterCounts CountLetters(std::string_view text) {
  LetterCounts counts{};
  for (const char c : LetterSpelling(text)) ++counts[c - 'A'];
  return counts;
}

LetterCounts Excess(const LetterCounts &have, const LetterCounts &need) {
  LetterCounts excess{};
  for (std::size_t c = 0; c < excess.size(); ++c) excess[c] = std::max(0, have[c] - need[c]);
  return excess;
}

int Total(const LetterCounts &counts) {
  int total = 0;
  for (const int count : counts) total += count;
  return total;
}

std::string ListCounts(const LetterCounts &counts) {
  std::string list;
  for (std::size_t c = 0; c < counts.size(); ++c) {
    if (counts[c] <= 0) continue;
    if (!list.empty()) list += ", ";
    list += static_cast<char>('A' + c);
    list += ' ' + std::to_string(counts[c]);
  }
  return list;
}

}  // namespace maker
