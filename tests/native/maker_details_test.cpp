// What a puzzle says beyond its record: every reader keeps the title,
// copyright, notes, completion message and whole clues; the puzzle text
// carries them; the page holds them beside its record.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "acrostic_fixture.h"
#include "maker/formats/puzzle_file.h"
#include "maker/model/answer_text.h"
#include "maker/model/answer_words.h"
#include "maker/model/dump.h"
#include "maker/record/binding.h"
#include "maker/record/puzzle_input.h"
#include "maker/record/web_page.h"
#include "maker_fixture.h"

namespace {

using maker::PuzzleDetails;
using maker_test::CompileOrDie;
using maker_test::kFixture;

using maker_test::CompileWhole;
using maker_test::ExpectSameDetails;
using maker_test::kAcrostics;

std::string Fixture(const std::string &name) { return maker_test::Acrostic(name); }

bool SameBytes(const TPuzzleRecord &a, const TPuzzleRecord &b) {
  return maker_test::SameRecord(a, b);
}

TEST(MakerDetails, EachReaderKeepsWhatItsFileSays) {
  const std::vector<std::string> edClues{"Short names", "Cul-de-sac"};
  const std::string byline = "Vorlix tests";
  const struct {
    const char *file;
    PuzzleDetails details;
  } cases[] = {
      {"ed.apz",
       {"Ed's Acrostic", "Ed", "Public domain", "", "Well done!", edClues, byline,
        "Ed's dead-end."}},
      // The solution typeset as the puzzle prints it is the quotation as written.
      {"ed-crosswordnexus.apz",
       {"Ed's Acrostic",
        "Ed",
        "© 2026 Vorlix tests. Public domain.",
        "",
        "Ed\n\n“Ed’s — dead-end!” [...]",
        {"Short names (3)", "Cul-de-sac (4-3)"},
        byline,
        "\"Ed’s — dead-end!\""}},
      // kotwords' completion message of a file without one: source, quote;
      // its <quote> is the quotation as written, where the solution is in
      // capitals.
      {"ed-kotwords.apz",
       {"Ed's Acrostic", "Ed", "Public domain", "A dead end", "Ed\n\nEd's dead-end.", edClues,
        byline, "Ed's dead-end."}},
      {"ed.jpz", {"Ed's Acrostic", "ED", "", "", "", edClues, byline, ""}},
      // kotwords begins the completion message with the source and the quotation.
      {"ed-kotwords.jpz",
       {"Ed's Acrostic", "Ed", "Public domain", "A dead end", "", edClues, byline,
        "Ed's dead-end."}},
      // A title that is the author-title text is not a title of its own.
      {"ed-forkyz.ipuz", {"", "Ed", "Public domain", "", "", edClues, byline, "Ed's dead-end."}},
      // kotwords' completion message is the quotation with its attribution.
      {"ed.json",
       {"", "Ed", "2023 Vorlix tests", "", "Ed’s dead-end. — Ed", edClues, "", "ED'S DEAD-END."}},
  };
  for (const auto &c : cases)
    ExpectSameDetails(CompileWhole(Fixture(c.file)).details, c.details, c.file);
  // XWordInfo credits its editor apart; kotwords joins the two.
  std::string json = Fixture("ed.json");
  json.insert(json.find('{') + 1, "\"author\": \"Kate Chin Park\", \"editor\": \"Ed &amp; Co\",");
  EXPECT_EQ(CompileWhole(json).details.byline, "Kate Chin Park / Edited by Ed & Co");
}

TEST(MakerDetails, ThePuzzleTextCarriesThemWithoutChangingTheRecord) {
  const std::string text =
      "Title: Ed's <Acrostic>\n"
      "Copyright: © 2026 Vorlix tests\n" +
      kFixture +
      "Notes: A first line\n"
      "  and a second\n"
      "Completion:\n"
      "  Well done → on to the next!\n";
  const maker::CompileResult result = maker::CompilePuzzleText(text);
  ASSERT_TRUE(result.record);
  EXPECT_TRUE(SameBytes(*result.record, CompileOrDie(kFixture)));
  ExpectSameDetails(result.details,
                    {"Ed's <Acrostic>",
                     "Ed",
                     "© 2026 Vorlix tests",
                     "A first line\nand a second",
                     "Well done → on to the next!",
                     {"Short names", "Cul-de-sac"},
                     "",
                     "Ed's dead-end."},
                    "text");
  maker::Diagnostics diagnostics;
  maker::ParsePuzzleText("Title: A\nTitle: B\n" + kFixture, diagnostics);
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_EQ(diagnostics[0].message, "Title is given twice (first on line 1)");
}

// Lines of a quotation that a text would read as comments (or headers) stay
// lines of the quotation in the dump, which compiles to the same record.
TEST(MakerDetails, TheDumpKeepsTheQuotationAsWritten) {
  const maker::CompileResult result = CompileWhole(Fixture("ed.apz"));
  for (const char *quotation : {"# Ed's\ndead-end.", "Ed's\n# dead-end.", "Ed's\ndead-end."}) {
    maker::PuzzleDetails details = result.details;
    details.quotation = quotation;
    const std::string dump = maker::DumpPuzzleText(*result.record, details);
    const maker::CompileResult again = maker::CompilePuzzleText(dump);
    ASSERT_TRUE(again.record) << dump;
    EXPECT_TRUE(SameBytes(*again.record, *result.record)) << dump;
    EXPECT_EQ(again.details.quotation, quotation) << dump;
    EXPECT_EQ(again.details.completion, result.details.completion) << dump;
  }
}

// A phrase is written with single spaces; its clue ends in its word lengths
// as published acrostics print them, and the record holds its letters.
TEST(MakerDetails, APhraseKeepsItsWordLengths) {
  const std::string text =
      kFixture.substr(0, kFixture.find("  DEADEND")) + "  DEAD END = A closed street\n";
  const maker::CompileResult result = maker::CompilePuzzleText(text);
  ASSERT_TRUE(result.record);
  EXPECT_EQ(result.record->ClueText(2), "A closed street (4, 3)");
  EXPECT_EQ(result.details.clues[1], "A closed street (4, 3)");
  const std::string dump = maker::DumpPuzzleText(*result.record, result.details);
  EXPECT_NE(dump.find("\nDEAD END = A closed street (4, 3) @"), std::string::npos) << dump;
  const maker::CompileResult again = maker::CompilePuzzleText(dump);
  ASSERT_TRUE(again.record) << dump;
  EXPECT_TRUE(SameBytes(*again.record, *result.record));
  EXPECT_EQ(again.details.clues, result.details.clues);
  const struct {
    const char *written;
    const char *letters;
    std::vector<int> lengths;
  } answers[] = {{"hot water bottle", "HOTWATERBOTTLE", {3, 5, 6}},
                 {"HOT  WATER", "HOT  WATER", {}},
                 {"ACT-OF GOD", "ACT-OF GOD", {}},
                 {"EYELETS", "EYELETS", {}}};
  for (const auto &answer : answers) {
    const maker::WrittenAnswer read = maker::ReadWrittenAnswer(answer.written);
    EXPECT_EQ(read.letters, answer.letters) << answer.written;
    EXPECT_EQ(read.wordLengths, answer.lengths) << answer.written;
  }
  // iPuz gives them apart, and its answer may part the words.
  std::string ipuz = Fixture("ed-forkyz.ipuz");
  const std::string clueB = "\"clue\": \"Cul-de-sac\"";
  ipuz.replace(ipuz.find(clueB), clueB.size(),
               clueB + ", \"enumeration\": \"4 3\", \"answer\": \"dead end\"");
  const maker::CompileResult fromIpuz = CompileWhole(ipuz);
  ASSERT_TRUE(fromIpuz.record);
  EXPECT_EQ(fromIpuz.details.clues[1], "Cul-de-sac (4 3)");
  EXPECT_NE(maker::DumpPuzzleText(*fromIpuz.record, fromIpuz.details).find("\nDEAD END = "),
            std::string::npos);
  // A clue's own lengths count once they add up to the answer's letters.
  EXPECT_EQ(maker::WordLengthsOfClue("Warmer (3,5, 6)", 14), (std::vector<int>{3, 5, 6}));
  EXPECT_TRUE(maker::WordLengthsOfClue("Warmer (3, 5, 6)", 13).empty());
  EXPECT_TRUE(maker::WordLengthsOfClue("Cul-de-sac (3-2-3)", 8).empty());
}

// Every reader gives the details back trimmed, and a title that repeats the
// author-title text is none; a control character has no place in them.
TEST(MakerDetails, AreTrimmedAndRefuseControlCharacters) {
  const maker::CompileResult repeated = maker::CompilePuzzleText("Title: Ed\n" + kFixture);
  ASSERT_TRUE(repeated.record);
  EXPECT_EQ(repeated.details.title, "");
  const maker::CompileResult refused =
      maker::CompilePuzzleText(kFixture + "Completion: Well\x01 done\n");
  EXPECT_FALSE(refused.record);
  ASSERT_EQ(refused.diagnostics.size(), 1u);
  EXPECT_EQ(refused.diagnostics[0].line, 9);
  EXPECT_NE(refused.diagnostics[0].message.find("the completion message holds the control"),
            std::string::npos)
      << refused.diagnostics[0].message;
  std::string ipuz = Fixture("ed-forkyz.ipuz");
  ipuz.replace(ipuz.find("\"Public domain\""), 15, "\"  Pub\\u0007lic \"");
  EXPECT_THROW(CompileWhole(ipuz), std::runtime_error);
}

const std::string kLongClue =
    "A street closed at one end, where those who enter must turn back the way they came, & "
    "which <b>no</b> through traffic uses (3-2-3)";

// The APZ fixture with kLongClue, as XML writes it, for its second clue.
std::string WithLongClue(const std::string &apz) {
  std::string text = apz;
  const std::string from = "Cul-de-sac";
  return text.replace(text.find(from), from.size(),
                      "A street closed at one end, where those who enter must turn back the way "
                      "they came, &amp; which &lt;b>no&lt;/b> through traffic uses (3-2-3)");
}

TEST(MakerDetails, LongCluesStayWholeBesideTheShortenedRecord) {
  const maker::CompileResult result = CompileWhole(WithLongClue(Fixture("ed.apz")));
  EXPECT_EQ(result.details.clues[1], kLongClue);
  const std::string recordClue = result.record->ClueText(2);
  EXPECT_EQ(recordClue.size(), 80u);
  EXPECT_EQ(recordClue.substr(77), "...");
  maker::ImportOptions strict;
  const maker::CompileResult refused =
      maker::CompilePuzzleSource(WithLongClue(Fixture("ed.apz")), strict);
  EXPECT_FALSE(refused.record);
  ASSERT_EQ(refused.diagnostics.size(), 1u);
  EXPECT_NE(refused.diagnostics[0].message.find("--shorten-clues"), std::string::npos)
      << refused.diagnostics[0].message;
}

// One verdict: a text that is ready counts its letters, makes its page and
// files; only a record asks for its clues to be cut, naming how.
TEST(MakerDetails, ClueLengthsStandOnlyInTheWayOfTheRecord) {
  const std::string text =
      kFixture.substr(0, kFixture.find("  DEADEND")) + "  DEADEND = " + std::string(95, 'x') + "\n";
  const maker::CompileResult verdict = maker::JudgePuzzleText(text);
  EXPECT_TRUE(verdict.Ready());
  ASSERT_EQ(verdict.notes.size(), 1u);
  EXPECT_EQ(verdict.notes[0].line, 8);
  const maker::AnswerDraft draft = maker::ReadAnswerDraft(text);
  EXPECT_TRUE(draft.problems.empty());
  bool complete = false;
  maker::LetterTally(draft, complete);
  EXPECT_TRUE(complete);
  const maker::CompileResult strict = maker::CompilePuzzleText(text);
  ASSERT_EQ(strict.diagnostics.size(), 1u);
  EXPECT_NE(strict.diagnostics[0].message.find("--shorten-clues"), std::string::npos);
}

// dump of another tool's file: a text that says all the file said and
// compiles to the record the file compiles to.
TEST(MakerDetails, DumpWritesEverythingAndCompilesToTheSameRecord) {
  for (const char *file : kAcrostics) {
    const maker::CompileResult direct = CompileWhole(Fixture(file));
    const std::string text = maker::DumpPuzzleText(*direct.record, direct.details);
    const maker::CompileResult again = maker::CompilePuzzleText(text, true);
    ASSERT_TRUE(again.record) << file << "\n" << text;
    EXPECT_TRUE(SameBytes(*again.record, *direct.record)) << file;
    ExpectSameDetails(again.details, direct.details, file);
  }
  const maker::CompileResult longClue = CompileWhole(WithLongClue(Fixture("ed.apz")));
  const std::string text = maker::DumpPuzzleText(*longClue.record, longClue.details);
  EXPECT_NE(text.find(kLongClue), std::string::npos) << text;
  EXPECT_FALSE(maker::CompilePuzzleText(text).record);
  EXPECT_TRUE(SameBytes(*maker::CompilePuzzleText(text, true).record, *longClue.record));
}

const std::string kTemplate =
    "<!DOCTYPE html>\n"
    "<script type=\"application/octet-stream\" id=\"vorlix-record\"></script>\n"
    "<script type=\"application/json\" id=\"vorlix-puzzle\"></script>\n"
    "<script>start()</script>\n";

TEST(MakerDetails, ThePageHoldsThemBesideItsRecord) {
  const maker::CompileResult result = CompileWhole(WithLongClue(Fixture("ed.apz")));
  const auto page = maker::MakePage(kTemplate, *result.record, result.details);
  ASSERT_TRUE(page);
  EXPECT_EQ(maker::RecordBytesOfPage(*page), maker::RecordBytes(*result.record));
  ExpectSameDetails(maker::DetailsOfPage(*page), result.details, "page");
  // The element's JSON as the page reads it: no "<" to end the element early.
  const std::string opening = "id=\"vorlix-puzzle\">";
  const auto begin = page->find(opening) + opening.size();
  const std::string json = page->substr(begin, page->find("</script>", begin) - begin);
  EXPECT_EQ(json.find('<'), std::string::npos) << json;
  EXPECT_NE(json.find("\\u003cb>no\\u003c/b>"), std::string::npos) << json;
  EXPECT_EQ(
      json.rfind("{\"title\":\"Ed's Acrostic\",\"byline\":\"Vorlix tests\",\"author\":\"Ed\",", 0),
      0u)
      << json;
}

// The player reads only its file's last 11519 bytes: the details go before
// them, and the record, the file's size and what the player does stay as
// they were without them.
TEST(MakerDetails, AProgramKeepsThemBeforeItsRecordWhereThePlayerNeverLooks) {
  const maker::CompileResult result = CompileWhole(WithLongClue(Fixture("ed.apz")));
  const std::string record = maker::RecordBytes(*result.record);
  for (const std::string &player : {std::string("MZ player"), "MZ" + std::string(700000, 'x')}) {
    const std::string program = maker::BindPuzzle(player, *result.record, result.details);
    const std::string bare = maker::BindPuzzle(player, *result.record);
    const std::string what = std::to_string(player.size()) + " bytes of player";
    EXPECT_EQ(program.compare(0, player.size(), player), 0) << what;
    EXPECT_EQ(program.substr(program.size() - PuzzleRecordSize), record) << what;
    EXPECT_EQ(program.size() == bare.size(), player.size() < 600000) << what;
    EXPECT_TRUE(SameBytes(maker::LoadRecord(program), *result.record)) << what;
    const maker::LoadedPuzzle loaded = maker::LoadPuzzle(program, {});
    ASSERT_TRUE(loaded.record) << what;
    ExpectSameDetails(loaded.details, result.details, what);
    ExpectSameDetails(maker::DetailsOfProgram(bare), {}, what);
  }
  EXPECT_EQ(maker::UnshownInWindow(*result.record, result.details),
            "the title, the byline, the copyright, the completion message, the quotation's "
            "punctuation and line breaks and the clues whole");
}

// A text always says more than its record: its quotation as written.
TEST(MakerDetails, APageOfARecordAloneLeavesTheElementEmpty) {
  const TPuzzleRecord record = CompileOrDie(kFixture);
  const auto page = maker::MakePage(kTemplate, record, {});
  ASSERT_TRUE(page);
  EXPECT_NE(page->find("id=\"vorlix-puzzle\"></script>"), std::string::npos);
  ExpectSameDetails(maker::DetailsOfPage(*page), {}, "plain page");
  // Damaged JSON, or clues that are not all texts, give nothing of them.
  const std::string element = "<script type=\"application/json\" id=\"vorlix-puzzle\">";
  for (const char *json : {"{\"clues\": [1, \"b\"]}", "{title", "[\"title\"]"}) {
    const PuzzleDetails details = maker::DetailsOfPage(element + json + "</script>");
    EXPECT_TRUE(details.clues.empty() && details.title.empty()) << json;
  }
}

}  // namespace
