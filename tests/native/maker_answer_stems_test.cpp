// Answers an editor would accept: no two of one lemma, none of a quotation
// word's lemma unless the letters need it, none a family newspaper strikes,
// phrases, kept with their word breaks, for long answers, and familiar words
// first from any list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "maker/construct/answer_stems.h"
#include "maker/construct/construct.h"
#include "maker/construct/familiar_words.h"
#include "maker/construct/word_list.h"
#include "maker/lexicon/lexicon.h"
#include "maker/model/answer_text.h"

namespace {

using Strings = std::vector<std::string>;

maker::WordList List(const std::vector<std::pair<std::string, int>> &words) {
  maker::WordList list;
  for (const auto &[word, score] : words) list.words.push_back({word, score});
  return list;
}

maker::ConstructResult Fill(const maker::WordList &list, const std::string &letters,
                            const std::string &initials, const Strings &quotationWords = {}) {
  maker::ConstructRequest request;
  request.quotation = maker::CountLetters(letters);
  request.initials = initials;
  request.lexicon = &maker::DefaultLexicon();
  request.quotationWords = quotationWords;
  return maker::Construct(list, request);
}

TEST(AnswerStems, TwoInflectionsOfOneBaseNeverShareAFill) {
  // The spelling rule alone took these for two words: neither is the other
  // plus an ending.
  EXPECT_FALSE(maker::IsInflectionOf("ESTABLISHED", "ESTABLISHES"));
  const maker::WordList list = List({{"ESTABLISHED", 90}, {"ESTABLISHES", 90}});
  EXPECT_TRUE(Fill(list, "ESTABLISHEDESTABLISHES", "EE").Refused());
  // Without WordNet, the regular endings tell the same.
  maker::ConstructRequest request;
  request.quotation = maker::CountLetters("ESTABLISHEDESTABLISHES");
  request.initials = "EE";
  EXPECT_TRUE(maker::Construct(list, request).Refused());

  // Where another word fits (an anagram no lexicon knows), it takes one of
  // the two places.
  const maker::WordList wider =
      List({{"ESTABLISHED", 90}, {"ESTABLISHES", 90}, {"EBSSTALISHE", 10}});
  const maker::ConstructResult result = Fill(wider, "ESTABLISHEDESTABLISHES", "EE");
  ASSERT_FALSE(result.Refused()) << result.refusal.reason;
  Strings answers = result.answers;
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (Strings{"EBSSTALISHE", "ESTABLISHED"}));
}

TEST(AnswerStems, AnAnswerOfAQuotationWordsLemmaComesLast) {
  // SEAT and SATE hold the same letters; the quotation's SEATS makes SEAT
  // give part of it away.
  const maker::WordList list = List({{"SEAT", 90}, {"SATE", 40}});
  EXPECT_EQ(Fill(list, "SEAT", "S").answers, Strings{"SEAT"});
  EXPECT_EQ(Fill(list, "SEAT", "S", {"SEATS"}).answers, Strings{"SATE"});
  // Only where the letters leave nothing else is it taken.
  EXPECT_EQ(Fill(List({{"SEAT", 90}}), "SEAT", "S", {"SEATS"}).answers, Strings{"SEAT"});
  EXPECT_EQ(
      maker::QuotationWords(maker::ReadAnswerDraft("Author: X\nQuotation:\n  Don't sit-in!\n")),
      (Strings{"DONT", "SIT", "IN"}));
}

TEST(AnswerStems, WrittenPairsOfOneLemmaAreNamed) {
  const std::vector<maker::SharedStem> shared = maker::AnswersSharingStems(
      {"ESTABLISHED", "", "MICE", "ESTABLISHES", "MOUSE", "NEWS"}, &maker::DefaultLexicon());
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0].first, 0u);
  EXPECT_EQ(shared[0].second, 3u);
  EXPECT_EQ(shared[0].lemma, "establish");
  EXPECT_EQ(shared[1].lemma, "mouse");

  const std::vector<maker::SharedStem> quoted = maker::AnswersOfQuotationWords(
      {"WOODS", "", "LIVED", "FRONT"}, {"I", "WENT", "TO", "THE", "WOOD", "TO", "LIVE"},
      &maker::DefaultLexicon());
  ASSERT_EQ(quoted.size(), 2u);
  EXPECT_EQ(quoted[0].first, 0u);
  EXPECT_EQ(quoted[0].second, 4u);
  EXPECT_EQ(quoted[1].lemma, "live");
}

