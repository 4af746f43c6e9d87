#include "maker/lexicon/lexicon.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "maker/model/letter_counts.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

constexpr char PosLetters[] = "nvar";
constexpr PartOfSpeech PosOrder[] = {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                     PartOfSpeech::Adjective, PartOfSpeech::Adverb};

int PosIndex(char letter) {
  for (int i = 0; i < 4; ++i)
    if (PosLetters[i] == letter) return i;
  return -1;
}

[[noreturn]] void Malformed(const std::string &what) {
  throw std::runtime_error("the lexicon is malformed: " + what);
}

// Reads the text line by line, without copying it.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  std::string_view Next() {
    if (at_ >= text_.size()) Malformed("it ends early");
    const std::size_t end = text_.find('\n', at_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    const std::string_view line = text_.substr(at_, stop - at_);
    at_ = stop + 1;
    return line;
  }
  // "synsets 73498": the count after the name.
  int Count(std::string_view name) {
    const std::string_view line = Next();
    if (line.substr(0, name.size()) != name || line.size() < name.size() + 2 ||
        line[name.size()] != ' ')
      Malformed("no " + std::string(name) + " section");
    int count = 0;
    for (const char c : line.substr(name.size() + 1)) {
      if (c < '0' || c > '9' || count > 10000000) Malformed("a count is no number");
      count = count * 10 + (c - '0');
    }
    return count;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

int ReadInt(std::string_view digits) {
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9' || value > 1000000)
      Malformed("\"" + std::string(digits) + "\" is no number");
    value = value * 10 + (c - '0');
  }
  return value;
}

