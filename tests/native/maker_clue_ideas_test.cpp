// Clue ideas: what WordNet says an answer means, through its lemma, and the
// mark on a clue that names its own answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maker/lexicon/clue_ideas.h"

namespace {

const maker::Lexicon &Lexicon() { return maker::DefaultLexicon(); }

TEST(ClueIdeas, ComeFromTheAnswersLemma) {
  const struct {
    const char *answer;
    const char *lemma;
    maker::PartOfSpeech pos;
    const char *glossPart;
  } cases[] = {
      {"EYELETS", "eyelet", maker::PartOfSpeech::Noun, "small hole"},
      {"UNCOILS", "uncoil", maker::PartOfSpeech::Verb, "unwind"},
      {"DEIFIED", "deify", maker::PartOfSpeech::Verb, "god"},
      {"eyelet", "eyelet", maker::PartOfSpeech::Noun, "small hole"},
      // A phrase, however its words are parted.
      {"HOT WATER BOTTLE", "hot-water bottle", maker::PartOfSpeech::Noun, "hot water"},
      {"HOTWATERBOTTLE", "hot-water bottle", maker::PartOfSpeech::Noun, "hot water"},
  };
  for (const auto &c : cases) {
    const std::vector<maker::Sense> ideas = maker::ClueIdeas(Lexicon(), c.answer);
    ASSERT_FALSE(ideas.empty()) << c.answer;
    EXPECT_EQ(ideas[0].lemma, c.lemma) << c.answer;
    EXPECT_EQ(ideas[0].pos, c.pos) << c.answer;
    EXPECT_NE(ideas[0].gloss.find(c.glossPart), std::string::npos) << c.answer;
  }
  EXPECT_TRUE(maker::ClueIdeas(Lexicon(), "XQZV").empty());
  EXPECT_EQ(maker::ClueIdeasText(Lexicon(), "xqzv"), "XQZV: WordNet has no sense of it\n");
  const std::string text = maker::ClueIdeasText(Lexicon(), "eyelets");
  EXPECT_EQ(text.rfind("EYELETS\n  eyelet, noun: ", 0), 0u) << text;
  EXPECT_NE(text.find("    synonyms: "), std::string::npos) << text;
}

TEST(ClueIdeas, AClueNamingItsAnswerGivesItAway) {
  const struct {
    const char *clue;
    const char *answer;
    bool givesAway;
  } cases[] = {
      {"Holes for laces, each an eyelet", "EYELETS", true},
      {"Small holes for laces", "EYELETS", false},
      {"Eyelets, say", "EYELETS", true},
      {"Unwinds, as a rope uncoiled", "UNCOILS", true},
      {"Made a god of", "DEIFIED", false},
      {"What they deify", "DEIFIED", true},
      {"A hot water bottle warms it", "HOT WATER BOTTLE", true},
      {"Hot-water bottle", "HOTWATERBOTTLE", true},
      {"Hot bath water", "HOT WATER BOTTLE", false},
      // Part of a longer word is no giveaway.
      {"Poets' coils", "UNCOILS", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(maker::GivesAnswerAway(Lexicon(), c.clue, c.answer), c.givesAway)
        << c.clue << " / " << c.answer;
}

}  // namespace
