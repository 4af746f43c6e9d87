#include "maker/lexicon/lexicon.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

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

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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
    if (IsLetter(c)) letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return letters;
}

std::vector<int> WordLengths(std::string_view phrase) {
  std::vector<int> lengths;
  int length = 0;
  for (const char c : phrase) {
    if (IsLetter(c)) {
      ++length;
    } else if ((c == ' ' || c == '-') && length > 0) {
      lengths.push_back(length);
      length = 0;
    }
  }
  if (length > 0) lengths.push_back(length);
  return lengths;
}

Lexicon Lexicon::Read(std::string text) {
  Lexicon lexicon;
  lexicon.text_ = std::make_shared<const std::string>(std::move(text));
  LineReader lines(*lexicon.text_);
  if (lines.Next() != "vorlix-lexicon 1") Malformed("its first line is not \"vorlix-lexicon 1\"");

  // Lemmas by their letters, each of them once by its spelling.
  lexicon.byLetters_.reserve(1u << 18);
  lexicon.lemmas_.reserve(1u << 17);
  auto lemmaOf = [&](std::string_view spelt) -> Lemma & {
    auto &lemmas = lexicon.lemmas_;
    const int next = static_cast<int>(lemmas.size());
    const auto [at, added] = lexicon.byLetters_.emplace(LowerLetters(spelt), next);
    int index = at->second;
    if (!added) {
      for (;; index = lemmas[static_cast<std::size_t>(index)].sameLetters) {
        Lemma &lemma = lemmas[static_cast<std::size_t>(index)];
        if (lemma.spelt == spelt) return lemma;
        if (lemma.sameLetters < 0) {
          lemma.sameLetters = next;
          break;
        }
      }
    }
    Lemma lemma;
    lemma.spelt = spelt;
    lemma.counts.fill(-1);
    lemmas.push_back(std::move(lemma));
    return lemmas.back();
  };

  const int synsets = lines.Count("synsets");
  lexicon.synsets_.reserve(static_cast<std::size_t>(synsets));
  for (int s = 0; s < synsets; ++s) {
    const std::string_view line = lines.Next();
    const std::size_t bar = line.find('|');
    const int pos = line.empty() ? -1 : PosIndex(line[0]);
    if (pos < 0 || line.size() < 2 || bar == std::string_view::npos)
      Malformed("sense line " + std::to_string(s + 1) + " is not <pos><mark><lemmas>|<gloss>");
    const std::string_view members = line.substr(2, bar - 2);
    lexicon.synsets_.push_back({PosOrder[pos], line[1] == 'x', members, line.substr(bar + 1)});
    Split(members, ',', [&](std::string_view member) {
      const std::size_t colon = member.find(':');
      const int rank = colon == std::string_view::npos ? 1 : ReadInt(member.substr(colon + 1));
      lemmaOf(member.substr(0, colon)).senses[pos].push_back({s, rank});
    });
  }

  const int lemmas = lines.Count("lemmas");
  for (int l = 0; l < lemmas; ++l) {
    const std::string_view line = lines.Next();
    const std::size_t tab = line.find('\t');
    const std::size_t tab2 = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
    if (tab2 == std::string_view::npos) Malformed("lemma line " + std::to_string(l + 1));
    Lemma &lemma = lemmaOf(line.substr(0, tab));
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
    auto &bases = lexicon.exceptions_[pos][std::string(words[0])];
    bases.insert(bases.end(), words.begin() + 1, words.end());
  }

  for (Lemma &lemma : lexicon.lemmas_) {
    for (int pos = 0; pos < 4; ++pos) {
      auto &senses = lemma.senses[pos];
      std::stable_sort(senses.begin(), senses.end(),
                       [](const SenseRef &a, const SenseRef &b) { return a.rank < b.rank; });
      if (lemma.counts[static_cast<std::size_t>(pos)] < 0)
        lemma.counts[static_cast<std::size_t>(pos)] = static_cast<int>(senses.size());
    }
    if (lemma.spelt.find_first_of(" -") != std::string_view::npos)
      lexicon.phrases_.push_back(lemma.spelt);
  }
  std::sort(lexicon.phrases_.begin(), lexicon.phrases_.end());
  return lexicon;
}

const Lexicon::Lemma *Lexicon::Find(std::string_view letters, int pos) const {
  const auto found = byLetters_.find(std::string(letters));
  if (found == byLetters_.end()) return nullptr;
  for (int index = found->second; index >= 0;) {
    const Lemma &lemma = lemmas_[static_cast<std::size_t>(index)];
    if (pos < 0 || lemma.counts[static_cast<std::size_t>(pos)] > 0) return &lemma;
    index = lemma.sameLetters;
  }
  return nullptr;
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
  for (int pos = 0; pos < 4; ++pos) {
    for (const SenseRef &ref : lemma->senses[pos]) {
      const Synset &synset = synsets_[static_cast<std::size_t>(ref.synset)];
      Sense sense;
      sense.pos = synset.pos;
      sense.lemma = std::string(lemma->spelt);
      sense.gloss = std::string(synset.gloss);
      sense.familyUnfit = synset.familyUnfit;
      Split(synset.members, ',', [&](std::string_view member) {
        const std::string_view spelt = member.substr(0, member.find(':'));
        if (spelt != lemma->spelt) sense.synonyms.emplace_back(spelt);
      });
      senses.push_back(std::move(sense));
    }
  }
  return senses;
}

bool Lexicon::FamilyUnfit(std::string_view word) const {
  for (const std::string &lemmaText : Lemmas(word)) {
    const Lemma *lemma = Find(LowerLetters(lemmaText));
    if (lemma == nullptr) continue;
    // Of all its senses, not only those the lexicon glosses.
    int senses = 0, unfit = 0;
    for (const int count : lemma->counts) senses += count;
    for (const auto &perPos : lemma->senses)
      for (const SenseRef &ref : perPos)
        if (synsets_[static_cast<std::size_t>(ref.synset)].familyUnfit) ++unfit;
    if (senses > 0 && 2 * unfit >= senses) return true;
  }
  return false;
}

int Lexicon::SenseCount(std::string_view lemmaText) const {
  const Lemma *lemma = Find(LowerLetters(lemmaText));
  if (lemma == nullptr) return 0;
  int count = 0;
  for (const int perPos : lemma->counts) count += perPos;
  return count;
}

int Lexicon::TagCount(std::string_view lemmaText) const {
  const Lemma *lemma = Find(LowerLetters(lemmaText));
  return lemma == nullptr ? 0 : lemma->tags;
}

}  // namespace maker
