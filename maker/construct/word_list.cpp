#include "maker/construct/word_list.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "maker/lexicon/lexicon.h"
#include "maker/model/text_util.h"

namespace maker {

namespace {

// The letters of an entry and the lengths of its words, or nothing when it
// holds what no answer can: a digit, or a letter A to Z cannot spell, which
// would leave a word without it.
bool EntryLetters(std::string_view entry, std::string &letters, std::vector<int> &lengths) {
  letters.clear();
  lengths.clear();
  if (IsAscii(entry)) {
    for (const char c : entry) {
      if (IsLetter(c))
        letters += ToUpper(c);
      else if (c >= '0' && c <= '9')
        return false;
    }
  } else {
    const auto characters = DecodeUtf8(entry);
    if (!characters) return false;
    for (const char32_t c : *characters) {
      const std::string_view base = BaseLetters(c);
      if ((c >= '0' && c <= '9') || (base.empty() && IsOtherLetter(c))) return false;
      letters += base;
    }
  }
  // Only a phrase is parted; most entries are one word.
  if (entry.find_first_of(" -") != std::string_view::npos) lengths = WordLengths(entry);
  if (lengths.size() < 2) lengths.clear();
  return !letters.empty();
}

class Collector {
 public:
  explicit Collector(std::size_t expected) {
    list_.words.reserve(expected);
    index_.reserve(expected);
  }
  // A word listed twice keeps its best score, and the words it was parted
  // into where that score was given.
  void Add(const std::string &word, int score, const std::vector<int> &lengths = {}) {
    const auto [at, added] = index_.emplace(word, list_.words.size());
    if (added) {
      list_.words.push_back({word, score, lengths});
      return;
    }
    ListedWord &listed = list_.words[at->second];
    if (score > listed.score) listed.wordLengths = lengths;
    listed.score = std::max(listed.score, score);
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
  std::vector<int> lengths;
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
    if (EntryLetters(entry, letters, lengths))
      collector.Add(letters, score, lengths);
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
  std::string word;  // as packed, hyphens and all
  std::string letters;
  std::vector<int> lengths;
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
    for (; i < packed.size() && ((packed[i] >= 'a' && packed[i] <= 'z') || packed[i] == '-'); ++i)
      word += packed[i];
    if (word.find('-') == std::string::npos) {
      letters = ToUpper(word);
      if (!letters.empty()) collector.Add(letters, score);
    } else if (EntryLetters(word, letters, lengths)) {
      collector.Add(letters, score, lengths);
    }
  }
  WordList list = collector.Take();
  list.scoresSayFamiliarity = true;
  return list;
}

std::string WrittenWord(const ListedWord &listed) {
  std::string written;
  std::size_t at = 0;
  for (const int length : listed.wordLengths) {
    if (!written.empty()) written += ' ';
    written += listed.word.substr(at, static_cast<std::size_t>(length));
    at += static_cast<std::size_t>(length);
  }
  return written.empty() || at != listed.word.size() ? listed.word : written;
}

}  // namespace maker
