#include "maker/construct/familiar_words.h"

#include <algorithm>

namespace maker {
namespace {

// FNV-1a, a letter at a time.
constexpr std::uint64_t HashStart = 0xcbf29ce484222325ull;
std::uint64_t Hashed(std::uint64_t hash, char letter) {
  return (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3ull;
}
std::uint64_t HashOf(std::string_view letters) {
  std::uint64_t hash = HashStart;
  for (const char letter : letters) hash = Hashed(hash, letter);
  return hash;
}

// FNV's low bits depend on the low bits of the letters alone: the high ones
// are folded in before a slot is chosen.
std::size_t Folded(std::uint64_t hash) { return static_cast<std::size_t>(hash ^ (hash >> 32)); }

// Room for the default list's words and the starts of its familiar ones
// without growing.
constexpr std::size_t FirstSlots = std::size_t{1} << 19;

}  // namespace

FamiliarWords::FamiliarWords(const WordList &defaultList) : slots_(FirstSlots, 0) {
  for (const ListedWord &listed : defaultList.words) {
    const bool familiar = !listed.wordLengths.empty() || listed.score >= FamiliarScore;
    std::uint64_t hash = HashStart;
    for (std::size_t i = 0; i + 1 < listed.word.size(); ++i) {
      hash = Hashed(hash, listed.word[i]);
      if (familiar) Add(hash, FamiliarStart);
    }
    if (!listed.word.empty())
      Add(Hashed(hash, listed.word.back()), familiar ? FamiliarWord : RarerWord);
  }
}

void FamiliarWords::Add(std::uint64_t hash, std::uint64_t mark) {
  // Linear probing stays short below seven tenths full.
  if (10 * (used_ + 1) > 7 * slots_.size()) {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    used_ = 0;
    for (const std::uint64_t slot : old)
      if (slot != 0) Add(slot, slot & Marks);
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Folded(hash) & mask;; at = (at + 1) & mask) {
    std::uint64_t &slot = slots_[at];
    if (slot == 0) {
      slot = (hash & ~std::uint64_t{Marks}) | mark;
      ++used_;
      return;
    }
    if ((slot & ~std::uint64_t{Marks}) == (hash & ~std::uint64_t{Marks})) {
      slot |= mark;
      return;
    }
  }
}

std::uint64_t FamiliarWords::MarksOf(std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Folded(hash) & mask;; at = (at + 1) & mask) {
    const std::uint64_t slot = slots_[at];
    if (slot == 0) return 0;
    if ((slot & ~std::uint64_t{Marks}) == (hash & ~std::uint64_t{Marks})) return slot & Marks;
  }
}

// Short parts would make a word of almost any letters: ASTO is no AS TO.
bool FamiliarWords::RunTogether(std::string_view word) const {
  constexpr std::size_t ShortestPart = 3;
  // reach[i]: the first i letters are familiar words.
  std::vector<bool> reach(word.size() + 1, false);
  reach[0] = true;
  for (std::size_t start = 0; start + ShortestPart <= word.size(); ++start) {
    if (!reach[start]) continue;
    std::uint64_t hash = HashStart;
    for (std::size_t end = start; end < word.size();) {
      hash = Hashed(hash, word[end++]);
      const std::uint64_t marks = MarksOf(hash);
      if (end - start >= ShortestPart && (marks & FamiliarWord) != 0) reach[end] = true;
      if ((marks & FamiliarStart) == 0) break;
    }
  }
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
    return std::all_of(parts.begin(), parts.end(), [&](std::string_view part) {
      return (MarksOf(HashOf(part)) & FamiliarWord) != 0;
    });
  const std::uint64_t marks = MarksOf(HashOf(word));
  if ((marks & FamiliarWord) != 0) return true;
  if ((marks & RarerWord) != 0) return false;
  return RunTogether(word);
}

}  // namespace maker
