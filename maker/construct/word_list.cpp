#include "maker/construct/word_list.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "maker/model/text_util.h"

namespace maker {

namespace {

// The letters of an entry, or nothing when it holds what no answer can.
bool EntryLetters(std::string_view entry, std::string &letters) {
  letters.clear();
  for (const char c : entry) {
    if (IsLetter(c)) {
      letters += ToUpper(c);
    } else if ((c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return !letters.empty();
}

class Collector {
 public:
  explicit Collector(std::size_t expected) {
    list_.words.reserve(expected);
    index_.reserve(expected);
  }
  void Add(const std::string &word, int score) {
    const auto [at, added] = index_.emplace(word, list_.words.size());
    if (added)
      list_.words.push_back({word, score});
    else
      list_.words[at->second].score = std::max(list_.words[at->second].score, score);
  }
  void Skip(int line) {
    if (list_.skippedLines++ == 0) list_.firstSkippedLine = line;
  }
  WordList Take() { return std::move(list_); }

 private:
  WordList list_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace

WordList ReadWordList(const std::string &text) {
  Collector collector(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::string letters;
  int number = 0;
  for (const std::string_view whole : Lines(text)) {
    const std::string line = Trim(whole);
    ++number;
    if (line.empty()) continue;
    // "word;score", or a word alone
    std::string_view entry = line;
    int score = PlainListScore;
    const auto semicolon = entry.rfind(';');
    if (semicolon != std::string_view::npos) {
      const std::string scoreText = Trim(entry.substr(semicolon + 1));
      const auto read = ReadNumber(scoreText);
      if (!read || *read > 100) {
        collector.Skip(number);
        continue;
      }
      score = *read;
      entry = entry.substr(0, semicolon);
    }
    if (EntryLetters(entry, letters))
      collector.Add(letters, score);
    else
      collector.Skip(number);
  }
  return collector.Take();
}

WordList ReadPackedWordList(std::string_view packed) {
  // Every word begins with its count of shared letters, the one upper-case letter.
  const std::size_t words = static_cast<std::size_t>(
      std::count_if(packed.begin(), packed.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  Collector collector(words);
  std::string word;
  int score = 0;
  for (std::size_t i = 0; i < packed.size();) {
    const char c = packed[i];
    if (c == '#' && i + 2 < packed.size()) {
      score = (packed[i + 1] - '0') * 10 + (packed[i + 2] - '0');
      i += 3;
      continue;
    }
    ++i;
    const std::size_t shared = static_cast<std::size_t>(c - 'A');
    if (c < 'A' || c > 'Z' || shared > word.size()) continue;
    word.resize(shared);
    for (; i < packed.size() && packed[i] >= 'a' && packed[i] <= 'z'; ++i)
      word += static_cast<char>(packed[i] - 'a' + 'A');
    if (!word.empty()) collector.Add(word, score);
  }
  return collector.Take();
}

}  // namespace maker
