// Acrostics from other tools: each format with a square mapping of its own,
// the faults each names, and the round trips through the text and iPuz.
// Portable: the Windows build runs it too, against vorlix-make.exe's readers.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "maker/formats/import.h"
#include "maker/formats/ipuz_export.h"
#include "maker/formats/puzzle_file.h"
#include "maker/model/dump.h"
#include "maker/model/layout.h"
#include "maker_fixture.h"
#include "puzzle/validate.h"

namespace {

using maker::ImportError;
using maker::SourceFormat;
using maker_test::CompileOrDie;

std::string Fixture(const std::string &name) {
  std::ifstream in(VORLIX_SOURCE_DIR "/tests/native/acrostics/" + name, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool SameBytes(const TPuzzleRecord &a, const TPuzzleRecord &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Report(const maker::Diagnostics &diagnostics) {
  std::string report;
  for (const auto &d : diagnostics) report += std::to_string(d.line) + ": " + d.message + "\n";
  return report;
}

TPuzzleRecord ImportOrDie(const std::string &bytes, int columns = 0) {
  const maker::CompileResult result = maker::CompilePuzzleSource(bytes, {columns});
  if (!result.record) throw std::runtime_error("not imported:\n" + Report(result.diagnostics));
  return *result.record;
}

std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("no '" + from + "' in the fixture");
  return text.replace(at, from.size(), to);
}

// The fixtures hold "Ed's dead-end." with the words EDS (squares 5 10 3 of the
// quotation's letters) and DEADEND (2 1 6 4 8 9 7), which the maker's own
// assignment would not choose.
const std::string kEdWords =
    "Words:\n"
    "  EDS = Short names @ 2,2 3,3 4,1\n"
    "  DEADEND = Cul-de-sac @ 2,1 1,1 3,2 1,2 1,3 2,3 4,2\n";
const std::string kEdInFiveColumns = "Author: Ed\nDiagram:\nED'S.\nDEAD-\nEND..\n" + kEdWords;

struct FormatCase {
  const char *file;
  SourceFormat format;
  std::string text;  // the puzzle text of the same record
};

void PrintTo(const FormatCase &param, std::ostream *out) { *out << param.file; }

class ImportedFormat : public testing::TestWithParam<FormatCase> {};

// Files as their makers publish them; each names the writer it follows in its
// first lines or in acrostics/README.md.
TEST_P(ImportedFormat, KeepsTheFilesOwnSquaresAndDiagram) {
  const std::string bytes = Fixture(GetParam().file);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(maker::DetectFormat(bytes), GetParam().format);
  const TPuzzleRecord record = ImportOrDie(bytes);
  EXPECT_EQ(ValidateRecord(record), std::nullopt);
  EXPECT_TRUE(SameBytes(record, CompileOrDie(GetParam().text)));
}

TEST_P(ImportedFormat, DumpsToATextThatCompilesBack) {
  const TPuzzleRecord record = ImportOrDie(Fixture(GetParam().file));
  EXPECT_TRUE(SameBytes(CompileOrDie(maker::DumpPuzzleText(record)), record));
}

TEST_P(ImportedFormat, ExportsToAnIpuzThatImportsBackByteForByte) {
  const TPuzzleRecord record = ImportOrDie(Fixture(GetParam().file));
  const std::string ipuz = maker::ExportIpuz(record);
  EXPECT_EQ(maker::DetectFormat(ipuz), SourceFormat::Ipuz);
  EXPECT_TRUE(SameBytes(ImportOrDie(ipuz), record));
  EXPECT_TRUE(maker::IpuzRoundTrips(record));
}

const std::string kJpzText =
    "Author: ED\nDiagram:\nED'S...\nDEAD-EN\nD......\nWords:\n"
    "  EDS = Short names @ 2,2 1,3 4,1\n"
    "  DEADEND = Cul-de-sac @ 2,1 1,1 3,2 1,2 6,2 7,2 4,2\n";

// The squares of the quotation laid out in one row.
const std::string kEdInOneRow =
    "Words:\n"
    "  EDS = Short names @ 7,1 13,1 4,1\n"
    "  DEADEND = Cul-de-sac @ 2,1 1,1 8,1 6,1 11,1 12,1 9,1\n";
// No width of its own: 17 columns hold it in one row.
const std::string kEdIn17Columns = "Author: Ed\nDiagram:\nED'S.DEAD-END....\n" + kEdInOneRow;

INSTANTIATE_TEST_SUITE_P(
    Maker, ImportedFormat,
    testing::Values(FormatCase{"ed.apz", SourceFormat::Apz, kEdInFiveColumns},
                    FormatCase{"ed-kotwords.apz", SourceFormat::Apz, kEdIn17Columns},
                    // Squares assigned as for a text; the dash parts words.
                    FormatCase{"ed-crosswordnexus.apz", SourceFormat::Apz,
                               "Columns: 17\nAuthor: Ed\nQuotation: Ed's dead-end\nWords:\n"
                               "  EDS = Short names (3)\n  DEADEND = Cul-de-sac (4-3)\n"},
                    FormatCase{"ed.jpz", SourceFormat::Jpz, kJpzText},
                    // The quotation's row as wide as its squares; the en dash a
                    // hyphen square, the full stop's square black.
                    FormatCase{"ed-kotwords.jpz", SourceFormat::Jpz,
                               "Author: Ed\nDiagram:\nED'S.DEAD-END.\n" + kEdInOneRow},
                    FormatCase{"ed.ipuz", SourceFormat::Ipuz, kEdInFiveColumns},
                    FormatCase{"ed-forkyz.ipuz", SourceFormat::Ipuz, kEdInFiveColumns},
                    FormatCase{"ed.json", SourceFormat::XWordInfo, kEdIn17Columns},
                    FormatCase{"ed-wrapped.json", SourceFormat::XWordInfo, kEdIn17Columns}),
    [](const auto &info) {
      std::string name = info.param.file;
      for (char &c : name)
        if (c == '.' || c == '-') c = '_';
      return name;
    });

TEST(MakerImport, ColumnsAskedForLayTheQuotationOutAnew) {
  EXPECT_TRUE(SameBytes(ImportOrDie(Fixture("ed.json"), 5), CompileOrDie(kEdInFiveColumns)));
  // A file's own diagram gives way too; the letters keep their squares.
  EXPECT_TRUE(SameBytes(ImportOrDie(Fixture("ed.jpz"), 5),
                        CompileOrDie("Author: ED\nDiagram:\nED'S.\nDEAD-\nEND..\n" + kEdWords)));
}

TEST(MakerImport, AFileWithoutSquaresGetsThemAsATextWould) {
  std::string apz = Fixture("ed.apz");
  const auto key = apz.find("<gridkey>");
  apz.erase(key, apz.find("</gridkey>") + 10 - key);
  const TPuzzleRecord asText = CompileOrDie(
      "Columns: 5\nAuthor: Ed\nQuotation: Ed's dead-end.\nWords:\n"
      "EDS = Short names\nDEADEND = Cul-de-sac\n");
  EXPECT_TRUE(SameBytes(ImportOrDie(apz), asText));
  // An empty element counts as absent.
  EXPECT_TRUE(SameBytes(ImportOrDie(apz.insert(key, "<gridkey>\n</gridkey>")), asText));
}

// Without <source>, the attribution that begins the text shown when solved.
TEST(MakerImport, AnApzWithoutSourceFindsTheAuthorInTheSolvedText) {
  std::string apz = Fixture("ed-crosswordnexus.apz");
  const auto source = apz.find("<source>");
  apz.erase(source, apz.find("</source>") + 9 - source);
  EXPECT_TRUE(SameBytes(ImportOrDie(apz), ImportOrDie(Fixture("ed-crosswordnexus.apz"))));
}

// Without a [QUOTE] word, the cells showing their clue's letter are the
// quotation's, less the attribution's.
// As Crossword Nexus's solver reads them: ranges that run backwards, and the
// enumeration kept apart from the clue.
TEST(MakerImport, AJpzWordMayRunBackwardsAndItsClueHaveAFormat) {
  std::string jpz = Replaced(Fixture("ed.jpz"), "<word id=\"2\" x=\"1-3\" y=\"4\"/>",
                             "<word id=\"2\"><cells x=\"3-1\" y=\"4\"/></word>");
  jpz = Replaced(jpz,
                 "x=\"1\" y=\"4\" solution=\"E\" number=\"5\"/>\n"
                 "      <cell x=\"2\" y=\"4\" solution=\"D\" number=\"10\"/>\n"
                 "      <cell x=\"3\" y=\"4\" solution=\"S\" number=\"3\"/>",
                 "x=\"1\" y=\"4\" solution=\"S\" number=\"3\"/>\n"
                 "      <cell x=\"2\" y=\"4\" solution=\"D\" number=\"10\"/>\n"
                 "      <cell x=\"3\" y=\"4\" solution=\"E\" number=\"5\"/>");
  jpz = Replaced(jpz, "<clue word=\"3\" number=\"B\">",
                 "<clue word=\"3\" number=\"B\" format=\"4-3\">");
  const TPuzzleRecord record = ImportOrDie(jpz);
  EXPECT_EQ(record.ClueText(2), "Cul-de-sac (4-3)");
  EXPECT_EQ(maker::WordSquares(record, 1), maker::WordSquares(ImportOrDie(Fixture("ed.jpz")), 1));
}

TEST(MakerImport, AJpzWithoutQuoteWordFindsTheQuotationByItsClueLetters) {
  const std::string jpz =
      Replaced(Fixture("ed-kotwords.jpz"), "<clue word=\"1000\" number=\"\">[QUOTE]</clue>", "");
  EXPECT_TRUE(SameBytes(ImportOrDie(jpz), ImportOrDie(Fixture("ed-kotwords.jpz"))));
}

// The answers, their clues and the quotation's letters, whatever the layout.
std::string Content(const TPuzzleRecord &record) {
  std::string content = "quotation ";
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col)
      if (record.CellWordAt(col, row) != 0 && !record.IsBlack(col, row))
        content += static_cast<char>(record.SolutionAt(col, row));
  for (int word = 1; word <= CountWords(record); ++word) {
    content += "\n" + record.ClueText(word) + ": ";
    for (const maker::Square &square : maker::WordSquares(record, word))
      content += static_cast<char>(record.SolutionAt(square.col, square.row));
  }
  return content;
}

TEST(MakerImport, ThePuzzleInTwoFormatsGivesTheSameAnswersAndQuotation) {
  const std::string expected = "quotation EDSDEADEND\nShort names: EDS\nCul-de-sac: DEADEND";
  for (const char *file : {"ed-kotwords.apz", "ed-kotwords.jpz", "ed-forkyz.ipuz", "ed.json"})
    EXPECT_EQ(Content(ImportOrDie(Fixture(file))), expected) << file;
}

// An attribution in words of its own, which the first letters do not spell,
// gives way to those letters.
TEST(MakerImport, AnAttributionTheAnswersDoNotSpellGivesWayToTheirFirstLetters) {
  const std::string apz =
      Replaced(Fixture("ed-kotwords.apz"), "\nEd\n</source>", "\nMade up quote\n</source>");
  EXPECT_EQ(ImportOrDie(apz).AuthorText(), "ED");
  const std::string json = Replaced(Fixture("ed.json"), "&mdash; Ed", "(anon.)");
  EXPECT_EQ(ImportOrDie(json).AuthorText(), "ED");
}

TEST(MakerImport, LongCluesAreShortenedWhenAskedAndNamed) {
  const std::string clue = "A street " + std::string(80, 'x') + " closed at one end";
  maker::ImportOptions shorten;
  shorten.shortenClues = true;
  const std::string text = Replaced(kEdInFiveColumns, "Cul-de-sac", clue);
  const std::string apz = Replaced(Fixture("ed.apz"), "Cul-de-sac", clue);
  for (const std::string &source : {text, apz}) {
    EXPECT_EQ(maker::CompilePuzzleSource(source, {}).record, std::nullopt);
    const maker::CompileResult result = maker::CompilePuzzleSource(source, shorten);
    ASSERT_TRUE(result.record) << Report(result.diagnostics);
    EXPECT_EQ(result.record->ClueText(2), clue.substr(0, 77) + "...");
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_NE(result.notes[0].message.find(
                  "the clue of DEADEND had 107 characters; shortened to the 80 that fit"),
              std::string::npos)
        << result.notes[0].message;
  }
  // What is cut off is still the puzzle's, kept whole beside the record.
  const std::string hidden = Replaced(kEdInFiveColumns, "Cul-de-sac", clue + "\x01 too");
  const maker::CompileResult refused = maker::CompilePuzzleSource(hidden, shorten);
  EXPECT_EQ(refused.record, std::nullopt);
  EXPECT_NE(Report(refused.diagnostics).find("control character"), std::string::npos)
      << Report(refused.diagnostics);
}

TEST(MakerImport, AQuotationWithoutWidthGetsTheNarrowestThatFits21Rows) {
  maker::ImportedPuzzle puzzle;
  for (int i = 0; i < 60; ++i) puzzle.quotation += "abcdefgh ";
  for (std::size_t i = 0; i < 30; ++i)
    puzzle.words.push_back({maker::ClueLetter(i), "ABCDEFGHABCDEFGH", "A clue", {}});
  const maker::CompileResult result = maker::CompileImported(puzzle, {});
  ASSERT_TRUE(result.record) << Report(result.diagnostics);
  // 540 squares with their black ones: 25 columns take 22 rows, 26 take 20.
  EXPECT_EQ(result.record->Cols, 26);
  EXPECT_EQ(result.record->Rows, 20);
}

// Every problem with a file, whether it stops the reading or is one of the
// checks a text gets too, as the command line would print it.
std::string Problems(const std::string &bytes, int columns = 0) {
  try {
    const maker::CompileResult result = maker::CompilePuzzleSource(bytes, {columns});
    if (result.record) return "imported without a problem";
    return Report(result.diagnostics);
  } catch (const ImportError &error) {
    return error.what();
  }
}

struct FaultCase {
  const char *name;
  std::string bytes;
  std::string fragment;
};

void PrintTo(const FaultCase &param, std::ostream *out) { *out << param.name; }

class ImportFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ImportFaults, NameTheItem) {
  const std::string problems = Problems(GetParam().bytes);
  EXPECT_NE(problems.find(GetParam().fragment), std::string::npos) << problems;
}

const std::string kLongClue(81, 'c');

std::string ApzWith(const std::string &from, const std::string &to) {
  return Replaced(Fixture("ed.apz"), from, to);
}
std::string JpzWith(const std::string &from, const std::string &to) {
  return Replaced(Fixture("ed.jpz"), from, to);
}
std::string IpuzWith(const std::string &from, const std::string &to) {
  return Replaced(Fixture("ed.ipuz"), from, to);
}
std::string JsonWith(const std::string &from, const std::string &to) {
  return Replaced(Fixture("ed.json"), from, to);
}

std::string ManyClues(int count) {
  std::string quotation;
  std::string clues;
  std::string data;
  for (int i = 0; i < count; ++i) {
    quotation += i ? " E" : "E";
    clues += std::string(i ? "," : "") + "\"h\"";
    data += std::string(i ? "," : "") + "\"" + std::to_string(i + 1) + "\"";
  }
  return "{\"answerKey\": \"" + quotation + "\", \"clues\": [" + clues + "], \"clueData\": [" +
         data + "]}";
}

INSTANTIATE_TEST_SUITE_P(
    Maker, ImportFaults,
    testing::Values(
        FaultCase{"ApzWithoutAnswers",
                  Replaced(ApzWith("<answers>", "<answer>"), "</answers>", "</answer>"),
                  "has no <answers>"},
        FaultCase{"ApzClueMissing", ApzWith("Cul-de-sac", ""), "2 answers but 1 clues"},
        FaultCase{"ApzWrongLetter", ApzWith("5 10 3", "5 10 4"),
                  "clue A: square 4 (1,2) holds 'D', not the S of EDS"},
        FaultCase{"ApzSquareUsedTwice", ApzWith("9 7", "9 3"),
                  "clue B: square 3 (4,1) already serves clue A"},
        FaultCase{"ApzSquareOutsideQuotation", ApzWith("5 10 3", "5 11 3"),
                  "clue A: square 11 lies outside the quotation's 10 letters"},
        FaultCase{"ApzSquareNotANumber", ApzWith("5 10 3", "5 ten 3"),
                  "clue A: 'ten' in the grid key is no square number"},
        FaultCase{
            "ApzClueTooLong", ApzWith("Cul-de-sac", kLongClue),
            "clue B: the clue of DEADEND has 81 characters; at most 80 fit (--shorten-clues cuts a "
            "clue to fit)"},
        FaultCase{"ApzAnswerBeyondAToZ", ApzWith("    EDS\n", "    EDß\n"),
                  "clue A: the word 'EDß' may hold only the letters A to Z"},
        FaultCase{
            "ApzWordTooLong", ApzWith("    EDS\n", "    " + std::string(32, 'E') + "\n"),
            "clue A: the word EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE has 32 letters; at most 31 fit"},
        FaultCase{"ApzWidthNotANumber", ApzWith(">5</suggestedwidth>", ">five</suggestedwidth>"),
                  "the suggested width 'five' is no number"},
        FaultCase{"ApzSquareNeverUsed", ApzWith("2 1 6 4 8 9 7", "2 1 6 4 8 9"),
                  "clue B: DEADEND has 7 letters but 6 squares"},
        FaultCase{"XmlMalformed", ApzWith("</solution>", "</solutio>"),
                  "not well-formed XML at line 9"},
        FaultCase{"XmlDocumentTypeRefused",
                  Replaced(Fixture("ed.apz"), "<puzzle", "<!DOCTYPE p [<!ENTITY e \"x\">]><puzzle"),
                  "document type declaration"},
        FaultCase{"JpzCrossword",
                  Replaced(JpzWith("<acrostic>", "<crossword>"), "</acrostic>", "</crossword>"),
                  "holds no <acrostic>"},
        FaultCase{"JpzAnswerToNoSquare",
                  JpzWith("solution=\"S\" number=\"3\"/>", "solution=\"S\" number=\"33\"/>"),
                  "clue A: the cell at 3,4, square 33, is no letter of the quotation"},
        FaultCase{"JpzQuotationOutsideTheGrid",
                  Replaced(Fixture("ed-kotwords.jpz"), "<word id=\"1000\">",
                           "<word id=\"1000\"><cells x=\"1\" y=\"999\"/></word><word id=\"7\">"),
                  "the grid has no quotation cells"},
        FaultCase{"JpzClueWithoutWord", JpzWith("word=\"3\" number", "word=\"9\" number"),
                  "the clue 'Cul-de-sac' refers to no word"},
        FaultCase{"IpuzNotAcrostic", IpuzWith("acrostic#1", "crossword#1"), "not an iPuz acrostic"},
        FaultCase{
            "IpuzCellsFitNeitherBase", IpuzWith("[[2, 2], [3, 3]", "[[2, 2], [9, 9]"),
            "fit neither coordinates counted from 0 (clue A: cell [9,9] is no letter square)"},
        FaultCase{
            "IpuzAnswerDisagrees",
            IpuzWith("\"clue\": \"Short names\"", "\"clue\": \"Short names\", \"answer\": \"EDT\""),
            "clue A: cell [4,1] holds S, not the T of EDT"},
        FaultCase{
            "IpuzCellsFitBothBases",
            "{\"version\": \"http://ipuz.org/v2\", \"kind\": [\"http://ipuz.org/acrostic#1\"],"
            " \"solution\": [[\"A\", \"A\"], [\"A\", \"A\"]],"
            " \"clues\": {\"Clues\": [{\"label\": \"A\", \"clue\": \"a\", \"cells\": [[1, 1]]}]}}",
            "fit coordinates counted from 0 and from 1 alike"},
        FaultCase{"IpuzSquareBeyondAToZ", IpuzWith("\"N\", \"D\"", "\"\u03a9\", \"D\""),
                  "not '\u03a9' (U+03A9) (square 2,3)"},
        FaultCase{"JsonMalformed", JsonWith("\"clues\": [", "\"clues\": [["),
                  "not well-formed JSON"},
        FaultCase{"JsonWithoutQuotation", JsonWith("\"answerKey\"", "\"answer\""),
                  "comes closest to XWordInfo JSON, but lacks 'answerKey'"},
        FaultCase{"JsonClueDataMissing", JsonWith("\"5,10,3\",", ""),
                  "the file has 2 clues but 1 entries of 'clueData'"},
        FaultCase{"JsonSquareNotANumber", JsonWith("5,10,3", "5,ten,3"),
                  "clue A: 'ten' is no square number"},
        FaultCase{"JsonSquareOutsideQuotation", JsonWith("5,10,3", "5,11,3"),
                  "clue A: square 11 lies outside the quotation's 10 letters"},
        FaultCase{"JsonMoreThan30Words", ManyClues(31),
                  "'clues' has more entries than an acrostic's 30 answers"},
        FaultCase{"JsonQuotationBeyondAToZ", JsonWith("DEAD-END", "D\u00deAD-END"),
                  "the quotation holds the letter '\u00de'"},
        FaultCase{"JsonQuotationTooLong",
                  JsonWith("\"ED'S DEAD", "\"" + std::string(700, 'E') + " ED'S DEAD"),
                  "rows of 17 columns; at most 21 fit"},
        FaultCase{"JsonPackedNotLzString", "{\"data\": \"not packed!\"}",
                  "the packed 'data' is not LZString's form"},
        // "[1]" packed.
        FaultCase{"JsonPackedNoObject", "{\"Data\": \"NoRgukA\"}",
                  "the packed puzzle is no JSON object"}),
    [](const auto &info) { return std::string(info.param.name); });

// Windows' XmlLite reads such files itself; Wine's knows UTF-8 and UTF-16 only.
#ifndef _WIN32
TEST(MakerImport, XmlDeclaredInWindows1252ReadsAsWindowsReadsIt) {
  std::string apz = Replaced(Fixture("ed.apz"), "UTF-8", "windows-1252");
  apz = Replaced(apz, "Cul-de-sac", "Cul-de-sac \x96 caf\xE9");
  const TPuzzleRecord record = ImportOrDie(apz);
  EXPECT_EQ(record.ClueText(2), "Cul-de-sac \x96 caf\xE9");
}
#endif

// A square of another tool's diagram keeps its place: a dash shows as a hyphen
// square, a mark the record has no square for leaves a black one.
TEST(MakerImport, PunctuationSquaresOfADrawnDiagramTakeTheRecordsMarks) {
  const std::pair<const char *, const char *> cases[] = {
      {"-", "-"},
      {"\u2010", "-"},
      {"\u2013", "-"},
      {"\u2014", "-"},
      {"'", "'"},
      {"\u2019", "'"},
      {"\u2018", "'"},
      {",", "."},
      {"\u2026", "."},
      {"\u201c", "."},
      {"\"", "."},
      {"!", "."},
      {"q", "Q"},
      {"\u00e9", "E"},
      // Named by the diagram's checks: two letters, which no one square
      // holds, and a letter A to Z cannot spell.
      {"\u00df", "\u00df"},
      {"\u03a9", "\u03a9"},
      {"7", "7"},
  };
  for (const auto &[solution, cell] : cases) EXPECT_EQ(maker::GridCell(solution), cell) << solution;
}

// The root element and its children, or the JSON's keys, tell a format;
// no one optional tag does. A file that fits none says which format it came
// closest to and what it lacks.
TEST(MakerImport, TellsFormatsApartByStructure) {
  const std::string apz = Fixture("ed.apz");
  const std::string withoutVersion = Replaced(apz, " apzversion=\"1.0\"", "");
  EXPECT_EQ(maker::DetectFormat(withoutVersion), SourceFormat::Apz);
  EXPECT_TRUE(SameBytes(ImportOrDie(withoutVersion), ImportOrDie(apz)));
  const std::string published =
      Replaced(Fixture("ed-crosswordnexus.apz"), "<apzversion>1.0</apzversion>", "");
  EXPECT_EQ(maker::DetectFormat(published), SourceFormat::Apz);
  EXPECT_EQ(Problems(published), "imported without a problem");
  // A JPZ whose text mentions apzversion is still a JPZ.
  const std::string jpz = Replaced(Fixture("ed.jpz"), "Ed's Acrostic", "apzversion");
  EXPECT_EQ(maker::DetectFormat(jpz), SourceFormat::Jpz);

  const struct {
    std::string bytes;
    const char *problem;
  } misfits[] = {
      {"<quiz><solution>A</solution><answers>A</answers><clues>x</clues></quiz>",
       "fits no acrostic format: this XML comes closest to APZ, but lacks <puzzle>"},
      {"<applet><acrostic><grid/><word/></acrostic></applet>",
       "fits no acrostic format: this XML comes closest to JPZ, but lacks <rectangular-puzzle>"},
      {R"({"version": "2", "kind": ["acrostic"], "dimensions": {}, "solution": [], "clues": {}})",
       "fits no acrostic format: this JSON comes closest to iPuz, but its 'version' and 'kind' "
       "name no ipuz.org address"},
      {R"({"dimensions": {}, "solution": [], "clues": {}})",
       "fits no acrostic format: this JSON comes closest to iPuz, but lacks 'version', 'kind'"},
      {R"({"clues": ["x"], "clueData": ["1"]})",
       "fits no acrostic format: this JSON comes closest to XWordInfo JSON, but lacks "
       "'answerKey'"},
  };
  for (const auto &misfit : misfits) EXPECT_EQ(Problems(misfit.bytes), misfit.problem);
}

TEST(MakerImport, ColumnsGoWithFilesOfOtherToolsOnly) {
  EXPECT_NE(Problems(maker_test::kFixture, 9).find("--columns is for files of other tools"),
            std::string::npos);
}

TEST(MakerImport, ZippedJpzReadsAsTheJpzInside) {
  const std::string zipped = Fixture("ed-zipped.jpz");
  EXPECT_EQ(maker::DetectFormat(zipped), SourceFormat::Jpz);
#ifdef _WIN32
  EXPECT_NE(Problems(zipped).find("unzip it first"), std::string::npos) << Problems(zipped);
#else
  EXPECT_TRUE(SameBytes(ImportOrDie(zipped), ImportOrDie(Fixture("ed.jpz"))));
  EXPECT_NE(Problems(zipped.substr(0, zipped.size() / 2)).find("zip archive"), std::string::npos)
      << Problems(zipped.substr(0, zipped.size() / 2));
#endif
}

TEST(MakerImport, TheSampleExportsAndImportsBackByteForByte) {
  std::ifstream in(VORLIX_SOURCE_DIR "/samples/sample.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const TPuzzleRecord record = CompileOrDie(text.str());
  EXPECT_TRUE(SameBytes(ImportOrDie(maker::ExportIpuz(record)), record));
}

}  // namespace