template <typename Visit>
void Split(std::string_view text, char separator, Visit visit) {
  while (!text.empty()) {
    const std::size_t at = text.find(separator);
    visit(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// WordNet's rules of detachment, per part of speech: an ending and what
// takes its place.
struct Detachment {
  std::string_view ending, replacement;
};
constexpr Detachment NounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                    {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr Detachment VerbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                    {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment AdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

void AddOnce(std::vector<std::string> &list, std::string item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

}  // namespace

const char *PartOfSpeechName(PartOfSpeech pos) {
  switch (pos) {
    case PartOfSpeech::Noun:
      return "noun";
    case PartOfSpeech::Verb:
      return "verb";
    case PartOfSpeech::Adjective:
      return "adjective";
    case PartOfSpeech::Adverb:
      return "adverb";
  }
  return "";
}

std::string LowerLetters(std::string_view text) {
  std::string letters;
  for (const char c : text)
    if (IsLetter(c)) letters += ToLower(c);
  return letters;
}

std::vector<int> WordLengths(std::string_view phrase) {
  std::vector<int> lengths;
  while (!phrase.empty()) {
    const std::size_t end = std::min(phrase.find_first_of(" -"), phrase.size());
    // Counted as the phrase's letters are, so an accented word is as long
    // as its letters.
    const std::size_t length = LetterSpelling(phrase.substr(0, end)).size();
    if (length > 0) lengths.push_back(static_cast<int>(length));
    phrase.remove_prefix(std::min(end + 1, phrase.size()));
  }
  return lengths;
}

Lexicon Lexicon::Read(std::string text) {
  Lexicon lexicon;
  lexicon.text_ = std::make_shared<const std::string>(std::move(text));
  LineReader lines(*lexicon.text_);
  if (lines.Next() != "vorlix-lexicon 1") Malformed("its first line is not \"vorlix-lexicon 1\"");

  const int synsets = lines.Count("synsets");
  lexicon.synsets_.reserve(static_cast<std::size_t>(synsets));
  lexicon.senses_.reserve(2 * static_cast<std::size_t>(synsets));
  lexicon.lemmas_.reserve(1u << 17);
  lexicon.slots_.assign(1u << 18, -1);
  for (int s = 0; s < synsets; ++s) {
    const std::string_view line = lines.Next();
    const std::size_t bar = line.find('|');
    const int pos = line.empty() ? -1 : PosIndex(line[0]);
    if (pos < 0 || line.size() < 2 || bar == std::string_view::npos || bar < 2)
      Malformed("sense line " + std::to_string(s + 1) + " is not <pos><mark><lemmas>|<gloss>");
    lexicon.synsets_.push_back(line);
    Split(line.substr(2, bar - 2), ',', [&](std::string_view member) {
      const std::size_t colon = member.find(':');
      const int rank = colon == std::string_view::npos ? 1 : ReadInt(member.substr(colon + 1));
      const std::string_view spelt = member.substr(0, colon);
      if (spelt.empty()) return;
      Lemma &lemma = lexicon.LemmaOf(spelt);
      const auto ref = static_cast<std::int32_t>(lexicon.senses_.size());
      lexicon.senses_.push_back({s, rank, -1});
      if (lemma.lastSense < 0)
        lemma.firstSense = ref;
      else
        lexicon.senses_[static_cast<std::size_t>(lemma.lastSense)].next = ref;
      lemma.lastSense = ref;
      ++lemma.senseLines[static_cast<std::size_t>(pos)];
    });
  }

  const int lemmas = lines.Count("lemmas");
  for (int l = 0; l < lemmas; ++l) {
    const std::string_view line = lines.Next();
    const std::size_t tab = line.find('\t');
    const std::size_t tab2 = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
    if (tab2 == std::string_view::npos) Malformed("lemma line " + std::to_string(l + 1));
    Lemma &lemma = lexicon.LemmaOf(line.substr(0, tab));
    lemma.tags = ReadInt(line.substr(tab + 1, tab2 - tab - 1));
    std::string_view counts = line.substr(tab2 + 1);
    while (!counts.empty()) {
      const int pos = PosIndex(counts[0]);
      std::size_t end = 1;
      while (end < counts.size() && counts[end] >= '0' && counts[end] <= '9') ++end;
      if (pos < 0 || end == 1) Malformed("lemma line " + std::to_string(l + 1) + "'s counts");
      lemma.counts[static_cast<std::size_t>(pos)] = ReadInt(counts.substr(1, end - 1));
      counts.remove_prefix(end);
    }
  }

  const int exceptions = lines.Count("exceptions");
  for (int e = 0; e < exceptions; ++e) {
    const std::string_view line = lines.Next();
    const int pos = line.size() > 2 && line[1] == ' ' ? PosIndex(line[0]) : -1;
    std::vector<std::string_view> words;
    Split(line.substr(2), ' ', [&](std::string_view word) {
      if (!word.empty()) words.push_back(word);
    });
    if (pos < 0 || words.size() < 2) Malformed("exception line " + std::to_string(e + 1));
    auto &bases = lexicon.exceptions_[pos][words[0]];
    bases.insert(bases.end(), words.begin() + 1, words.end());
  }
  return lexicon;
}

namespace {

// FNV-1a over a word's lowercase letters, so that every spelling of the
// same letters lands in one place.
std::uint32_t LetterHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    if (!IsLetter(c)) continue;
    hash ^= static_cast<unsigned char>(ToLower(c));
    hash *= 16777619u;
  }
  return hash;
}

// The two have the same letters, in any case, whatever else they have:
// "A-bomb" and "abomb".
bool SameLetters(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && !IsLetter(a[i])) ++i;
    while (j < b.size() && !IsLetter(b[j])) ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (ToLower(a[i++]) != ToLower(b[j++])) return false;
  }
}

}  // namespace

void Lexicon::GrowSlots() {
  // Only the first lemma of its letters has a slot; the rest are chained from it.
  std::vector<bool> chained(lemmas_.size());
  for (const Lemma &lemma : lemmas_)
    if (lemma.sameLetters >= 0) chained[static_cast<std::size_t>(lemma.sameLetters)] = true;
  slots_.assign(slots_.size() * 2, -1);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t index = 0; index < lemmas_.size(); ++index) {
    if (chained[index]) continue;
    std::size_t at = lemmas_[index].letterHash & mask;
    while (slots_[at] >= 0) at = (at + 1) & mask;
    slots_[at] = static_cast<std::int32_t>(index);
  }
}

