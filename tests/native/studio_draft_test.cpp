// The studio's draft: what its page shows of a puzzle being written (counts,
// marks at their fields, squares), the puzzle text it saves and opens again,
// and the files it opens, all through the maker's own functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "maker/construct/word_list.h"
#include "maker/formats/import.h"
#include "maker/formats/puzzle_file.h"
#include "maker/lexicon/lexicon.h"
#include "maker/model/layout.h"
#include "maker/record/binding.h"
#include "studio/draft.h"
#include "studio/fill.h"

namespace {

using maker::Json;

studio::Draft EdDraft() {
  studio::Draft draft;
  draft.title = "Ed's End";
  draft.byline = "The tests";
  draft.author = "Ed";
  draft.quotation = "Ed's dead-end";
  draft.copyright = "2026 the tests";
  draft.notes = "First paragraph.\n\nSecond paragraph.";
  draft.completion = "Well done";
  draft.rows = {{"eds", "Short names"}, {"DEADEND", "Cul-de-sac"}};
  return draft;
}

std::string Read(const std::string &path) {
  std::ifstream in(VORLIX_SOURCE_DIR + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StudioDraft, AFinishedDraftShowsItsSquaresAndCompiles) {
  const Json analysis = studio::Analyze(EdDraft());
  EXPECT_TRUE(analysis["complete"].get<bool>());
  EXPECT_EQ(analysis["columns"], maker::DefaultColumns);
  EXPECT_EQ(analysis["letters"], 10);
  EXPECT_EQ(analysis["unanswered"], "");
  EXPECT_EQ(analysis["problems"].size(), 0u);
  // Every letter square numbered once, in a word's row and on the diagram.
  EXPECT_EQ(analysis["squares"].size(), 10u);
  EXPECT_EQ(analysis["rows"][0]["squares"].size(), 3u);
  EXPECT_EQ(analysis["rows"][1]["squares"].size(), 7u);
  EXPECT_EQ(analysis["rows"][1]["label"], "B");
  EXPECT_TRUE(studio::Compile(EdDraft()).record.has_value());
}

TEST(StudioDraft, CountsAndMarksAnUnfinishedDraftWithoutRefusingIt) {
  studio::Draft draft = EdDraft();
  draft.rows = {{"XEDS", ""}};
  draft.author = "Ed, ";
  const Json analysis = studio::Analyze(draft);
  EXPECT_FALSE(analysis["complete"].get<bool>());
  EXPECT_EQ(analysis["unanswered"], "D");
  EXPECT_EQ(analysis["over"][23], 1);  // the X
  EXPECT_EQ(analysis["left"][3], 3);   // three of the four D
  EXPECT_EQ(analysis["rows"][0]["marks"][0], "should begin with E");
  EXPECT_EQ(analysis["rows"][1]["marks"][0], "needs an answer beginning with D");
  // The command line's problems, each at the field it came from.
  bool clueMissingAtRow = false;
  for (const Json &problem : analysis["problems"])
    clueMissingAtRow |= problem["field"] == "answer" && problem["row"] == 0 &&
                        problem["message"] == "the word XEDS has no clue";
  EXPECT_TRUE(clueMissingAtRow) << analysis["problems"].dump();
}

TEST(StudioDraft, MarksAClueLongerThanTheRecordAndKeepsItWhole) {
  studio::Draft draft = EdDraft();
  draft.rows[0].clue = std::string(90, 'c');
  const Json analysis = studio::Analyze(draft);
  EXPECT_EQ(analysis["rows"][0]["marks"][0],
            "the clue has 90 characters; the Windows record holds 80");
  const maker::CompileResult compiled = studio::Compile(draft);
  ASSERT_TRUE(compiled.record);
  EXPECT_EQ(compiled.details.clues[0], std::string(90, 'c'));
}

TEST(StudioDraft, ItsPuzzleTextOpensAsTheSameDraft) {
  studio::Draft draft = EdDraft();
  draft.rows[0].answer = "EDS";
  draft.rows[1].clue = "";  // a draft the author has not finished opens too
  draft.completion = "Well done!";
  const studio::Draft opened = studio::OpenFile(studio::PuzzleText(draft));
  EXPECT_EQ(studio::JsonOfDraft(opened), studio::JsonOfDraft(draft));
  EXPECT_EQ(studio::JsonOfDraft(studio::DraftOfJson(studio::JsonOfDraft(draft))),
            studio::JsonOfDraft(draft));
  EXPECT_EQ(studio::DraftOfJson(studio::JsonOfDraft(draft)).completion, "Well done!");
  // Lines that would read as a heading, a setting or a comment stay where
  // they were typed.
  draft.notes = "Completion: not yet\n# not a comment\nWords: none";
  draft.completion = "Title: no title";
  EXPECT_EQ(studio::JsonOfDraft(studio::OpenFile(studio::PuzzleText(draft))),
            studio::JsonOfDraft(draft));
}

TEST(StudioDraft, ItsPuzzleTextKeepsTheQuotationAsWrittenAndTheByline) {
  studio::Draft draft = EdDraft();
  // A line that would read as a setting stays a line of the quotation.
  draft.quotation = "Ed's\nWords: dead-end";
  draft.rows[1].answer = "DEADENDWORDS";
  const std::string text = studio::PuzzleText(draft);
  EXPECT_NE(text.find("Byline: The tests\n"), std::string::npos) << text;
  const studio::Draft opened = studio::OpenFile(text);
  EXPECT_EQ(opened.quotation, draft.quotation);
  EXPECT_EQ(opened.byline, "The tests");
  EXPECT_EQ(studio::DraftOfJson(studio::JsonOfDraft(opened)).byline, "The tests");
  EXPECT_TRUE(studio::Analyze(draft)["complete"].get<bool>());
}

TEST(StudioDraft, OpensOtherToolsFilesAndNamesWhatIsWrong) {
  for (const char *file : {"ed.apz", "ed.jpz", "ed.ipuz", "ed.json", "ed-wrapped.json"}) {
    SCOPED_TRACE(file);
    const studio::Draft draft =
        studio::OpenFile(Read(std::string("/tests/native/acrostics/") + file));
    ASSERT_EQ(draft.rows.size(), 2u);
    EXPECT_EQ(draft.rows[1].answer, "DEADEND");
  }
  const studio::Draft apz = studio::OpenFile(Read("/tests/native/acrostics/ed.apz"));
  EXPECT_EQ(apz.quotation, "Ed's dead-end.");
  EXPECT_EQ(apz.byline, "Vorlix tests");
  EXPECT_EQ(apz.completion, "Well done!");
  try {
    studio::OpenFile("Columns: 40\nAuthor: Ed\nQuotation: Ed\n");
    ADD_FAILURE() << "a faulty text opened";
  } catch (const maker::ImportError &error) {
    EXPECT_STREQ(error.what(), "1: Columns must be a number from 1 to 31, not '40'");
  }
  EXPECT_THROW(studio::OpenFile(std::string("\0\1\2", 3)), maker::ImportError);
  try {
    studio::OpenFile("");
    ADD_FAILURE() << "an empty file opened";
  } catch (const maker::ImportError &error) {
    EXPECT_STREQ(error.what(), "the file is empty");
  }
}

// Each file is held to the bound the command line reads its kind to: any
// file to a puzzle program's, a puzzle text or another tool's file to a
// puzzle's, which a program larger than that still opens past.
TEST(StudioDraft, RefusesAFileLargerThanTheCommandLineReadsItsKindTo) {
  const std::string anyPuzzle = "too large for a puzzle, a puzzle program or a page (over 16 MiB)";
  EXPECT_EQ(studio::OpenRefusal(maker::MaxPlayerSize), std::nullopt);
  EXPECT_EQ(studio::OpenRefusal(maker::MaxPlayerSize + 1), anyPuzzle);
  EXPECT_EQ(studio::OpenRefusal(std::uint64_t{5} << 30), anyPuzzle) << "past what 32 bits count";

  const std::string text = studio::PuzzleText(EdDraft());
  const maker::CompileResult compiled = studio::Compile(EdDraft());
  ASSERT_TRUE(compiled.record);
  const std::string program =
      maker::BindPuzzle("MZ" + std::string(maker::MaxSourceSize, '\0'), *compiled.record);
  const auto padded = [](const std::string &bytes, std::size_t size, char filler) {
    return bytes + std::string(size - bytes.size(), filler);
  };
  EXPECT_EQ(studio::OpenFile(program).rows[1].answer, "DEADEND");
  EXPECT_EQ(studio::OpenFile(padded(text, maker::MaxSourceSize, '\n')).rows[1].answer, "DEADEND");
  const struct {
    const char *file;
    std::string bytes;
    std::string refusal;
  } cases[] = {
      {"text", padded(text, maker::MaxSourceSize + 1, '\n'), "too large for a puzzle (over 4 MiB)"},
      {"iPuz", padded(Read("/tests/native/acrostics/ed.ipuz"), maker::MaxSourceSize + 1, ' '),
       "too large for a puzzle (over 4 MiB)"},
      {"program", padded(program, maker::MaxPlayerSize + 1, '\0'), anyPuzzle},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    try {
      studio::OpenFile(c.bytes);
      ADD_FAILURE() << "opened";
    } catch (const maker::ImportError &error) {
      EXPECT_EQ(error.what(), c.refusal);
    }
  }
}

TEST(StudioDraft, FindsAnswersForTheEmptyRowsAndKeepsTheWrittenOnes) {
  studio::Draft draft;
  draft.author = "Ed";
  draft.quotation = "Ed's dead-end";
  draft.rows = {{"", ""}, {"DEADEND", ""}};
  maker::WordList list = maker::ReadWordList("eds\ndeadend\ndense\n");
  maker::ConstructOptions options;
  options.minLength = 3;
  const maker::ConstructResult found = studio::FindAnswers(draft, list, options);
  ASSERT_EQ(found.refusal.reason, "");
  EXPECT_EQ(found.answers, (std::vector<std::string>{"EDS", "DEADEND"}));
  draft.rows[1].answer = "D3AD";
  EXPECT_NE(studio::FindAnswers(draft, list, options).refusal.reason.find("mend it first"),
            std::string::npos);

  // What to change, named by the fields of Find answers.
  draft.rows[1].answer = "";
  options.use = {"EDS", "ENDED"};
  options.minScore = 20;
  EXPECT_EQ(studio::RefusalText(studio::FindAnswers(draft, list, options).refusal),
            "ENDED in Words to use: no answer beginning with E is left for it; try fewer Words to "
            "use");
  options.use.clear();
  list = maker::ReadWordList("eds\n");
  EXPECT_EQ(studio::RefusalText(studio::FindAnswers(draft, list, options).refusal),
            "no word of the list begins with D and fits the quotation's letters (at least 3 "
            "letters, score at least 20); try a longer Word list, a lower Minimum length, or a "
            "lower Minimum score");

  // Answers of 14 letters on average, and one C too few among the words.
  draft.author = "Ab";
  draft.quotation = "A b " + std::string(26, 'c');
  draft.rows = {{"", ""}, {"", ""}};
  list = maker::ReadWordList("a" + std::string(13, 'c') + "\nb" + std::string(12, 'c') + "\n");
  EXPECT_NE(studio::RefusalText(studio::FindAnswers(draft, list, {}).refusal)
                .find(", or a longer Author and title (more, shorter answers)"),
            std::string::npos);
}

TEST(StudioDraft, KeepsEverythingItHoldsThroughItsJson) {
  studio::Draft draft = EdDraft();
  draft.rows[0].clueFor = "eds";
  draft.rows[1].found = true;
  draft.cluesAside["DENSE"] = "Thick";
  const studio::Draft kept = studio::DraftOfJson(studio::JsonOfDraft(draft));
  EXPECT_EQ(kept.completion, "Well done");
  EXPECT_EQ(kept.rows[0].clueFor, "eds");
  EXPECT_TRUE(kept.rows[1].found);
  EXPECT_EQ(kept.cluesAside.at("DENSE"), "Thick");
  EXPECT_EQ(studio::JsonOfDraft(kept), studio::JsonOfDraft(draft));
}

// Each limit is marked at its field as soon as it is typed, in words, and the
// counts go on counting the letters the quotation has.
// The studio reads an accented letter as the command line does, in the
// draft's texts and in a word list the author uploads.
TEST(StudioDraft, CountsAnAccentedLetterAsItsBaseLetter) {
  studio::Draft draft = EdDraft();
  draft.author = "Éd";
  draft.quotation = "Éd's déad-ënd";
  const Json analysis = studio::Analyze(draft);
  EXPECT_TRUE(analysis["complete"].get<bool>()) << analysis["problems"].dump();
  EXPECT_EQ(analysis["letters"], 10);
  EXPECT_EQ(analysis["rows"][0]["initial"], "E");
  EXPECT_EQ(analysis["rows"][1]["initial"], "D");

  draft.rows = {{"", ""}, {"", ""}};
  const maker::WordList list = maker::ReadWordList("éds\ndéadend\ndense\n");
  maker::ConstructOptions options;
  options.minLength = 3;
  const maker::ConstructResult found = studio::FindAnswers(draft, list, options);
  ASSERT_EQ(found.refusal.reason, "");
  EXPECT_EQ(found.answers, (std::vector<std::string>{"EDS", "DEADEND"}));
}

TEST(StudioDraft, MarksLimitsWhileTyping) {
  const auto marksAt = [](const Json &analysis, const std::string &field) {
    std::vector<std::string> marks;
    for (const Json &problem : analysis["problems"])
      if (problem["field"] == field) marks.push_back(problem["message"]);
    return marks;
  };
  studio::Draft draft;
  draft.author = "Ed";
  for (int word = 0; word < 90; ++word) draft.quotation += "abcdefg ";
  Json analysis = studio::Analyze(draft);
  EXPECT_EQ(analysis["letters"], 630);
  EXPECT_EQ(marksAt(analysis, "quotation"),
            std::vector<std::string>{"the quotation needs 23 rows of 31 columns; at most 21 fit: "
                                     "42 letters too many (row 22 holds 'ABCDEFG')"});

  draft.quotation = "Ed is dead";
  draft.author = "Zed";
  EXPECT_EQ(marksAt(studio::Analyze(draft), "author"),
            std::vector<std::string>{"an answer begins with Z, and the quotation has no Z"});
  draft.author = "Edddd ee";
  EXPECT_EQ(marksAt(studio::Analyze(draft), "author"),
            (std::vector<std::string>{"4 answers begin with D, and the quotation has only 3",
                                      "3 answers begin with E, and the quotation has only 2"}));
  draft.quotation = "";
  EXPECT_EQ(marksAt(studio::Analyze(draft), "author"), std::vector<std::string>{})
      << "a quotation not yet written lacks nothing";

  draft.author = std::string(33, 'e');
  draft.quotation = std::string(40, 'e');
  analysis = studio::Analyze(draft);
  EXPECT_EQ(marksAt(analysis, "author"),
            std::vector<std::string>{"33 initials, 3 more than the 30 answers a puzzle holds"});
  EXPECT_EQ(analysis["rows"].size(), 33u);
  EXPECT_EQ(analysis["rows"][30]["marks"][0], "beyond the 30 answers a puzzle holds");
  EXPECT_EQ(analysis["rows"][29]["marks"][0], "needs an answer beginning with E");
}

// A clue belongs to the answer it was written for: another fill sets it
// aside with its answer and brings it back with it; what the author wrote
// stays where it is.
TEST(StudioDraft, AnotherFillKeepsEachClueWithItsAnswer) {
  studio::Draft draft;
  draft.author = "Tide";
  draft.rows = {{"TATTOOED", "Inked", "TATTOOED", true},
                {"IDEA", "Notion", "IDEA", false},
                {"", "", "", false},
                {"ENDS", "Stops", "ends", true}};
  draft = studio::TakeFill(draft, {"TASSELS", "IRKED", "DOVE", "EASE"}, true);
  EXPECT_EQ(draft.rows[0].answer, "TASSELS");
  EXPECT_EQ(draft.rows[0].clue, "") << "no clue of another answer";
  EXPECT_EQ(draft.rows[1].answer, "IDEA") << "the author's answer";
  EXPECT_EQ(draft.rows[1].clue, "Notion");
  EXPECT_EQ(draft.rows[2].answer, "DOVE");
  EXPECT_TRUE(draft.rows[2].found);
  EXPECT_EQ(draft.cluesAside,
            (std::map<std::string, std::string>{{"TATTOOED", "Inked"}, {"ENDS", "Stops"}}));
  draft = studio::TakeFill(draft, {"TATTOOED", "IRKED", "DOVE", "EASE"}, true);
  EXPECT_EQ(draft.rows[0].clue, "Inked") << "back with its answer";
  EXPECT_EQ(draft.rows[3].answer, "EASE") << "the same answer keeps its place";
  EXPECT_EQ(draft.cluesAside.count("TATTOOED"), 0u);

  // Without another fill only the empty rows are filled.
  draft.rows[2].answer = "";
  draft = studio::TakeFill(draft, {"TOAST", "IRKED", "DIVE", "EARS"}, false);
  EXPECT_EQ(draft.rows[0].answer, "TATTOOED");
  EXPECT_EQ(draft.rows[2].answer, "DIVE");

  // A phrase is one answer however its words are parted.
  draft.rows[2] = {"dog days", "Summer's heat", "DOGDAYS", false};
  EXPECT_EQ(studio::Analyze(draft)["rows"][2]["marks"], Json::array());

  // A clue left on another answer by hand is marked, never moved.
  draft.rows[0].answer = "TATTOOS";
  draft.rows[0].found = false;
  const Json analysis = studio::Analyze(draft);
  EXPECT_EQ(analysis["rows"][0]["marks"].back(), "the clue was written for TATTOOED");
}

TEST(StudioDraft, FindsAnswersOfOneLemmaApartWithWordNetAsTheCommandLineDoes) {
  studio::Draft draft;
  draft.author = "Mm";
  draft.quotation = "Mice, mouse";
  const maker::WordList list = maker::ReadWordList("mice\nmouse\n");
  // Both answers begin with M, so either may come first.
  std::vector<std::string> found = studio::FindAnswers(draft, list, {}).answers;
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"MICE", "MOUSE"}))
      << "the regular endings do not tell MICE from MOUSE";
  EXPECT_TRUE(studio::FindAnswers(draft, list, {}, {}, &maker::DefaultLexicon()).Refused());
}

TEST(StudioDraft, AnotherFillFindsAFillUnlikeTheOneItHas) {
  studio::Draft draft;
  draft.author = "Ed";
  draft.quotation = "Ed's dead-end dense";
  const maker::WordList list = maker::ReadWordList("eds\ndeadenddense\nedsdense\ndeadend\n");
  maker::ConstructOptions options;
  options.minLength = 3;
  EXPECT_EQ(studio::AnotherFill(draft, list, options).result.answers.size(), 2u)
      << "with nothing found before, any fill is another";
  const maker::ConstructResult first = studio::FindAnswers(draft, list, options);
  ASSERT_EQ(first.refusal.reason, "");
  draft = studio::TakeFill(draft, first.answers, false);
  const studio::AnotherFillResult another = studio::AnotherFill(draft, list, options);
  ASSERT_EQ(another.result.refusal.reason, "");
  EXPECT_NE(another.result.answers, first.answers);
  draft = studio::TakeFill(draft, another.result.answers, true);
  EXPECT_EQ(draft.rows[0].answer, another.result.answers[0]);
}

}  // namespace
