// Answers found for a quotation, and the letter count while writing them:
// the library, in every build (the Windows maker tests take this file too).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/construct/construct_candidates.h"
#include "maker/construct/construct_local.h"
#include "maker/construct/word_list.h"
#include "maker/model/answer_text.h"
#include "maker/model/compiler.h"
#include "maker/model/letter_counts.h"
#include "maker/model/text_util.h"
#include "maker/record/binding.h"

namespace {

using maker::AnswerDraft;
using maker::ConstructOptions;

// Binary mode keeps the line ends as stored. A sample that cannot be opened gives an empty text,
// not an error here.
std::string SampleText() {
  std::ifstream in(VORLIX_SOURCE_DIR "/samples/sample.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample without its answers.
std::string SampleQuestion() {
  const std::string text = SampleText();
  // Everything before the first "Words:" is kept and an empty word section put back, so a caller
  // can append answer lines of its own.
  return text.substr(0, text.find("Words:")) + "Words:\n";
}

// The result ends with the open word section, so answer lines such as "  ABCDD = A clue" can be
// added to it directly.
std::string Question(const std::string &author, const std::string &quotation) {
  return "Columns: 23\nAuthor: " + author + "\nQuotation:\n  " + quotation + "\nWords:\n";
}

// The list is loaded on first use and then shared by the tests of the same process, as it holds
// more than 100000 words.
const maker::WordList &DefaultList() {
  static const maker::WordList list = maker::DefaultWordList();
  return list;
}

// The draft's quotation is already a count of letters, not text. Construct gets it with the
// initials, the answers written so far and the options, without a control for progress or
// cancelling.
maker::ConstructResult ConstructFor(const AnswerDraft &draft, const ConstructOptions &options,
                                    const maker::WordList &list = DefaultList()) {
  return maker::Construct(list, {draft.quotation, draft.initials, draft.answers, options});
}

// Problems in the text are recorded as failures, but the draft is still returned and the test goes
// on, so a mistake in a case shows by line and message.
AnswerDraft Draft(const std::string &text) {
  AnswerDraft draft = maker::ReadAnswerDraft(text);
  for (const auto &problem : draft.problems)
    ADD_FAILURE() << problem.line << ": " << problem.message;
  return draft;
}

// Everything a fill must be, whatever the seed.
void ExpectValidFill(const AnswerDraft &draft, const std::vector<std::string> &answers,
                     const ConstructOptions &options) {
  // The loop below uses one index for answers, initials and written answers, so the sizes must
  // agree first. An ASSERT leaves only this helper; the calling test continues.
  ASSERT_EQ(answers.size(), draft.initials.size());
  std::string letters;
  std::set<std::string> listed;
  for (const auto &word : DefaultList().words) listed.insert(word.word);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const std::string &answer = answers[i];
    SCOPED_TRACE(answer);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0], draft.initials[i]);
    if (!draft.answers[i].empty()) {
      EXPECT_EQ(answer, draft.answers[i]);
    }
    // Words asked for with use are exempt from the list and the minimum length: WALDEN is not in
    // the default list but is a valid answer when asked for. Written answers are exempt in the
    // same way.
    const bool asked = std::count(options.use.begin(), options.use.end(), answer) > 0;
    if (draft.answers[i].empty() && !asked) {
      EXPECT_GE(answer.size(), static_cast<std::size_t>(options.minLength));
      EXPECT_TRUE(listed.count(answer));
    }
    EXPECT_EQ(std::count(options.avoid.begin(), options.avoid.end(), answer), 0);
    for (std::size_t j = 0; j < answers.size(); ++j)
      if (j != i) {
        EXPECT_NE(answer, answers[j]);
        // The test for inflections takes the longer word first, so each pair is tried in both
        // orders, as (i, j) and as (j, i).
        EXPECT_FALSE(maker::IsInflectionOf(answer, answers[j])) << answers[j];
      }
    letters += answer;
  }
  for (const std::string &word : options.use)
    EXPECT_EQ(std::count(answers.begin(), answers.end(), word), 1) << word;
  // Equal counts for each letter mean that nothing of the quotation is left over and nothing is
  // used too often.
  EXPECT_EQ(maker::CountLetters(letters), draft.quotation);
}

struct FillCase {
  const char *name;
  std::string text;
  ConstructOptions options;
  int seeds;
};

void PrintTo(const FillCase &param, std::ostream *out) { *out << param.name; }

