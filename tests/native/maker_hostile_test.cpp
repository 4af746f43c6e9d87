// Hostile and careless files: each is refused in one line that names the
// case, after work bounded by what a puzzle can be rather than by the file;
// what one file format cannot carry is refused when it is read; inputs are
// told by their content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "acrostic_fixture.h"
#include "maker/formats/json_input.h"
#include "maker/formats/puzzle_file.h"
#include "maker/formats/xml_tree.h"
#include "maker/model/dump.h"
#include "maker/record/binding.h"
#include "maker/record/puzzle_input.h"
#include "maker/record/web_page.h"
#include "maker_fixture.h"
#include "tests/common/hostile_inputs.h"

namespace {

using maker_test::Acrostic;
using maker_test::kFixture;

std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("no '" + from + "' to replace");
  return text.replace(at, from.size(), to);
}

// What the maker says of a file given as a puzzle: its refusal, its
// problems, or that it was read.
std::string Verdict(const std::string &bytes) {
  try {
    maker::ImportOptions options;
    options.shortenClues = true;
    const maker::LoadedPuzzle loaded = maker::LoadPuzzle(bytes, options);
    if (loaded.record) return "read";
    std::string problems;
    for (const auto &d : loaded.diagnostics)
      problems += std::to_string(d.line) + ": " + d.message + "\n";
    return problems;
  } catch (const maker::ImportError &error) {
    return error.what();
  }
}

TEST(HostileInputs, EachClassIsRefusedInOneLineThatNamesIt) {
  for (const hostile::Input &input : hostile::Inputs(false)) {
    const std::string verdict = Verdict(input.bytes);
    EXPECT_NE(verdict.find(input.refusal), std::string::npos) << input.name << ": " << verdict;
    EXPECT_EQ(verdict.find('\n'), std::string::npos) << input.name;
  }
}

TEST(HostileInputs, XmlTextIsKeptOnceAndReadInDocumentOrder) {
  const maker::XmlElement root = maker::ParseXml("<a>one <b>two <c>three</c></b> four<d/>five</a>");
  EXPECT_EQ(root.text, "one  fourfive");
  EXPECT_EQ(root.children[0].text, "two ");
  EXPECT_EQ(root.Text(), "one two three fourfive");
  EXPECT_EQ(root.children[0].Text(), "two three");
}

// A text with a problem on every line is named by its first hundred.
TEST(HostileInputs, ATextOfEndlessProblemsIsNamedByItsFirst) {
  const std::string verdict = Verdict(kFixture + hostile::Repeated("Columns: x\n", 100000));
  EXPECT_LT(std::count(verdict.begin(), verdict.end(), '\n'), 110);
  EXPECT_NE(verdict.find("the rest of the text was not read"), std::string::npos);
  // One line echoed in a message is cut, not repeated whole.
  const std::string line = Verdict(kFixture + "Title: t\n" + std::string(100000, 'x') + "\n");
  EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
}