TEST(AnswerStems, APhraseOrCompoundSharesTheLemmasOfItsWords) {
  maker::StemTable stems(&maker::DefaultLexicon());
  const maker::StemIds shelf = stems.Of("OFF THE SHELF"), shelves = stems.Of("SHELVES"),
                       again = stems.Of("NOW AND AGAIN"), then = stems.Of("NOW AND THEN"),
                       other = stems.Of("THE OTHER");
  EXPECT_TRUE(maker::ShareStem(shelf, shelves));
  EXPECT_TRUE(maker::ShareStem(again, then));
  EXPECT_FALSE(maker::ShareStem(shelf, other));  // THE says nothing of either

  // So do compounds of one last word.
  EXPECT_TRUE(maker::ShareStem(stems.Of("NOTEWORTHY"), stems.Of("NEWSWORTHY")));
  EXPECT_TRUE(maker::ShareStem(stems.Of("ROADWORTHY"), stems.Of("WORTHY")));
  EXPECT_FALSE(maker::ShareStem(stems.Of("OTHERWISE"), stems.Of("WISE")));
  EXPECT_FALSE(maker::ShareStem(stems.Of("NOTEWORTHY"), stems.Of("NOTES")));

  // A fill holds no two of one lemma, whatever their initials: the W takes
  // the anagram no lexicon knows, though WORTHY scores higher.
  const maker::WordList list = List({{"ROADWORTHY", 90},
                                     {"ABLE", 90},
                                     {"BOLD", 90},
                                     {"CALM", 90},
                                     {"DUSK", 90},
                                     {"WORTHY", 90},
                                     {"WYTHOR", 60}});
  for (const std::uint64_t seed : {0, 1, 2}) {
    maker::ConstructRequest request;
    request.quotation = maker::CountLetters("ROADWORTHYABLEBOLDCALMDUSKWORTHY");
    request.initials = "RABCDW";
    request.lexicon = &maker::DefaultLexicon();
    request.options.seed = seed;
    EXPECT_EQ(maker::Construct(list, request).answers,
              (Strings{"ROADWORTHY", "ABLE", "BOLD", "CALM", "DUSK", "WYTHOR"}));
  }
}

TEST(AnswerStems, TheFamilyFilterGoesByLemma) {
  const maker::Lexicon &lexicon = maker::DefaultLexicon();
  for (const char *word : {"PROSTITUTE", "PROSTITUTES", "SADOMASOCHIST", "MASOCHISTS", "RACIALISTS",
                           "MISOGYNY", "SCATOLOGICAL"})
    EXPECT_TRUE(lexicon.FamilyUnfit(word)) << word;
  // One such sense among many leaves a word in, and words of the body that
  // a paper prints stay.
  for (const char *word : {"SCREW", "COCK", "BALLS", "PROSTATE", "BOTTLE", "ESTABLISHED", "KISSES"})
    EXPECT_FALSE(lexicon.FamilyUnfit(word)) << word;

  const maker::WordList list = List({{"PROSTITUTES", 90}, {"PROSTATE", 40}});
  EXPECT_TRUE(Fill(list, "PROSTITUTES", "P").Refused());
  EXPECT_EQ(Fill(list, "PROSTATE", "P").answers, Strings{"PROSTATE"});
}