class ConstructFill : public testing::TestWithParam<FillCase> {};

TEST_P(ConstructFill, UsesEveryLetterOnceUnderTheInitials) {
  const AnswerDraft draft = Draft(GetParam().text);
  for (int seed = 0; seed < GetParam().seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ConstructOptions options = GetParam().options;
    options.seed = static_cast<std::uint64_t>(seed);
    const auto result = ConstructFor(draft, options);
    // An empty reason is how a result says that a fill was found, so the answers are checked only
    // after this.
    ASSERT_EQ(result.refusal.reason, "");
    ExpectValidFill(draft, result.answers, options);
    // The same seed, the same fill.
    if (seed == 0) {
      EXPECT_EQ(ConstructFor(draft, options).answers, result.answers);
    }
  }
}

// The default minimum of 4 letters is the one that refusals name for options left untouched.
ConstructOptions With(std::vector<std::string> use, std::vector<std::string> avoid,
                      int minLength = 4, int minScore = 0) {
  ConstructOptions options;
  options.use = std::move(use);
  options.avoid = std::move(avoid);
  options.minLength = minLength;
  options.minScore = minScore;
  return options;
}

// The Options case combines its limits: WALDEN and ALLIN must appear, three words may not, and
// other answers need 5 letters. In WrittenAnswersStay, HEIST and WHATNOT answer the H and the W of
// THOREAUWALDEN. The last function's names must be unique and without spaces, as GoogleTest builds
// the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Maker, ConstructFill,
    testing::Values(
        FillCase{"Sample", SampleQuestion(), {}, 6},
        FillCase{
            "Austen", Question("Austen", "There is no charm equal to tenderness of heart."), {}, 6},
        FillCase{"Seneca",
                 Question("Seneca", "Luck is what happens when preparation meets opportunity."),
                 {},
                 6},
        FillCase{"Options", SampleQuestion(),
                 With({"WALDEN", "ALLIN"}, {"TACIT", "HEIST", "OFFSIDE"}, 5, 40), 3},
        FillCase{"WrittenAnswersStay",
                 SampleQuestion() + "  HEIST = A daring robbery\n  WHATNOT = Things\n",
                 {},
                 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MakerConstruct, SampleCompilesAndBindsOnceItsCluesAreWritten) {
  const std::string question = SampleQuestion();
  const AnswerDraft draft = Draft(question);
  const auto result = ConstructFor(draft, {});
  ASSERT_EQ(result.refusal.reason, "");
  const std::string text = maker::TextWithAnswers(question, draft, result.answers);
  // Until the author writes them, the clues are missing, by name.
  const auto unwritten = maker::CompilePuzzleText(text);
  EXPECT_FALSE(unwritten.record);
  // The question has no written answers, so each one found lacks a clue and gives one diagnostic.
  ASSERT_EQ(unwritten.diagnostics.size(), result.answers.size());
  EXPECT_EQ(unwritten.diagnostics[0].message, "the word " + result.answers[0] + " has no clue");
  std::string written;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    // An answer line without a clue ends in '=', for example "  TACIT =", and gets one here. The
    // generated note mentions '=' but ends in a full stop, so it stays as it is.
    if (line.size() > 2 && line.back() == '=') line += " A clue";
    written += line + "\n";
  }
  const auto compiled = maker::CompilePuzzleText(written);
  ASSERT_TRUE(compiled.record) << (compiled.diagnostics.empty() ? ""
                                                                : compiled.diagnostics[0].message);
  EXPECT_FALSE(maker::BindPuzzle("MZ player", *compiled.record).empty());
}

// A new author's first text: a quotation and an author-title, no width.
TEST(MakerConstruct, FindsAnswersForATextWithoutColumns) {
  std::string question = SampleQuestion();
  const std::size_t columns = question.find("Columns:");
  ASSERT_NE(columns, std::string::npos);
  question.erase(columns, question.find('\n', columns) + 1 - columns);
  const AnswerDraft draft = Draft(question);
  // Draft also fails the test on problems, so this shows that a missing width is none and that as
  // many letters are read as before.
  EXPECT_EQ(maker::Total(draft.quotation), maker::Total(Draft(SampleQuestion()).quotation));
  EXPECT_EQ(ConstructFor(draft, {}).refusal.reason, "");
}