Lexicon::Lemma &Lexicon::LemmaOf(std::string_view spelt) {
  const std::uint32_t hash = LetterHash(spelt);
  const auto next = static_cast<std::int32_t>(lemmas_.size());
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  for (; slots_[at] >= 0; at = (at + 1) & mask) {
    std::int32_t index = slots_[at];
    const Lemma &first = lemmas_[static_cast<std::size_t>(index)];
    if (first.letterHash != hash || !SameLetters(first.spelt, spelt)) continue;
    for (;; index = lemmas_[static_cast<std::size_t>(index)].sameLetters) {
      Lemma &lemma = lemmas_[static_cast<std::size_t>(index)];
      if (lemma.spelt == spelt) return lemma;
      if (lemma.sameLetters < 0) {
        lemma.sameLetters = next;
        break;
      }
    }
    at = slots_.size();  // chained, no slot of its own
    break;
  }
  if (at < slots_.size()) slots_[at] = next;
  Lemma lemma;
  lemma.spelt = spelt;
  lemma.letterHash = hash;
  lemmas_.push_back(lemma);
  if (2 * lemmas_.size() > slots_.size()) GrowSlots();
  return lemmas_.back();
}

std::vector<std::string> Lexicon::Lemmas(std::string_view word) const {
  const std::string key = LowerLetters(word);
  std::vector<std::string> lemmas;
  if (key.empty()) return lemmas;
  const Detachment *rules[] = {std::begin(NounRules), std::begin(VerbRules),
                               std::begin(AdjectiveRules), nullptr};
  const Detachment *rulesEnd[] = {std::end(NounRules), std::end(VerbRules),
                                  std::end(AdjectiveRules), nullptr};
  for (int pos = 0; pos < 4; ++pos) {
    const auto exception = exceptions_[pos].find(key);
    if (exception != exceptions_[pos].end())
      for (const std::string_view base : exception->second) AddOnce(lemmas, std::string(base));
    if (const Lemma *itself = Find(key, pos)) AddOnce(lemmas, std::string(itself->spelt));
    for (const Detachment *rule = rules[pos]; rule != rulesEnd[pos]; ++rule) {
      if (!EndsWith(key, rule->ending)) continue;
      const std::string base =
          key.substr(0, key.size() - rule->ending.size()) + std::string(rule->replacement);
      if (const Lemma *lemma = Find(base, pos)) AddOnce(lemmas, std::string(lemma->spelt));
    }
  }
  return lemmas.empty() ? RegularStems(key) : lemmas;
}

std::vector<std::string> RegularStems(std::string_view word) {
  const std::string key = LowerLetters(word);
  std::vector<std::string> out;
  auto base = [&](std::size_t strip) { return key.substr(0, key.size() - strip); };
  if (key.size() > 4 && (EndsWith(key, "ies") || EndsWith(key, "ied"))) {
    out.push_back(base(3) + "y");
  } else if (key.size() > 4 &&
             (EndsWith(key, "sses") || EndsWith(key, "xes") || EndsWith(key, "zes") ||
              EndsWith(key, "ches") || EndsWith(key, "shes"))) {
    out.push_back(base(2));
  } else if (key.size() > 3 && EndsWith(key, "s") && !EndsWith(key, "ss") && !EndsWith(key, "us") &&
             !EndsWith(key, "is")) {
    out.push_back(base(1));
  } else if ((key.size() > 4 && EndsWith(key, "ed")) || (key.size() > 5 && EndsWith(key, "ing"))) {
    std::string stem = base(EndsWith(key, "ed") ? 2 : 3);
    const char last = stem.back();
    const bool doubled = stem.size() > 2 && last == stem[stem.size() - 2] && !IsVowel(last) &&
                         last != 'l' && last != 's' && last != 'z';
    if (doubled) {
      stem.pop_back();
      out.push_back(stem);
    } else if (IsVowel(stem.back()) || stem.back() == 'y') {
      out.push_back(stem);
    } else {
      out.push_back(stem);
      out.push_back(stem + "e");
    }
  } else {
    out.push_back(key);
  }
  return out;
}

bool Lexicon::Knows(std::string_view word) const {
  const std::string key = LowerLetters(word);
  if (Find(key) != nullptr) return true;
  for (const std::string &lemma : Lemmas(key))
    if (Find(LowerLetters(lemma)) != nullptr) return true;
  return false;
}

