// Clue ideas from WordNet: the senses of the lemmas an answer is a form of,
// for words and phrases, without the senses a family newspaper leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "maker/lexicon/clue_ideas.h"

namespace {

TEST(ClueIdeas, ComeFromTheLemmasOfWordsAndPhrases) {
  struct Case {
    const char *answer, *lemma;
    bool inflected;
    const char *gloss;  // the start of one of its senses' glosses
  };
  for (const Case &c :
       {Case{"UNCOIL", "uncoil", false, "unwind or untwist"},
        Case{"UNCOILS", "uncoil", true, "unwind"}, Case{"EYELETS", "eyelet", true, "a small hole"},
        Case{"DEIFIED", "deify", true, "consider as a god"},
        Case{"HOT WATER BOTTLE", "hot-water bottle", false, "a stoppered receptacle"}}) {
    SCOPED_TRACE(c.answer);
    const std::vector<maker::ClueIdeas> ideas =
        maker::ClueIdeasFor(maker::DefaultLexicon(), c.answer);
    ASSERT_FALSE(ideas.empty());
    EXPECT_EQ(ideas[0].lemma, c.lemma);
    EXPECT_EQ(ideas[0].inflected, c.inflected);
    bool found = false;
    for (const maker::Sense &sense : ideas[0].senses) found |= sense.gloss.rfind(c.gloss, 0) == 0;
    EXPECT_TRUE(found);
  }
  EXPECT_TRUE(maker::ClueIdeasFor(maker::DefaultLexicon(), "XQZV").empty());
}

TEST(ClueIdeas, LeaveOutSensesUnfitForAFamilyNewspaperAndStartWithACapital) {
  const maker::Lexicon small = maker::Lexicon::Read(
      "vorlix-lexicon 1\nsynsets 2\nn-cat,true cat|a feline mammal\nvxcat:2|vomit\n"
      "lemmas 1\ncat\t7\tn8v2\nexceptions 0\n");
  const std::vector<maker::ClueIdeas> ideas = maker::ClueIdeasFor(small, "cats");
  ASSERT_EQ(ideas.size(), 1u);
  ASSERT_EQ(ideas[0].senses.size(), 1u);
  EXPECT_EQ(ideas[0].senses[0].synonyms, std::vector<std::string>{"true cat"});
  EXPECT_EQ(maker::ClueOfSense(ideas[0].senses[0]), "A feline mammal");
}

}  // namespace