TEST(MakerConstruct, WritesFoundAnswersBetweenTheWrittenOnes) {
  const std::string question =
      SampleQuestion() + "  # decided\n  HEIST = A daring robbery\n# the end\n";
  const AnswerDraft draft = Draft(question);
  const auto result = ConstructFor(draft, {});
  ASSERT_EQ(result.refusal.reason, "");
  const std::string text = maker::TextWithAnswers(question, draft, result.answers);
  // HEIST is already written for the second initial, so it keeps its place and clue between the
  // first and third answers, which are found.
  EXPECT_NE(text.find("  " + result.answers[0] + " =\n  HEIST = A daring robbery\n  " +
                      result.answers[2] + " =\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Words:\n  # decided\n# Found by"), std::string::npos) << text;
  // "# the end\n" is ten characters, so the last remark must still close the text.
  EXPECT_EQ(text.substr(text.size() - 10), "# the end\n");
}

TEST(MakerConstruct, RefusesInTermsTheConstructorCanActOn) {
  using maker::FewerUseWords, maker::LongerList, maker::LowerMinLength, maker::LowerMinScore,
      maker::ShorterAnswersWritten;
  // 31 initials exceed the limit of 30, while the quotation holds 35 T, so a lack of letters
  // cannot be what is refused.
  const std::string thirtyOne(31, 'T');
  maker::WordList small;
  // No word here begins with G, only one begins with E, and none has more than one B, which the
  // cases below use.
  small.words = {{"ABCD", 50}, {"EFHA", 50}, {"ABCE", 50}};
  struct Case {
    const char *name;
    std::string text;
    ConstructOptions options;
    const maker::WordList *list;
    const char *reason;
    unsigned remedies;
    const char *useWord;
  };
  // The reasons give the numbers behind a refusal. POPPA needs 3 P where "A pop song." has 2;
  // seven letters cannot make two answers of five; ABCDD uses one D more than "abcd efgh" has;
  // AHHH needs three H where there is one, so 2 are missing. Remedies are flags joined with |, and
  // 0 means that none is offered.
  const Case cases[] = {
      {"a letter of the author-title the quotation lacks",
       Question("Xenophon", "The essential facts of life."),
       {},
       &DefaultList(),
       "the quotation has no X",
       0,
       ""},
      {"too few of a letter",
       Question("Poppa", "A pop song."),
       {},
       &DefaultList(),
       "the author-title text needs 3 P but the quotation has 2",
       0,
       ""},
      {"more initials than a puzzle holds",
       Question(thirtyOne, "tttt " + thirtyOne),
       {},
       &DefaultList(),
       "at most 30 answers",
       0,
       ""},
      {"an initial without words",
       Question("AG", "abcd efgh"),
       {},
       &small,
       "no word of the list begins with G and fits the quotation's letters (at least 4 letters)",
       LongerList | LowerMinLength,
       ""},
      {"the same, with a score and words to use", Question("AG", "abcd efgh"),
       With({"ABCD"}, {}, 4, 10), &small, "(at least 4 letters, score at least 10)",
       LongerList | LowerMinLength | LowerMinScore | FewerUseWords, ""},
      {"letters left over",
       Question("AE", "abcd efhb"),
       {},
       &small,
       "no fill exists with this list and these options (at least 4 letters): the quotation has "
       "2 B but the words that fit the answers can hold at most 1 of them together",
       LongerList | LowerMinLength,
       ""},
      {"too few letters for the minimum length", Question("AE", "abcd efh"), With({}, {}, 5),
       &small, "7 letters of the quotation are left for 2 answers of at least 5 letters",
       LowerMinLength | ShorterAnswersWritten, ""},
      {"written answers beyond the quotation",
       Question("AE", "abcd efgh") + "  ABCDD = A clue\n",
       {},
       &small,
       "the answers written use letters the quotation lacks: D 1",
       0,
       ""},
      {"a word to use without its initial", Question("AE", "abcd efgh"), With({"BEGH"}, {}), &small,
       "no answer beginning with B is left for it", FewerUseWords, "BEGH"},
      {"words to use beyond the quotation", Question("AE", "abcd efgh"), With({"AHHH"}, {}), &small,
       "the words to use need letters the quotation has no more of: H 2", FewerUseWords, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ConstructFor(Draft(c.text), c.options, *c.list);
    EXPECT_TRUE(result.answers.empty());
    EXPECT_NE(result.refusal.reason.find(c.reason), std::string::npos) << result.refusal.reason;
    // The reason is matched in part but the flags exactly, so a remedy that is offered without
    // need fails as well.
    EXPECT_EQ(result.refusal.remedies, c.remedies);
    EXPECT_EQ(result.refusal.useWord, c.useWord);
  }
}

// The front end names what to change; the library only which.
TEST(MakerConstruct, PhrasesARefusalInAFrontEndsTerms) {
  const maker::RemedyTerms terms{"A", "B", "C", "D", "E", "F", "G", "<%s>"};
  struct Case {
    maker::ConstructRefusal refusal;
    const char *text;
  };
  const Case cases[] = {
      {{"why", 0, ""}, "why"},
      {{"why", maker::LowerMinScore, ""}, "why; try D"},
      {{"why", maker::AnotherSeed | maker::ShorterAnswersWritten, ""}, "why; try A or F"},
      {{"why", maker::LongerList | maker::LowerMinLength | maker::FewerUseWords, ""},
       "why; try B, C, or E"},
      {{"why", maker::FewerUseWords, "WORD"}, "<WORD>: why; try E"},
      {{"why", maker::LongerList | maker::LongerAuthorTitle, ""}, "why; try B or G"},
  };
  for (const Case &c : cases) EXPECT_EQ(maker::PhraseRefusal(c.refusal, terms), c.text);
}

// Where the answers would be long, more initials is what helps most: it is
// offered beside the other remedies, and only there.
TEST(MakerConstruct, OffersALongerAuthorTitleWhereTheAnswersWouldBeLong) {
  for (const int perAnswer : {6, 14}) {
    SCOPED_TRACE(perAnswer);
    // One C too few among the words for the quotation's: no fill.
    const std::string cs(static_cast<std::size_t>(perAnswer - 1), 'C');
    maker::WordList list;
    list.words = {{"A" + cs, 50}, {"B" + cs.substr(1), 50}};
    const AnswerDraft draft = Draft(Question("Ab", "a b " + cs + cs));
    const auto result =
        maker::Construct(list, {draft.quotation, draft.initials, draft.answers, {}});
    ASSERT_TRUE(result.Refused());
    EXPECT_NE(result.refusal.reason.find("no fill exists"), std::string::npos)
        << result.refusal.reason;
    EXPECT_EQ((result.refusal.remedies & maker::LongerAuthorTitle) != 0, perAnswer > 12);
  }
}

// Small lists where the one fill, or that there is none, is known.
TEST(MakerConstruct, FindsEveryFillThereIsAndProvesWhereThereIsNone) {
  maker::WordList list;
  // AJAR is the only word for the J, and the least scored: the likelier
  // words must give way to it.
  list.words = {{"ABLE", 90},  {"AREA", 90}, {"ARCANE", 90}, {"BASIN", 80}, {"BISON", 80},
                {"BRAVE", 80}, {"CAVE", 70}, {"CODE", 70},   {"CANOE", 70}, {"AJAR", 1}};
  // The J forces AJAR, which leaves one A. BASIN would take it and leave C E O V, from which no
  // listed word with C can be made, so only BISON and CAVE remain.
  const AnswerDraft rare = Draft(Question("ABC", "Ajar bison cave."));
  for (std::uint64_t seed = 0; seed < 4; ++seed) {
    ConstructOptions options;
    options.seed = seed;
    const auto result = ConstructFor(rare, options, list);
    EXPECT_EQ(result.refusal.reason, "") << "seed " << seed;
    EXPECT_EQ(result.answers, (std::vector<std::string>{"AJAR", "BISON", "CAVE"})) << seed;
  }

  // Every letter and initial is there to be had, yet each pair of words
  // takes one letter twice.
  maker::WordList crossed;
  // ABCE with BCFG takes C twice, with BDEG E twice; ABDF with BCFG takes F twice, with BDEG D
  // twice. The quotation has one of each of these, and two B.
  crossed.words = {{"ABCE", 50}, {"ABDF", 50}, {"BCFG", 50}, {"BDEG", 50}};
  const auto none = ConstructFor(Draft(Question("AB", "abcd befg")), {}, crossed);
  EXPECT_TRUE(none.answers.empty());
  EXPECT_NE(none.refusal.reason.find("no fill exists with this list and these options (at least 4 "
                                     "letters): every way of sharing the quotation's letters"),
            std::string::npos)
      << none.refusal.reason;
}

// Twelve answers A to L, every word with an X has a Y too, and the
// quotation has 12 X but 10 Y: each letter's count alone can be met, yet no
// fill exists. Weighing X and Y together shows it at once; trying every way
// takes long, as the other letters can be shared in many.
struct TiedLetters {
  std::vector<std::string> words;
  std::string quotation;
  TiedLetters() {
    const std::string others = "RSTU";
    for (char initial = 'A'; initial <= 'L'; ++initial) {
      for (const char *rest :
           {"XYR", "XYS", "XYT", "XYU", "YRS", "YTU", "YRT", "YSU", "RST", "STU", "RSU"})
        words.push_back(initial + std::string(rest));
      // The letters A to L number 0 to 11 here, so the fourth letter runs through R, S, T, U and
      // begins again at E: A gives AXYR and K gives KXXT.
      const char other = others[static_cast<std::size_t>(initial - 'A') % 4];
      // Ten groups have X and Y, one has two X and no Y, and the last has neither: 12 X, 10 Y and
      // 48 letters for twelve words of four. A listed word with X holds one of each, so 12 X would
      // need 12 Y.
      if (initial < 'K') quotation += initial + std::string("XY") + other;
      if (initial == 'K') quotation += initial + std::string("XX") + other;
      if (initial == 'L') quotation += "LRST";
    }
  }
};

TEST(MakerConstruct, ProvesNoFillWhereLettersAreTiedTogether) {
  const TiedLetters tied;
  maker::WordList list;
  for (const std::string &word : tied.words) list.words.push_back({word, 50});
  const AnswerDraft draft = Draft(Question("ABCDEFGHIJKL", tied.quotation));
  // Settled before the search reports progress, the first time after some
  // two million words weighed.
  int reports = 0;
  maker::ConstructControl control;
  control.progress = [&](const maker::ConstructProgress &) { ++reports; };
  const auto result =
      maker::Construct(list, {draft.quotation, draft.initials, draft.answers, {}}, control);
  EXPECT_TRUE(result.answers.empty());
  EXPECT_EQ(result.refusal.reason,
            "no fill exists with this list and these options (at least 4 letters): the words "
            "that fit the answers cannot hold the quotation's 12 X together with only its 10 Y");
  EXPECT_EQ(reports, 0);
}

// Every word with an X has a Y too, every word with a Z a W; the bridge
// answer M takes MXXR or MZZR; the quotation has one X more than Y and one
// Z more than W. Half of each M word would make both up, so no weights
// refute the whole request; but either word leaves the other answers one
// letter they cannot hold, as weighing X and Y, or Z and W, together shows.
// Only the states below the root settle it soon: trying every way takes
// long, as the other letters can be shared in many.
TEST(MakerConstruct, ProvesNoFillWhereOnlyTheStatesBelowTheRootAreTied) {
  const std::string initials = "ABCDEFGHIJKLNO";
  maker::WordList list;
  for (const char initial : initials)
    for (const char *rest : {"XYR", "XYS", "XYT", "XYU", "YRS", "YTU", "YRT", "YSU", "ZWR", "ZWS",
                             "ZWT", "ZWU", "WRS", "WTU", "WRT", "WSU", "RST", "STU", "RSU"})
      list.words.push_back({initial + std::string(rest), 50});
  list.words.push_back({"MXXR", 50});
  list.words.push_back({"MZZR", 50});
  std::string quotation;
  for (std::size_t i = 0; i < initials.size(); ++i)
    quotation += initials[i] + std::string(i < 6 ? "XY" : i < 12 ? "ZW" : "RS") + "RSTU"[i % 4];
  quotation += "MXZR";
  const AnswerDraft draft = Draft(Question(initials + "M", quotation));
  int reports = 0;
  maker::ConstructControl control;
  control.progress = [&](const maker::ConstructProgress &) { ++reports; };
  const auto result =
      maker::Construct(list, {draft.quotation, draft.initials, draft.answers, {}}, control);
  EXPECT_TRUE(result.answers.empty());
  EXPECT_NE(result.refusal.reason.find("no fill exists with this list and these options (at least "
                                       "4 letters): every way of sharing"),
            std::string::npos)
      << result.refusal.reason;
  // Settled within some two million words weighed, the first report.
  EXPECT_EQ(reports, 0);
}

// Few, long answers of a small alphabet, as many ways within a letter or two
// of the quotation as there are words, and few that meet it exactly; an
// answer written and a word asked for stay.
TEST(MakerConstruct, TheLocalSearchFillsFewLongAnswers) {
  const std::string initials = "ABCDEFGH", alphabet = "ABCDEFGHIKLMNOPR";
  std::mt19937 draw(7);
  std::vector<std::string> words, made;
  for (const char initial : initials)
    for (int i = 0; i < 1000; ++i) {
      std::string word(1, initial);
      const std::size_t length = 12 + draw() % 5;
      while (word.size() < length) word += alphabet[draw() % alphabet.size()];
      if (i == 0) made.push_back(word);
      words.push_back(word);
    }
  maker::SearchSetup setup;
  setup.initials = initials;
  setup.answers.resize(initials.size());
  setup.answers[0] = made[0];
  setup.use = {made[2]};
  for (const std::string &word : words)
    if (word != made[0] && word != made[2])
      setup.candidates.push_back(maker::MakeCandidate(word, 50));
  std::string free;
  for (std::size_t i = 1; i < made.size(); ++i) free += made[i];
  setup.letters = maker::CountLetters(free);

  for (std::uint64_t seed = 0; seed < 3; ++seed) {
    std::mt19937_64 generator(seed);
    const maker::ConstructControl control;
    const maker::SearchOutcome outcome = maker::SearchLocal(setup, generator, 100000000, control);
    ASSERT_TRUE(outcome.found) << "seed " << seed;
    std::string letters;
    for (std::size_t i = 0; i < initials.size(); ++i) {
      ASSERT_FALSE(outcome.answers[i].empty());
      EXPECT_EQ(outcome.answers[i][0], initials[i]);
      if (i > 0) letters += outcome.answers[i];
    }
    EXPECT_EQ(outcome.answers[0], made[0]);
    EXPECT_EQ(outcome.answers[2], made[2]);
    EXPECT_EQ(maker::CountLetters(letters), setup.letters);
  }
}

TEST(MakerConstruct, NamesTheLetterTheWordsCannotHold) {
  maker::WordList list;
  // AJAR holds one J and BARD none, while "ajar bard j" has two, so one J is left whatever is
  // chosen.
  list.words = {{"AJAR", 50}, {"BARD", 50}};
  const auto result = ConstructFor(Draft(Question("AB", "ajar bard j")), {}, list);
  EXPECT_TRUE(result.answers.empty());
  EXPECT_NE(
      result.refusal.reason.find("no fill exists with this list and these options (at least 4 "
                                 "letters): the quotation has 2 J but the words that fit the "
                                 "answers can hold at most 1 of them together"),
      std::string::npos)
      << result.refusal.reason;
}

// A front end shows the progress of a long search and may stop it from there.
// The progress is of the whole search, through every turn of its ways.
TEST(MakerConstruct, ReportsProgressAndStopsWhenCancelled) {
  const AnswerDraft draft = Draft(Question(
      "Lincoln, Gettysburg Address",
      "Four score and seven years ago our fathers brought forth on this continent, a new nation, "
      "conceived in Liberty, and dedicated to the proposition that all men are created equal. "
      "Now we are engaged in a great civil war, testing whether that nation, or any nation so "
      "conceived and so dedicated, can long endure. " +
          std::string(15, 'z')));
  const maker::ConstructRequest request{draft.quotation, draft.initials, draft.answers, {}};
  for (const std::int64_t stopAfter : {std::int64_t{0}, std::int64_t{60000000}}) {
    SCOPED_TRACE(stopAfter);
    std::atomic<bool> cancel{false};
    std::vector<maker::ConstructProgress> reports;
    maker::ConstructControl control;
    control.cancel = &cancel;
    control.progress = [&](const maker::ConstructProgress &progress) {
      reports.push_back(progress);
      cancel = progress.work > stopAfter;
    };
    const auto result = maker::Construct(DefaultList(), request, control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.answers.empty());
    ASSERT_FALSE(reports.empty());
    EXPECT_GT(reports.back().work, stopAfter);
    for (std::size_t i = 0; i < reports.size(); ++i) {
      EXPECT_EQ(reports[i].answers, 24);
      EXPECT_LT(reports[i].work, reports[i].workLimit);
      EXPECT_EQ(reports[i].workLimit, reports[0].workLimit);
      if (i == 0) continue;
      EXPECT_GE(reports[i].work, reports[i - 1].work);
      EXPECT_GE(reports[i].mostPlaced, reports[i - 1].mostPlaced);
    }
  }
}

// The flag is set before the call. This question can be filled, so an empty result comes from the
// cancelling alone.
TEST(MakerConstruct, ACancelledSearchFindsNothing) {
  std::atomic<bool> cancel{true};
  maker::ConstructControl control;
  control.cancel = &cancel;
  const AnswerDraft draft = Draft(SampleQuestion());
  const auto result = maker::Construct(
      DefaultList(), {draft.quotation, draft.initials, draft.answers, {}}, control);
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(result.answers.empty());
}

// The longer word comes first. Besides plain endings, a final E may be dropped (BAKING), Y become
// IES (TRIES) and a consonant double (STOPPED). The endings Y and ER do not count, nor does a
// letter put in front. A word is no inflection of itself, which is why fills are checked for equal
// answers separately.
TEST(MakerConstruct, EndingsThatGiveAWordAway) {
  const struct {
    const char *longer, *shorter;
    bool inflection;
  } cases[] = {{"WORDS", "WORD", true},  {"BOXES", "BOX", true},    {"ENDED", "END", true},
               {"ENDING", "END", true},  {"BAKED", "BAKE", true},   {"BAKING", "BAKE", true},
               {"TRIES", "TRY", true},   {"STOPPED", "STOP", true}, {"WORDY", "WORD", false},
               {"SWORD", "WORD", false}, {"ENDER", "END", false},   {"WORD", "WORD", false}};
  for (const auto &c : cases)
    EXPECT_EQ(maker::IsInflectionOf(c.longer, c.shorter), c.inflection) << c.longer;
}

// The last answers' pairs test a word's letters against those left three
// 64-bit words at a time: the same answer as letter by letter, at the edges
// of the packed fields too (A and I end the first field, J begins the
// second), where a full neighbour must lend nothing, and with more left of a
// letter than a field holds.
TEST(MakerConstruct, PackedLetterCountsFitAsCountedOnes) {
  const struct {
    std::string word;
    std::vector<std::pair<char, int>> left;
    bool fits;
  } cases[] = {{"ZZZ", {{'Z', 3}}, true},
               {"ZZZ", {{'Z', 2}}, false},
               {"AI", {{'A', 1}, {'I', 1}}, true},
               {"AJ", {{'A', 1}, {'I', 63}}, false},
               {"IJ", {{'I', 1}, {'J', 1}, {'K', 63}}, true},
               {"R", {{'Q', 63}, {'S', 63}}, false},
               {"QQQQ", {{'Q', 200}}, true}};
  for (const auto &c : cases) {
    maker::LetterCounts left{};
    for (const auto &[letter, count] : c.left) left[letter - 'A'] = count;
    const maker::Candidate candidate = maker::MakeCandidate(c.word, 50);
    EXPECT_EQ(maker::FitsPacked(maker::PackCounts(candidate.counts), maker::PackCounts(left)),
              c.fits)
        << c.word;
    EXPECT_EQ(maker::Fits(candidate, left, maker::LettersIn(left)), c.fits) << c.word;
  }
}

TEST(MakerWordList, ReadsScoredAndPlainLists) {
  const maker::WordList list = maker::ReadWordList(
      "all in all;60\r\nWell-read;70\nplain\nr2d2;50\ncafé;50\nnoscore;x\nplain;80\n\nhigh;101\n"
      "Ωmega\n");
  std::vector<std::pair<std::string, int>> words;
  for (const auto &word : list.words) words.emplace_back(word.word, word.score);
  const std::vector<std::pair<std::string, int>> expected = {
      {"ALLINALL", 60}, {"WELLREAD", 70}, {"PLAIN", 80}, {"CAFE", 50}};
  EXPECT_EQ(words, expected);
  EXPECT_EQ(list.skippedLines, 4);
  EXPECT_EQ(list.firstSkippedLine, 4);
}

// An accented letter is its base letter, as in the puzzle's texts; a word
// with a letter A to Z cannot spell is left out whole, never cut short.
TEST(MakerWordList, CountsAnAccentedLetterAsItsBaseLetter) {
  const struct {
    const char *entry;
    const char *word;  // empty: the line is skipped
    std::vector<int> wordLengths;
  } cases[] = {
      {"café", "CAFE", {}},
      {"naïve", "NAIVE", {}},
      {"Brontë", "BRONTE", {}},
      {"SEÑOR", "SENOR", {}},
      {"façade", "FACADE", {}},
      {"cafe\u0301", "CAFE", {}},  // the accent typed as a character of its own
      {"Straße", "STRASSE", {}},
      {"Æsop", "AESOP", {}},
      {"œuvre", "OEUVRE", {}},
      {"Łódź", "LODZ", {}},
      {"crème brûlée", "CREMEBRULEE", {5, 6}},
      {"rock’n’roll", "ROCKNROLL", {}},
      {"þorn", "", {}},
      {"Ωmega", "", {}},
      {"naïve2", "", {}},
      {"caf\xE9", "", {}},  // not UTF-8
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.entry);
    const maker::WordList list = maker::ReadWordList(c.entry);
    if (*c.word == '\0') {
      EXPECT_TRUE(list.words.empty());
      EXPECT_EQ(list.skippedLines, 1);
      continue;
    }
    ASSERT_EQ(list.words.size(), 1u);
    EXPECT_EQ(list.words[0].word, c.word);
    EXPECT_EQ(list.words[0].wordLengths, c.wordLengths);
  }
}

