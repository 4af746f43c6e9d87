// WordNet 3.0 for the maker: an answer's lemmas, the senses of a lemma and
// how well readers know it, the phrases it knows.
//
//   const Lexicon &lexicon = DefaultLexicon();  // native builds: compiled in
//   Lexicon lexicon = Lexicon::Read(text);     // the studio: the packed text, unpacked
//   lexicon.Lemmas("ESTABLISHED")        // {"establish"}: WordNet's morphology
//   lexicon.Lemmas("LEAVES")             // {"leaf", "leave"}
//   lexicon.Senses("HOT WATER BOTTLE")   // noun: "a stoppered receptacle ...", {"hot-water bag"}
//   lexicon.SenseCount("dog")            // 8: WordNet's senses, all parts of speech
//   lexicon.TagCount("dog")              // 44: how often the semantic concordance tagged it
//   lexicon.Phrases()                    // the lemmas of more than one word it keeps
//   lexicon.FamilyUnfit("PROSTITUTES")   // true: left out of a family newspaper's puzzles
//   WordLengths("hot-water bottle")      // {3, 5, 6}
//
// Words are looked up by their letters only, in any case, so "HOTWATERBOTTLE",
// "Hot water bottle" and "hot-water bottle" are one. Lemmas come back as
// WordNet spells them (lower case, a space or hyphen between words).
//
// Lemmas() is WordNet's morphy: for each part of speech, the word's bases in
// WordNet's exception lists (MICE: mouse, DEIFIED: deify), the word itself if
// it is a lemma, and what the detachment rules make of it (ESTABLISHES less
// ES, EYELETS less S) where that is a lemma. A word WordNet has no lemma for
// is stemmed by the regular English endings instead (-S, -ES, -IES, -ED,
// -ING, with a doubled consonant or a dropped E put back), the same rule in
// every build: Snowball's stemmer comes as a Debian library for the native
// build only, and a fill must not depend on the system it is made on.
//
// The packed text (scripts/make-lexicon.sh writes it) is lines:
//   vorlix-lexicon 1
//   synsets N             then N lines, one per sense:
//   <pos><mark><lemma>[:<rank>],...|<gloss>
//                         pos n, v, a or r; mark x when the sense is unfit for
//                         a family newspaper, else -; each lemma with the rank
//                         of this sense among its senses of this part of
//                         speech (1 when left out); the gloss's first clause
//   lemmas M              then M lines, for the lemmas the sense lines do
//   <lemma>\t[<tags>]\t<pos><count>...   not tell in full: their senses per
//                         part of speech, and their tag counts
//   exceptions K          then K lines of WordNet's exception lists:
//   <pos> <inflected> <base>...
// A lemma's senses per part of speech are the sense lines naming it, by
// rank; its sense count is its lemma line's where it has one. Only the
// first senses of words readers know are there, so that the studio's page
// stays small, and every sense unfit for a family newspaper.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace maker {

// The lowercase letters of a word or phrase: "hotwaterbottle".
std::string LowerLetters(std::string_view text);

enum class PartOfSpeech : char { Noun = 'n', Verb = 'v', Adjective = 'a', Adverb = 'r' };

// "noun", "verb", "adjective", "adverb".
const char *PartOfSpeechName(PartOfSpeech pos);

struct Sense {
  PartOfSpeech pos = PartOfSpeech::Noun;
  std::string lemma;                  // the lemma whose sense it is
  std::string gloss;                  // the definition's first clause
  std::vector<std::string> synonyms;  // the sense's other lemmas, as WordNet spells them
  bool familyUnfit = false;           // an offensive usage, or a topic a family paper leaves out
};

class Lexicon {
 public:
  // Throws std::runtime_error when the text is not a packed lexicon.
  static Lexicon Read(std::string text);

  std::vector<std::string> Lemmas(std::string_view word) const;
  // The word is a WordNet lemma, or an inflection of one.
  bool Knows(std::string_view word) const;
  // The letters spell a lemma as they are.
  bool IsLemma(std::string_view letters) const { return Find(LowerLetters(letters)) != nullptr; }
  // The senses of the lemma spelt by these letters, nouns first, each part
  // of speech's commonest first.
  std::vector<Sense> Senses(std::string_view lemma) const;
  // A word a family newspaper leaves out of its puzzles: at least half the
  // senses of one of its lemmas are offensive or of a topic it avoids
  // (PROSTITUTES, RACIALIST), where one such sense among many (SCREW, COCK)
  // leaves the word in.
  bool FamilyUnfit(std::string_view word) const { return FamilyUnfitOf(Lemmas(word)); }
  // The same, of the lemmas Lemmas() gave for the word.
  bool FamilyUnfitOf(const std::vector<std::string> &lemmas) const;
  int SenseCount(std::string_view lemma) const;
  int TagCount(std::string_view lemma) const;
  const std::vector<std::string_view> &Phrases() const;

 private:
  // The text is kept as it came and indexed in one pass, without a string
  // or a list allocated per lemma: each lemma by its letters, with the
  // sense lines that name it chained from it. A sense's gloss and synonyms
  // are read from its line only when asked for, so that the studio's
  // worker is ready for the first Clue ideas soon after it unpacks the
  // text.
  struct SenseRef {
    std::int32_t synset;  // its sense line
    std::int32_t rank;    // among the lemma's senses of the line's part of speech
    std::int32_t next;    // the lemma's next sense line, or -1
  };
  struct Lemma {
    std::string_view spelt;
    std::uint32_t letterHash = 0;
    std::int32_t sameLetters = -1;  // the next lemma of the same letters (A-BOMB, A BOMB), or -1
    std::int32_t firstSense = -1, lastSense = -1;
    std::int32_t tags = 0;
    std::array<std::int32_t, 4> counts{-1, -1, -1, -1};  // n v a r from its lemma line; -1: none
    std::array<std::uint16_t, 4> senseLines{};  // the sense lines naming it, per part of speech
  };

  Lemma &LemmaOf(std::string_view spelt);
  void GrowSlots();
  const Lemma *Find(std::string_view letters, int pos = -1) const;
  int Count(const Lemma &lemma, int pos) const;

  std::shared_ptr<const std::string> text_;  // what the views below point into
  std::vector<std::string_view> synsets_;    // the sense lines
  std::vector<SenseRef> senses_;
  std::vector<Lemma> lemmas_;
  std::vector<std::int32_t> slots_;  // lemmas by their letters' hash, open addressing; -1 free
  std::unordered_map<std::string_view, std::vector<std::string_view>> exceptions_[4];
  // Sorted on first use: the search asks for them, the clue ideas never do.
  struct PhraseList {
    std::once_flag sorted;
    std::vector<std::string_view> phrases;
  };
  std::shared_ptr<PhraseList> phrases_ = std::make_shared<PhraseList>();
};

// The word lengths of a phrase as written: {3, 5, 6} for "hot-water bottle";
// one length for a single word. Only letters count.
std::vector<int> WordLengths(std::string_view phrase);

// The stems of a word by the regular English endings alone, as Lemmas()
// gives them for a word WordNet lacks: TRIES and TRIED try, STOPPED stop,
// BAKING bake and bak (either may be the base; one of them meets the other
// inflections').
std::vector<std::string> RegularStems(std::string_view word);

// The lexicon made from WordNet at build time and compiled in; read on first
// use. Not in the studio's WebAssembly module, which is given the text.
const Lexicon &DefaultLexicon();

}  // namespace maker
