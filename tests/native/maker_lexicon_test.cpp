// The lexicon from WordNet: lemmas by its morphology, senses, phrases, and a
// packed text read or refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "maker/lexicon/lexicon.h"

namespace {

using maker::DefaultLexicon;
using Strings = std::vector<std::string>;

bool Has(const Strings &list, const std::string &item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(Lexicon, LemmasByWordNetsMorphology) {
  const struct {
    const char *word;
    Strings lemmas;  // among those found
  } cases[] = {
      {"EYELETS", {"eyelet"}},
      {"UNCOILS", {"uncoil"}},
      {"DEIFIED", {"deify"}},
      {"ESTABLISHED", {"establish"}},
      {"ESTABLISHES", {"establish"}},
      {"ESTABLISHING", {"establish"}},
      {"MICE", {"mouse"}},
      {"LEAVES", {"leaf", "leave"}},
      {"BOXES", {"box"}},
      {"CHURCHES", {"church"}},
      {"WOMEN", {"woman"}},
      {"BIGGEST", {"big"}},
      {"ran", {"run"}},
      {"Establish", {"establish"}},
      {"HOTWATERBOTTLES", {"hot-water bottle"}},
  };
  for (const auto &c : cases) {
    const Strings lemmas = DefaultLexicon().Lemmas(c.word);
    for (const std::string &lemma : c.lemmas)
      EXPECT_TRUE(Has(lemmas, lemma)) << c.word << ": " << lemma;
  }
  // One base, not its neighbours: NEWS is no inflection of NEW.
  EXPECT_FALSE(Has(DefaultLexicon().Lemmas("NEWS"), "new"));
  // ESTABLISHED is an adjective of its own as well.
  EXPECT_EQ(DefaultLexicon().Lemmas("ESTABLISHED"), (Strings{"establish", "established"}));
  EXPECT_EQ(DefaultLexicon().Lemmas("ESTABLISHES"), Strings{"establish"});
}

TEST(Lexicon, WordsWordNetLacksAreStemmedByTheRegularEndings) {
  const maker::Lexicon &lexicon = DefaultLexicon();
  EXPECT_FALSE(lexicon.Knows("FLURBLES"));
  const struct {
    const char *a, *b;
  } alike[] = {{"FLURBLES", "FLURBLED"}, {"FLURBLING", "FLURBLES"}, {"GRONKED", "GRONKING"},
               {"GRONKS", "GRONKED"},    {"SPLOTTED", "SPLOTS"},    {"ZIBBIES", "ZIBBIED"},
               {"BLORFES", "BLORFE"}};
  for (const auto &c : alike) {
    const Strings a = lexicon.Lemmas(c.a), b = lexicon.Lemmas(c.b);
    const bool shared =
        std::any_of(a.begin(), a.end(), [&](const std::string &s) { return Has(b, s); });
    EXPECT_TRUE(shared) << c.a << " " << c.b;
  }
  EXPECT_EQ(lexicon.Lemmas("GLASS"), Strings{"glass"});
}

TEST(Lexicon, SensesGiveGlossPartOfSpeechAndSynonyms) {
  const maker::Lexicon &lexicon = DefaultLexicon();
  const std::vector<maker::Sense> bottle = lexicon.Senses("HOT WATER BOTTLE");
  ASSERT_FALSE(bottle.empty());
  EXPECT_EQ(bottle[0].pos, maker::PartOfSpeech::Noun);
  EXPECT_EQ(bottle[0].lemma, "hot-water bottle");
  EXPECT_NE(bottle[0].gloss.find("receptacle"), std::string::npos) << bottle[0].gloss;
  EXPECT_TRUE(Has(bottle[0].synonyms, "hot-water bag"));

  // The commonest sense first, nouns before verbs.
  const std::vector<maker::Sense> dog = lexicon.Senses("dog");
  ASSERT_GE(dog.size(), 2u);
  EXPECT_NE(dog[0].gloss.find("domesticated"), std::string::npos) << dog[0].gloss;
  EXPECT_EQ(dog.back().pos, maker::PartOfSpeech::Verb);
  EXPECT_EQ(lexicon.SenseCount("dog"), 8);
  EXPECT_GT(lexicon.TagCount("dog"), lexicon.TagCount("eyelet"));
  EXPECT_TRUE(lexicon.Senses("EOSINOPHIL").empty());  // known, but not to readers
  EXPECT_TRUE(lexicon.Knows("EOSINOPHILS"));
}

TEST(Lexicon, PhrasesAndTheirWordLengths) {
  const auto &phrases = DefaultLexicon().Phrases();
  EXPECT_TRUE(std::binary_search(phrases.begin(), phrases.end(), "act of god"));
  EXPECT_TRUE(std::binary_search(phrases.begin(), phrases.end(), "hot-water bottle"));
  EXPECT_FALSE(std::binary_search(phrases.begin(), phrases.end(), "dog"));
  EXPECT_EQ(maker::WordLengths("hot-water bottle"), (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(maker::WordLengths("HOT WATER BOTTLE"), (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(maker::WordLengths("eyelet"), std::vector<int>{6});
  EXPECT_EQ(maker::LowerLetters("Hot-water Bottle"), "hotwaterbottle");
}

TEST(Lexicon, ReadsAPackedTextAndRefusesAnyOther) {
  const maker::Lexicon small = maker::Lexicon::Read(
      "vorlix-lexicon 1\nsynsets 2\nn-cat,true cat|a feline mammal\nvxcat:2|vomit\n"
      "lemmas 1\ncat\t7\tn8v2\nexceptions 1\nn kine cow\n");
  const std::vector<maker::Sense> senses = small.Senses("CAT");
  ASSERT_EQ(senses.size(), 2u);
  EXPECT_EQ(senses[0].synonyms, Strings{"true cat"});
  EXPECT_TRUE(senses[1].familyUnfit);
  EXPECT_EQ(small.SenseCount("cat"), 10);
  EXPECT_EQ(small.TagCount("cat"), 7);
  EXPECT_EQ(small.Lemmas("CATS"), Strings{"cat"});
  EXPECT_EQ(small.Lemmas("KINE"), Strings{"cow"});

  for (const char *bad : {"", "vorlix-lexicon 2\n", "vorlix-lexicon 1\nsynsets 2\nn-cat|a\n",
                          "vorlix-lexicon 1\nsynsets 1\nq-cat|a\nlemmas 0\nexceptions 0\n",
                          "vorlix-lexicon 1\nsynsets 0\nlemmas 1\ncat\tx\tn1\nexceptions 0\n",
                          "vorlix-lexicon 1\nsynsets 0\nlemmas 0\nexceptions 1\nn kine\n"})
    EXPECT_THROW(maker::Lexicon::Read(bad), std::runtime_error) << bad;
}

}  // namespace