// The draft the maker fills counts the quotation's and the author-title
// text's letters as the compiler does.
TEST(MakerLetters, AnAccentedLetterOfTheDraftCountsAsItsBaseLetter) {
  const AnswerDraft draft = Draft(Question("Brontë, Señor", "Naïve café’s façade-Straße"));
  EXPECT_EQ(draft.initials, "BRONTESENOR");
  EXPECT_EQ(maker::QuotationWords(draft),
            (std::vector<std::string>{"NAIVE", "CAFES", "FACADE", "STRASSE"}));
  EXPECT_EQ(draft.quotation, maker::CountLetters("NAIVECAFESFACADESTRASSE"));
}

TEST(MakerWordList, TheDefaultListLoads) {
  const maker::WordList &list = DefaultList();
  EXPECT_GT(list.words.size(), 100000u);
  std::set<std::string> words;
  for (const auto &word : list.words) {
    ASSERT_TRUE(maker::AllLetters(word.word) && maker::ToUpper(word.word) == word.word)
        << word.word;
    ASSERT_TRUE(word.score >= 0 && word.score <= 90) << word.word;
    words.insert(word.word);
  }
  // No proper names, abbreviations or contractions; no vulgar word nor its
  // inflections, while innocent words that merely begin like one stay.
  const struct {
    const char *word;
    bool listed;
  } cases[] = {{"QUOTATION", true}, {"PUZZLE", true},   {"WALDEN", false}, {"THOREAU", false},
               {"NATO", false},     {"DONT", false},    {"SHIT", false},   {"SHITTIER", false},
               {"BITCHES", false},  {"FUCKING", false}, {"BUTTER", true},  {"TITTER", true},
               {"SCATTER", true},   {"SPICY", true},    {"ASSASSIN", true}};
  for (const auto &entry : cases)
    EXPECT_EQ(words.count(entry.word) == 1, entry.listed) << entry.word;
}

