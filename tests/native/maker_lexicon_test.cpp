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

// Lemmas of the same letters stay apart, the first one seen answering for a
// part of speech it has; and a lexicon of more lemmas than its index first
// makes room for finds every one of them.
TEST(Lexicon, FindsEachLemmaBySpellingAndLettersHoweverMany) {
  const maker::Lexicon bombs = maker::Lexicon::Read(
      "vorlix-lexicon 1\nsynsets 2\nn-a-bomb,atom bomb|a bomb of fission\nv-a bomb|to drop a "
      "bomb\nlemmas 0\nexceptions 0\n");
  const std::vector<maker::Sense> senses = bombs.Senses("A BOMB");
  ASSERT_EQ(senses.size(), 1u);
  EXPECT_EQ(senses[0].lemma, "a-bomb");
  EXPECT_EQ(senses[0].synonyms, Strings{"atom bomb"});
  EXPECT_EQ(bombs.Lemmas("ABOMB"), (Strings{"a-bomb", "a bomb"}));
  EXPECT_EQ(bombs.Senses("atom-bomb").at(0).gloss, "a bomb of fission");

  // Each lemma its own letters: aaaa, aaab, ... and one sense line each.
  const int count = 150000;
  auto spelling = [](int number) {
    std::string word(4, 'a');
    for (int at = 3; at >= 0; --at, number /= 26) word[static_cast<std::size_t>(at)] += number % 26;
    return word;
  };
  std::string text = "vorlix-lexicon 1\nsynsets " + std::to_string(count) + "\n";
  for (int number = 0; number < count; ++number)
    text += "n-" + spelling(number) + (number % 2 ? ":2" : "") + "|sense " +
            std::to_string(number) + "\n";
  text += "lemmas 0\nexceptions 0\n";
  const maker::Lexicon many = maker::Lexicon::Read(text);
  for (const int number : {0, 1, count / 2, count - 1}) {
    const std::vector<maker::Sense> found = many.Senses(spelling(number));
    ASSERT_EQ(found.size(), 1u) << spelling(number);
    EXPECT_EQ(found[0].gloss, "sense " + std::to_string(number));
    EXPECT_EQ(many.SenseCount(spelling(number)), 1);
  }
  EXPECT_TRUE(many.Senses("zzzz").empty());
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
                          "vorlix-lexicon 1\nsynsets 0\nlemmas 0\nexceptions 1\nn kine\n",
                          "vorlix-lexicon 1\nsynsets 1\nn-cat:x|a\nlemmas 0\nexceptions 0\n"})
    EXPECT_THROW(maker::Lexicon::Read(bad), std::runtime_error) << bad;
}

}  // namespace