TEST(AnswerStems, PhrasesComeWithTheirWordBreaks) {
  const maker::WordList read = maker::ReadWordList("hot water bottle;60\nact-of-god\neyelet\n");
  ASSERT_EQ(read.words.size(), 3u);
  EXPECT_EQ(read.words[0].word, "HOTWATERBOTTLE");
  EXPECT_EQ(read.words[0].wordLengths, (std::vector<int>{3, 5, 6}));
  EXPECT_EQ(maker::WrittenWord(read.words[1]), "ACT OF GOD");
  EXPECT_EQ(maker::WrittenWord(read.words[2]), "EYELET");

  const maker::WordList packed = maker::ReadPackedWordList("#50Ahot-water-bottleKtankAhotel");
  ASSERT_EQ(packed.words.size(), 3u);
  EXPECT_EQ(maker::WrittenWord(packed.words[1]), "HOT WATER TANK");
  EXPECT_TRUE(packed.words[2].wordLengths.empty());

  // The default list has common phrases, blocked and ranked like its words.
  const maker::WordList list = maker::DefaultWordList();
  const auto find = [&](const std::string &word) {
    return std::find_if(list.words.begin(), list.words.end(),
                        [&](const maker::ListedWord &listed) { return listed.word == word; });
  };
  const auto bottle = find("HOTWATERBOTTLE");
  ASSERT_NE(bottle, list.words.end());
  EXPECT_EQ(maker::WrittenWord(*bottle), "HOT WATER BOTTLE");
  ASSERT_NE(find("PRIVATEDETECTIVE"), list.words.end());
  EXPECT_LT(find("PRIVATEDETECTIVE")->score, find("DETECTIVE")->score);

  // A fill writes them as a puzzle text does.
  const maker::ConstructResult result = Fill(read, "HOTWATERBOTTLE", "H");
  EXPECT_EQ(result.answers, Strings{"HOTWATERBOTTLE"});
  EXPECT_EQ(result.written, Strings{"HOT WATER BOTTLE"});
}

TEST(AnswerStems, FamiliarWordsAreToldForAnyList) {
  const struct {
    const char *word;
    std::vector<int> wordLengths;
    bool familiar;
  } cases[] = {
      {"QUOTATION", {}, true},
      {"SETA", {}, false},  // the default list has it only past SCOWL's size 50
      {"HOTWATERBOTTLE", {3, 5, 6}, true},
      {"SETAPAN", {4, 3}, false},
      // Phrases that other lists write without their breaks: one of the
      // default list's, and ones it lacks, familiar words run together.
      {"COFFEETABLEBOOK", {}, true},
      {"ABANDONSHIP", {}, true},
      {"RANDOMWORD", {}, true},
      {"SETAEAST", {}, false},
      {"ASTO", {}, false},  // parts too short to tell a phrase from letters
      {"XQZV", {}, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(maker::DefaultFamiliarWords().Knows({c.word, 50, c.wordLengths}), c.familiar)
        << c.word;
}

TEST(AnswerStems, AnotherListsUnfamiliarWordsComeOnlyWhereTheLettersNeedThem) {
  // SEAT and SETA hold the same letters and score alike, but readers seldom
  // know SETA; the default list's own scores already say so, and are taken
  // as they are.
  maker::WordList scoredByFamiliarity = List({{"SETA", 60}, {"SEAT", 40}});
  scoredByFamiliarity.scoresSayFamiliarity = true;
  const struct {
    maker::WordList list;
    std::string expected;
  } cases[] = {{List({{"SEAT", 50}, {"SETA", 50}}), "SEAT"},
               {List({{"SETA", 50}}), "SETA"},
               {scoredByFamiliarity, "SETA"}};
  for (const auto &c : cases)
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
      maker::ConstructRequest request;
      request.quotation = maker::CountLetters("SEAT");
      request.initials = "S";
      request.options.seed = seed;
      request.familiar = &maker::DefaultFamiliarWords();
      EXPECT_EQ(maker::Construct(c.list, request).answers, Strings{c.expected})
          << c.list.words[0].word << " seed " << seed;
    }
}

}  // namespace