std::vector<Sense> Lexicon::Senses(std::string_view lemmaText) const {
  std::vector<Sense> senses;
  const Lemma *lemma = Find(LowerLetters(lemmaText));
  if (lemma == nullptr) return senses;
  std::vector<SenseRef> byPos[4];
  for (std::int32_t ref = lemma->firstSense; ref >= 0;
       ref = senses_[static_cast<std::size_t>(ref)].next) {
    const SenseRef &sense = senses_[static_cast<std::size_t>(ref)];
    byPos[PosIndex(synsets_[static_cast<std::size_t>(sense.synset)][0])].push_back(sense);
  }
  for (int pos = 0; pos < 4; ++pos) {
    std::stable_sort(byPos[pos].begin(), byPos[pos].end(),
                     [](const SenseRef &a, const SenseRef &b) { return a.rank < b.rank; });
    for (const SenseRef &ref : byPos[pos]) {
      const std::string_view line = synsets_[static_cast<std::size_t>(ref.synset)];
      const std::size_t bar = line.find('|');
      Sense sense;
      sense.pos = PosOrder[pos];
      sense.lemma = std::string(lemma->spelt);
      sense.gloss = std::string(line.substr(bar + 1));
      sense.familyUnfit = line[1] == 'x';
      Split(line.substr(2, bar - 2), ',', [&](std::string_view member) {
        const std::string_view spelt = member.substr(0, member.find(':'));
        if (!spelt.empty() && spelt != lemma->spelt) sense.synonyms.emplace_back(spelt);
      });
      senses.push_back(std::move(sense));
    }
  }
  return senses;
}

bool Lexicon::FamilyUnfitOf(const std::vector<std::string> &lemmas) const {
  for (const std::string &lemmaText : lemmas) {
    const Lemma *lemma = Find(LowerLetters(lemmaText));
    if (lemma == nullptr) continue;
    // Of all its senses, not only those the lexicon glosses.
    int senses = 0, unfit = 0;
    for (int pos = 0; pos < 4; ++pos) senses += Count(*lemma, pos);
    for (std::int32_t ref = lemma->firstSense; ref >= 0;
         ref = senses_[static_cast<std::size_t>(ref)].next)
      if (synsets_[static_cast<std::size_t>(senses_[static_cast<std::size_t>(ref)].synset)][1] ==
          'x')
        ++unfit;
    if (senses > 0 && 2 * unfit >= senses) return true;
  }
  return false;
}

int Lexicon::SenseCount(std::string_view lemmaText) const {
  const Lemma *lemma = Find(LowerLetters(lemmaText));
  if (lemma == nullptr) return 0;
  int count = 0;
  for (int pos = 0; pos < 4; ++pos) count += Count(*lemma, pos);
  return count;
}

int Lexicon::TagCount(std::string_view lemmaText) const {
  const Lemma *lemma = Find(LowerLetters(lemmaText));
  return lemma == nullptr ? 0 : lemma->tags;
}

// Its lemma line's count where it has one, else the sense lines naming it.
int Lexicon::Count(const Lemma &lemma, int pos) const {
  const auto at = static_cast<std::size_t>(pos);
  return lemma.counts[at] >= 0 ? lemma.counts[at] : lemma.senseLines[at];
}

const Lexicon::Lemma *Lexicon::Find(std::string_view letters, int pos) const {
  const std::uint32_t hash = LetterHash(letters);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask; slots_[at] >= 0; at = (at + 1) & mask) {
    std::int32_t index = slots_[at];
    const Lemma &first = lemmas_[static_cast<std::size_t>(index)];
    if (first.letterHash != hash || !SameLetters(first.spelt, letters)) continue;
    for (; index >= 0; index = lemmas_[static_cast<std::size_t>(index)].sameLetters) {
      const Lemma &lemma = lemmas_[static_cast<std::size_t>(index)];
      if (pos < 0 || Count(lemma, pos) > 0) return &lemma;
    }
    return nullptr;
  }
  return nullptr;
}

const std::vector<std::string_view> &Lexicon::Phrases() const {
  std::call_once(phrases_->sorted, [this] {
    for (const Lemma &lemma : lemmas_)
      if (lemma.spelt.find_first_of(" -") != std::string_view::npos)
        phrases_->phrases.push_back(lemma.spelt);
    std::sort(phrases_->phrases.begin(), phrases_->phrases.end());
  });
  return phrases_->phrases;
}

}  // namespace maker
