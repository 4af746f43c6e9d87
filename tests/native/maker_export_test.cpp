// APZ and JPZ out, and the round trips: every fixture of every format read,
// written in each format and read again gives the same record and the same
// details. The writers are held to the rules of maker/FORMAT.md, taken from
// the readers of Crossword Nexus's solver and of kotwords.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acrostic_fixture.h"
#include "maker/formats/import.h"
#include "maker/formats/ipuz_export.h"
#include "maker/formats/xml_export.h"
#include "maker/formats/xml_tree.h"
#include "maker/formats/xml_writer.h"
#include "maker/model/dump.h"
#include "maker/model/text_util.h"
#include "maker_fixture.h"

namespace {

using maker::XmlElement;
using maker_test::Acrostic;
using maker_test::CompileWhole;
using maker_test::ExpectSameDetails;
using maker_test::SameRecord;

struct Writer {
  const char *name;
  std::string (*write)(const TPuzzleRecord &, const maker::PuzzleDetails &);
};

const Writer kWriters[] = {
    {"iPuz", maker::ExportIpuz}, {"APZ", maker::ExportApz}, {"JPZ", maker::ExportJpz}};

// A text with every detail, a long clue and the characters XML must escape.
const std::string kRichText =
    "Title: Ed's <Acrostic> & \"more\"\n"
    "Byline: Kate & <Alex>\n"
    "Copyright: © 2026 Vorlix tests\n"
    "Columns: 5\n"
    "Author: Ed\n"
    "Notes: First paragraph, → with an arrow.\n"
    "\n"
    "  Second paragraph.\n"
    "Completion: Well <done>!\n"
    "Quotation: \"Ed's\n"
    "  dead-end.\"\n"
    "Words:\n"
    "  EDS = Short names & nicknames\n"
    "  DEAD END = A street closed at one end, where those who enter must turn back the way they "
    "came\n";

std::vector<std::pair<std::string, std::string>> Sources() {
  std::vector<std::pair<std::string, std::string>> sources;
  for (const char *file : maker_test::kAcrostics) sources.push_back({file, Acrostic(file)});
  sources.push_back({"rich text", kRichText});
  return sources;
}

TEST(MakerExport, EveryFormatReadsBackAsTheSamePuzzle) {
  for (const auto &[name, bytes] : Sources()) {
    const maker::CompileResult source = CompileWhole(bytes);
    for (const Writer &writer : kWriters) {
      const std::string what = name + " as " + writer.name;
      const std::string written = writer.write(*source.record, source.details);
      const maker::CompileResult again = CompileWhole(written);
      EXPECT_TRUE(SameRecord(*again.record, *source.record)) << what << "\n" << written;
      ExpectSameDetails(again.details, source.details, what);
      EXPECT_TRUE(maker::ReadsBackAs(written, *source.record)) << what;
    }
  }
}

TEST(MakerExport, ApzToJpzToIpuzToApzLosesNothing) {
  for (const std::string &start : {Acrostic("ed-crosswordnexus.apz"), Acrostic("ed.apz")}) {
    const maker::CompileResult apz = CompileWhole(start);
    const maker::CompileResult jpz = CompileWhole(maker::ExportJpz(*apz.record, apz.details));
    const maker::CompileResult ipuz = CompileWhole(maker::ExportIpuz(*jpz.record, jpz.details));
    const std::string last = maker::ExportApz(*ipuz.record, ipuz.details);
    EXPECT_EQ(last, maker::ExportApz(*apz.record, apz.details));
    const maker::CompileResult back = CompileWhole(last);
    EXPECT_TRUE(SameRecord(*back.record, *apz.record));
    ExpectSameDetails(back.details, apz.details, "APZ, JPZ, iPuz, APZ");
  }
}

std::vector<std::string> ElementLines(const XmlElement &root, const char *name) {
  return maker::NonBlankLines(root.Child(name)->text);
}

// Crossword Nexus's solver (jscrossword src/formats/apz.js) cuts <solution>
// into rows of <metadata><width> characters, a space a block; kotwords
// (formats/Apz.kt) takes <suggestedwidth>, <gridkey>, <answers> and <clues>
// one a line, and both take <title>, <copyright> and <description>.
TEST(MakerExport, ApzFollowsItsReaders) {
  const maker::CompileResult source = CompileWhole(kRichText);
  const XmlElement root = maker::ParseXml(maker::ExportApz(*source.record, source.details));
  EXPECT_EQ(root.name, "puzzle");
  const XmlElement &metadata = *root.Child("metadata");
  EXPECT_EQ(metadata.Child("title")->text, "Ed's <Acrostic> & \"more\"");
  EXPECT_EQ(metadata.Child("copyright")->text, "© 2026 Vorlix tests");
  EXPECT_EQ(metadata.Child("description")->text, source.details.notes);
  EXPECT_EQ(metadata.Child("apzversion")->text, "1.0");
  EXPECT_EQ(metadata.Child("width")->text, "5");
  EXPECT_EQ(metadata.Child("suggestedwidth")->text, "5");
  // ED'S. / DEAD- / END.. with the last row's black squares left to trimming.
  EXPECT_EQ(root.Child("solution")->text, "ED'S DEAD-END  ");
  EXPECT_EQ(root.Child("source")->text, "Ed");
  EXPECT_EQ(metadata.Child("creator")->text, "Kate & <Alex>");
  EXPECT_EQ(root.Child("quote")->text, "\"Ed's\ndead-end.\"");
  // A phrase's letters run together, as the solver makes a square of each
  // character; its clue gives the word lengths.
  EXPECT_EQ(ElementLines(root, "answers"), (std::vector<std::string>{"EDS", "DEADEND"}));
  EXPECT_EQ(source.details.clues[1].substr(source.details.clues[1].size() - 6), "(4, 3)");
  EXPECT_EQ(ElementLines(root, "clues"), source.details.clues);
  const std::vector<std::string> gridKey = ElementLines(root, "gridkey");
  ASSERT_EQ(gridKey.size(), 2u);
  EXPECT_EQ(maker::SplitWords(gridKey[1]).size(), 7u);
  EXPECT_EQ(root.Child("completion")->text, "Well <done>!");
}

std::vector<const XmlElement *> Cells(const XmlElement &grid, const std::string &y) {
  std::vector<const XmlElement *> row;
  for (const XmlElement *cell : grid.Children("cell"))
    if (cell->Attribute("y") == y) row.push_back(cell);
  return row;
}

std::string RowText(const std::vector<const XmlElement *> &row) {
  std::string text;
  for (const XmlElement *cell : row) {
    const std::string type = cell->Attribute("type").value_or("");
    text += type == "void"    ? "_"
            : type == "block" ? "#"
                              : cell->Attribute("solution").value_or("?");
  }
  return text;
}

// kotwords' acrostic layout (model/Acrostic.kt): the grid as wide as the two
// answer columns with their clue cells and one cell more (and at least as
// wide as the quotation), the room over that going before the right column;
// the quotation's rows centred, a void row, the answers' first letters
// centred (word 900), a void row, then the answers.
TEST(MakerExport, JpzFollowsKotwordsLayout) {
  const maker::CompileResult source = CompileWhole(kRichText);
  const XmlElement root = maker::ParseXml(maker::ExportJpz(*source.record, source.details));
  EXPECT_EQ(root.name, "crossword-compiler-applet");
  // kotwords' completion message: the source, the quotation, then the message.
  EXPECT_EQ(root.Find("completion")->text, "Ed\n\n\"Ed's\ndead-end.\"\n\nWell <done>!");
  EXPECT_EQ(root.Find("creator")->text, "Kate & <Alex>");
  const XmlElement &puzzle = *root.Child("rectangular-puzzle");
  EXPECT_EQ(puzzle.Find("title")->text, "Ed's <Acrostic> & \"more\"");
  const XmlElement &acrostic = *puzzle.Child("acrostic");
  const XmlElement &grid = *acrostic.Child("grid");
  // EDS and DEADEND: 1 + 3 and 1 + 7 cells, and one more.
  EXPECT_EQ(grid.Attribute("width"), "13");
  EXPECT_EQ(grid.Attribute("height"), "7");
  const char *const rows[] = {"____ED'S#____", "____DEAD–____", "____END##____", "_____________",
                              "_____ED______", "_____________", "AEDSBDEADEND_"};
  for (int y = 0; y < 7; ++y)
    EXPECT_EQ(RowText(Cells(grid, std::to_string(y + 1))), rows[y]) << "row " << y + 1;
  const XmlElement &e = *Cells(grid, "1")[4];
  EXPECT_EQ(e.Attribute("number"), "1");
  EXPECT_EQ(e.Attribute("top-right-number"), "B");
  std::vector<std::string> ids;
  for (const XmlElement *word : acrostic.Children("word")) ids.push_back(*word->Attribute("id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "900", "1000"}));
  std::vector<std::string> clues;
  for (const XmlElement *clue : acrostic.Child("clues")->Children("clue"))
    clues.push_back(*clue->Attribute("number") + ":" + clue->text);
  EXPECT_EQ(clues, (std::vector<std::string>{"A:" + source.details.clues[0],
                                             "B:" + source.details.clues[1], ":[ATTRIBUTION]",
                                             ":[QUOTE]"}));
}

TEST(MakerExport, XmlEscapesEveryCharacterThatWouldChangeIt) {
  const struct {
    const char *text;
    const char *element, *attribute;
  } cases[] = {
      {"a & b", "a &amp; b", "a &amp; b"},
      {"<b>", "&lt;b&gt;", "&lt;b&gt;"},
      {"\"it's\"", "&quot;it&apos;s&quot;", "&quot;it&apos;s&quot;"},
      {"one\ntwo\tthree", "one\ntwo\tthree", "one&#10;two&#9;three"},
      {"cr\r", "cr&#13;", "cr&#13;"},
      {"bell\x07", "bell\xEF\xBF\xBD", "bell\xEF\xBF\xBD"},
      {"é →", "é →", "é →"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(maker::EscapeXml(c.text, false), c.element) << c.text;
    EXPECT_EQ(maker::EscapeXml(c.text, true), c.attribute) << c.text;
#ifdef _WIN32
    // Wine's XmlLite reads the references of white space as spaces.
    if (std::string(c.text).find_first_of("\t\n\r") != std::string::npos) continue;
#endif
    maker::XmlWriter xml;
    xml.Leaf("t", c.text, {{"a", c.text}});
    const XmlElement read = maker::ParseXml(xml.Finish());
    const std::string expected = c.text == std::string("bell\x07") ? "bell\xEF\xBF\xBD" : c.text;
    EXPECT_EQ(read.text, expected) << c.text;
    EXPECT_EQ(read.Attribute("a"), expected) << c.text;
  }
}

}  // namespace
