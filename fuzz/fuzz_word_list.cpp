// Any bytes as a word list an author uploads to the studio or gives to
// construct with --words: every word kept is of the letters A to Z, once,
// scored 0 to 100, and every line is either read or counted as skipped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "maker/construct/word_list.h"
#include "maker/model/text_util.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  const maker::WordList list = maker::ReadWordList(bytes);
  std::set<std::string> seen;
  for (const maker::ListedWord &word : list.words) {
    Require(!word.word.empty() && maker::AllLetters(word.word) &&
            maker::ToUpper(word.word) == word.word);
    Require(word.score >= 0 && word.score <= 100);
    Require(seen.insert(word.word).second);
    // A phrase's words hold its letters, however its accents were written.
    std::size_t parted = 0;
    for (const int length : word.wordLengths) parted += static_cast<std::size_t>(length);
    Require(word.wordLengths.empty() || parted == word.word.size());
  }
  Require(list.skippedLines >= 0 && (list.skippedLines == 0) == (list.firstSkippedLine == 0));
  Require(list.words.size() + static_cast<std::size_t>(list.skippedLines) <= bytes.size());
  return 0;
}