TEST(MakerLetters, CountsWhatTheAnswersUseAndLeave) {
  const std::string sample = SampleText();
  // These must match the end of the sample exactly, as the cases below cut the text where they
  // begin.
  const std::string lastTwo =
      "  ELBOW = Joint in the middle of the arm\n"
      "  NEWBORN = A baby just arrived\n";
  // Without NEWBORN the letters B E N N O R W are left and the thirteenth initial is open; ELBOW
  // counts although its clue is missing. ELBOWS takes a seventh S where the quotation has 6.
  const struct {
    const char *name;
    std::string text;
    bool complete;
    std::vector<std::string> lines;
  } cases[] = {
      {"complete",
       sample,
       true,
       {"left over: none\n", "overdrawn: none\n", "initials still unanswered: none\n",
        " total         81       81     0\n"}},
      {"incomplete, the clues missing too",
       sample.substr(0, sample.find(lastTwo)) + "  ELBOW =\n",
       false,
       {"left over: B 1, E 1, N 2, O 1, R 1, W 1\n", "initials still unanswered: N (13)\n",
        "12 of 13 initials answered (THOREAUWALDEN)\n"}},
      {"overdrawn",
       sample.substr(0, sample.find(lastTwo)) + "  ELBOWS = x\n  NEWBORN = x\n",
       false,
       {"     S          6        7    -1  overdrawn\n", "overdrawn: S 1\n"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // complete starts as the wrong answer, so a tally that does not set it fails.
    bool complete = !c.complete;
    const std::string tally = maker::LetterTally(Draft(c.text), complete);
    EXPECT_EQ(complete, c.complete);
    for (const std::string &line : c.lines) EXPECT_NE(tally.find(line), std::string::npos) << tally;
  }
}

}  // namespace