std::string Utf16(const std::string &ascii, bool bom = true) {
  std::string bytes = bom ? "\xFF\xFE" : "";
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

TEST(HostileInputs, MessagesNameTheCase) {
  const std::string jpz = Acrostic("ed.jpz");
  const std::string json = Acrostic("ed.json");
  const struct {
    const char *name;
    std::string bytes;
    std::string verdict;
  } cases[] = {
      {"UTF-16 JSON", Utf16(json), "the file is in UTF-16; save it as UTF-8"},
      {"UTF-16 JSON without its mark", Utf16(json, false), "save it as UTF-8"},
      {"UTF-16 puzzle text", Utf16(kFixture), "the file is in UTF-16; save it as UTF-8"},
      // XML says its encoding: both XML readers take UTF-16.
      {"UTF-16 XML", Utf16(Replaced(jpz, "UTF-8", "UTF-16")), "read"},
#ifndef _WIN32
      {"a zip of a folder and the puzzle in it",
       hostile::Zip({{"ed/", "", 0}, {"ed/ed.jpz", jpz, 8}}), "read"},
      {"a zip of folders only", hostile::Zip({{"ed/", "", 0}}), "holds no file, only folders"},
      {"a zip packed with bzip2", hostile::Zip({{"ed.jpz", "BZh91AY&SY", 12}}),
       "packed with bzip2, which the maker does not unpack"},
      {"a zip packed with LZMA", hostile::Zip({{"ed.jpz", "lzma", 14}}), "packed with LZMA"},
#endif
      {"a lone surrogate packed", hostile::PackedXWordInfo(u"{\"answerKey\": \"ED\xD800\"}"),
       "the packed 'data' unpacks to a lone UTF-16 surrogate"},
      {"a lone surrogate in JSON", Replaced(json, "ED'S", "\\uD800ED'S"), "surrogate"},
      {"a backwards range over cells without numbers",
       Replaced(jpz, "<word id=\"2\" x=\"1-3\" y=\"4\"/>", "<word id=\"2\" x=\"3-1\" y=\"3\"/>"),
       "clue A: the cell at 3,3 has no square number, so is no letter of the quotation"},
      {"a long JSON value in a message",
       Replaced(json, "\"Short <i>names</i>\"", "{\"text\": \"" + std::string(200000, 'x') + "\"}"),
       "'clues' holds {\"text\":\"xxxx"},
  };
  for (const auto &c : cases) {
    const std::string verdict = Verdict(c.bytes);
    EXPECT_NE(verdict.find(c.verdict), std::string::npos) << c.name << ": " << verdict;
    EXPECT_LT(verdict.size(), 400u) << c.name;
    EXPECT_EQ(verdict.find('\n'), std::string::npos) << c.name;
  }
}

// A puzzle text as long as a record is still a text, and a page's record is
// the one its browser plays.
TEST(HostileInputs, InputsAreToldByTheirContent) {
  std::string text = kFixture;
  text += "# " + std::string(PuzzleRecordSize - text.size() - 3, 'x') + "\n";
  ASSERT_EQ(text.size(), PuzzleRecordSize);
  EXPECT_EQ(Verdict(text), "read");
  EXPECT_FALSE(maker::IsRecordFile(text));
  try {
    maker::LoadRecord(text);
    ADD_FAILURE() << "a text of a record's length taken for a record";
  } catch (const maker::ImportError &error) {
    EXPECT_NE(std::string(error.what()).find("(a puzzle text?)"), std::string::npos);
  }
  EXPECT_TRUE(maker::IsRecordFile(maker::RecordBytes(maker_test::CompileOrDie(kFixture))));

  const std::string record =
      "<script type=\"application/octet-stream\" id=\"vorlix-record\"></script>";
  const auto page = maker::MakePage("<!DOCTYPE html>\n" + record + "\n<p>x</p>",
                                    maker_test::CompileOrDie(kFixture));
  ASSERT_TRUE(page);
  EXPECT_EQ(Verdict(*page), "read");
  const std::string other = "<script type=\"application/octet-stream\" id=\"vorlix-record\">" +
                            std::string(20, 'A') + "</script>";
  const struct {
    const char *name;
    std::string page;
    const char *verdict;
  } cases[] = {
      {"a record in a comment", Replaced(*page, "<p>", "<!-- " + other + " --><p>"),
       "the page holds a puzzle record inside an HTML comment"},
      {"a second record", Replaced(*page, "<p>", other + "<p>"),
       "the page holds a puzzle record twice"},
      // A script's text is no markup, whatever it says.
      {"a record's tag inside a script", Replaced(*page, "<p>", "<script>'" + other + "'</script>"),
       "read"},
      {"a record's tag inside a comment's text",
       Replaced(*page, "<p>", "<!-- no vorlix-record here --><p>"), "read"},
  };
  for (const auto &c : cases) EXPECT_EQ(Verdict(c.page).find(c.verdict), 0u) << c.name;
}

// Every text field is checked when the puzzle is read for what some file
// cannot carry, so no writer meets it.
TEST(HostileInputs, NoFieldTakesWhatAFileCannotCarry) {
  const std::string withDetails =
      "Title: T\nByline: B\nCopyright: C\n" + kFixture + "Notes: N\nCompletion: D\n";
  const struct {
    const char *field;
    std::string from;
    std::string to;
  } fields[] = {
      {"the title", "Title: T", "Title: T\xEF\xBF\xBE"},
      {"the byline", "Byline: B", "Byline: B\xEF\xBF\xBE"},
      {"the copyright", "Copyright: C", "Copyright: C\xEF\xBF\xBF"},
      {"the notes", "Notes: N", "Notes: N\xEF\xBF\xBE"},
      {"the completion message", "Completion: D", "Completion: D\xEF\xBF\xBF"},
      {"the clue of EDS", "Short names", "Short \xEF\xBF\xBE names"},
      {"the author-title text", "Author: Ed", "Author: Ed\xEF\xBF\xBE"},
  };
  for (const auto &f : fields) {
    const std::string verdict = Verdict(Replaced(withDetails, f.from, f.to));
    EXPECT_NE(verdict.find(std::string(f.field) + " holds"), std::string::npos)
        << f.field << ": " << verdict;
  }
  // The files of other tools are held to the same checks.
  const std::string ipuz = Acrostic("ed.ipuz");
  EXPECT_NE(
      Verdict(Replaced(ipuz, "\"title\": \"Ed\"", "\"title\": \"Ed\", \"notes\": \"\\uFFFE\""))
          .find("the notes holds '\xEF\xBF\xBE' (U+FFFE), which is no character"),
      std::string::npos);
  EXPECT_NE(
      Verdict(Replaced(ipuz, "\"title\": \"Ed\"", "\"title\": \"Ed\", \"copyright\": \"a\\nb\""))
          .find("the copyright holds a line break; it is one line"),
      std::string::npos);
  // And so are the texts a page carries beside its record.
  maker::PuzzleDetails details;
  details.notes = "marked";
  const auto page = maker::MakePage(
      "<script type=\"application/octet-stream\" id=\"vorlix-record\"></script>"
      "<script type=\"application/json\" id=\"vorlix-puzzle\"></script>",
      maker_test::CompileOrDie(kFixture), details);
  ASSERT_TRUE(page);
  EXPECT_EQ(Verdict(*page), "read");
  EXPECT_NE(Verdict(Replaced(*page, "marked", "\\uFFFF")).find("the notes holds"),
            std::string::npos);
}

// Whatever a field says, its dump reads back as the same text.
TEST(HostileInputs, DumpWritesEveryFieldSoThatItReadsBackTheSame) {
  const std::string awkward[] = {"Completion: not the end", "# not a comment",
                                 "\\ a backslash",          "Words:",
                                 "  Title: indented ",      "tab\there @ 1,1"};
  for (const std::string &line : awkward) {
    const std::string quoted = maker::Json(line).dump();
    const std::string escaped = quoted.substr(1, quoted.size() - 2);
    const std::string ipuz = Replaced(
        Replaced(Replaced(Acrostic("ed.ipuz"), "\"author\": \"Vorlix tests\",\n", ""),
                 "\"title\": \"Ed\"",
                 "\"title\": \"" + escaped + "\", \"copyright\": \"" + escaped +
                     "\", \"author\": \"" + escaped + "\", \"notes\": \"first\\n" + escaped +
                     "\\n\\n" + escaped + "\", \"explanation\": \"" + escaped + "\\nlast\""),
        // A clue takes no tab.
        "\"Short names\"", line.find('\t') == std::string::npos ? quoted : "\"Short names\"");
    const maker::CompileResult source = maker_test::CompileWhole(ipuz);
    const std::string dump = maker::DumpPuzzleText(*source.record, source.details);
    const maker::CompileResult again = maker::CompilePuzzleText(dump, true);
    ASSERT_TRUE(again.record) << line << "\n" << dump;
    EXPECT_TRUE(maker_test::SameRecord(*again.record, *source.record)) << line;
    maker_test::ExpectSameDetails(again.details, source.details, line);
  }
}

}  // namespace
