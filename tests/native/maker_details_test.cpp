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
#include "maker/model/dump.h"
#include "maker/record/binding.h"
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
  const struct {
    const char *file;
    PuzzleDetails details;
  } cases[] = {
      {"ed.apz", {"Ed's Acrostic", "Ed", "Public domain", "", "Well done!", edClues}},
      {"ed-crosswordnexus.apz",
       {"Ed's Acrostic",
        "Ed",
        "© 2026 Vorlix tests. Public domain.",
        "",
        "Ed\n\n“Ed’s — dead-end!” [...]",
        {"Short names (3)", "Cul-de-sac (4-3)"}}},
      // kotwords' completion message of a file without one: source, quote.
      {"ed-kotwords.apz",
       {"Ed's Acrostic", "Ed", "Public domain", "A dead end", "Ed\n\nEd's dead-end.", edClues}},
      {"ed.jpz", {"Ed's Acrostic", "ED", "", "", "", edClues}},
      // kotwords begins the completion message with the source.
      {"ed-kotwords.jpz",
       {"Ed's Acrostic", "Ed", "Public domain", "A dead end", "Ed's dead-end.", edClues}},
      // A title that is the author-title text is not a title of its own.
      {"ed-forkyz.ipuz", {"", "Ed", "Public domain", "", "Ed's dead-end.", edClues}},
      {"ed.json", {"", "Ed", "2023 Vorlix tests", "", "", edClues}},
  };
  for (const auto &c : cases)
    ExpectSameDetails(CompileWhole(Fixture(c.file)).details, c.details, c.file);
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
                     {"Short names", "Cul-de-sac"}},
                    "text");
  maker::Diagnostics diagnostics;
  maker::ParsePuzzleText("Title: A\nTitle: B\n" + kFixture, diagnostics);
  ASSERT_FALSE(diagnostics.empty());
  EXPECT_EQ(diagnostics[0].message, "Title is given twice (first on line 1)");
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
  EXPECT_EQ(json.rfind("{\"title\":\"Ed's Acrostic\",\"author\":\"Ed\",", 0), 0u) << json;
}

TEST(MakerDetails, APageOfAPlainTextLeavesTheElementEmpty) {
  const TPuzzleRecord record = CompileOrDie(kFixture);
  const maker::CompileResult result = maker::CompilePuzzleText(kFixture);
  const auto page = maker::MakePage(kTemplate, record, result.details);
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
