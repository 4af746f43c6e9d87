// Puzzle text to diagram: the layout of the quotation and the checks that
// name the line to mend.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "maker/model/compiler.h"
#include "maker/model/layout.h"
#include "maker/model/text_util.h"
#include "maker_fixture.h"

namespace {

using maker::Diagnostics;
using maker_test::CompileOrDie;
using maker_test::kFixture;

struct LayoutCase {
  const char *name;
  std::vector<std::string> lines;
  int cols;
  std::vector<std::string> rows;
};

// Name the case, not its bytes, in test listings.
void PrintTo(const LayoutCase &param, std::ostream *out) { *out << param.name; }

class QuotationLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(QuotationLayout, GivesRows) {
  std::vector<maker::SourceLine> lines;
  for (const std::string &text : GetParam().lines) lines.push_back({1, text});
  const auto layout = maker::LayOutQuotation(maker::SplitQuotation(lines), GetParam().cols);
  EXPECT_EQ(layout.diagram.rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, QuotationLayout,
    testing::Values(
        LayoutCase{"OneBlackBetweenWords", {"ab cd"}, 5, {"AB.CD"}},
        LayoutCase{"WordRunsOnIntoNextRow", {"ab cdef"}, 4, {"AB.C", "DEF."}},
        LayoutCase{"NoBlackStartsRowAfterWordAtRowEnd", {"abcd ef"}, 4, {"ABCD", "EF.."}},
        LayoutCase{"BlackMayEndRow", {"abc def"}, 4, {"ABC.", "DEF."}},
        LayoutCase{"HyphenAndApostropheKept", {"don't well-read"}, 15, {"DON'T.WELL-READ"}},
        LayoutCase{"OtherPunctuationDropped", {"\"Yes,\" (she) said...;"}, 12, {"YES.SHE.SAID"}},
        LayoutCase{"WordsWithoutLettersVanish", {"one -- two ... 3"}, 7, {"ONE.TWO"}},
        LayoutCase{"UnicodeSpacesPartWords", {"ab\u00A0cd\u2009ef\u3000gh"}, 11, {"AB.CD.EF.GH"}},
        LayoutCase{"DashesPartWords", {"ab—cd–ef ― gh"}, 11, {"AB.CD.EF.GH"}},
        LayoutCase{"TypographicApostrophesAndHyphensKept",
                   {"don’t ‘em ʼtis well‐read"},
                   24,
                   {"DON'T.'EM.'TIS.WELL-READ"}},
        LayoutCase{"TypographicPunctuationDropped", {"“Yes…” «no» ©"}, 6, {"YES.NO"}},
        LayoutCase{"LinesJoinLikeSpaces", {"ab", "cd"}, 3, {"AB.", "CD."}},
        LayoutCase{"RestOfLastRowBlack", {"abc"}, 6, {"ABC..."}},
        LayoutCase{"OneColumn", {"ab c"}, 1, {"A", "B", "C"}}),
    [](const auto &info) { return std::string(info.param.name); });

struct WidthCase {
  const char *name;
  int letters;  // of a quotation of five-letter words
  int cols;
};

void PrintTo(const WidthCase &param, std::ostream *out) { *out << param.name; }

class AutomaticWidth : public testing::TestWithParam<WidthCase> {};

// The width a quotation without 'Columns:' takes, laid out and compiled.
TEST_P(AutomaticWidth, IsTheNarrowestFrom17ThatFits21Rows) {
  std::string quotation;
  for (int i = 0; i < GetParam().letters / 5; ++i) quotation += "abcde ";
  EXPECT_EQ(maker::FittingColumns(maker::SplitQuotation({{1, quotation}})), GetParam().cols);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, AutomaticWidth,
    testing::Values(WidthCase{"ShortQuotation", 10, 17},
                    // 72 words and their black squares take 431 squares: 22 rows of 20, 21 of 21.
                    WidthCase{"NeedsWiderRows", 360, 21}, WidthCase{"LongestThatFits", 540, 31},
                    WidthCase{"NothingFits", 700, 31}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MakerRecord, TakesTheAutomaticWidthWithoutColumns) {
  const auto result = maker::CompilePuzzleText(
      "Author: Ed\nQuotation: Ed's dead-end\nWords:\nEDS = a\nDEADEND = b\n");
  ASSERT_TRUE(result.record);
  EXPECT_EQ(result.record->Cols, maker::DefaultColumns);
  EXPECT_EQ(result.record->Rows, 1);
}

TEST(MakerRecord, CarriesLayoutAndTexts) {
  const TPuzzleRecord record = CompileOrDie(kFixture);
  ASSERT_EQ(record.Cols, 5);
  ASSERT_EQ(record.Rows, 3);
  const char *rows[] = {"ED'S\xDB", "DEAD-", "END\xDB\xDB"};
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 5; ++col) {
      SCOPED_TRACE(testing::Message() << "square " << col << "," << row);
      const auto solution = static_cast<std::uint8_t>(rows[row - 1][col - 1]);
      EXPECT_EQ(record.SolutionAt(col, row), solution);
      const int cellWord = record.CellWordAt(col, row);
      if (solution == BlackSquare) {
        EXPECT_EQ(cellWord, 1);
      } else if (solution == '-' || solution == '\'') {
        EXPECT_EQ(cellWord, 0);
      } else {
        EXPECT_GE(cellWord, 101);
      }
    }
  EXPECT_EQ(record.SolutionAt(6, 1), 0);
  EXPECT_EQ(record.SolutionAt(1, 4), 0);
  EXPECT_EQ(record.CellWordAt(6, 1), 0);
  EXPECT_EQ(record.ClueText(1), "Short names");
  EXPECT_EQ(record.ClueText(2), "Cul-de-sac");
  EXPECT_EQ(record.ClueText(3), "");
  EXPECT_EQ(record.AuthorText(), "Ed");
  for (const auto &column : record.Entry)
    for (const std::uint8_t entry : column) EXPECT_EQ(entry, 0);
}

bool SameBytes(const TPuzzleRecord &a, const TPuzzleRecord &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// 80 characters fit, however many bytes UTF-8 takes for them.
TEST(MakerTexts, GoToTheRecordInWindows1252WhicheverCodePageTheFileIsIn) {
  std::string eighty = std::string(40, 'e');
  for (int i = 0; i < 40; ++i) eighty += "é";
  const std::string text =
      "Columns: 5\nAuthor: Ed – ©\nQuotation: Ed's dead-end\nWords:\n"
      "EDS = Thérèse’s\nDEADEND = " +
      eighty + "\n";
  const TPuzzleRecord record = CompileOrDie(text);
  EXPECT_EQ(record.ClueText(1), "Th\xE9r\xE8se\x92s");
  EXPECT_EQ(record.ClueText(2), std::string(40, 'e') + std::string(40, '\xE9'));
  EXPECT_EQ(record.AuthorText(), "Ed \x96 \xA9");
  EXPECT_TRUE(SameBytes(record, CompileOrDie(*maker::Utf8ToWindows1252(text))));
}

TEST(MakerTexts, LineEndsAndBlanksAroundLinesChangeNothing) {
  const TPuzzleRecord record = CompileOrDie(maker_test::kFixture);
  for (const std::string lineEnd : {"\r\n", "\r", "\r\r\n", "\f\n", " \t\v\n", "\u00A0\u3000\n"}) {
    std::string text = maker_test::kFixture;
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += lineEnd.size())
      text.replace(at, 1, lineEnd);
    SCOPED_TRACE(testing::PrintToString(lineEnd));
    EXPECT_TRUE(SameBytes(record, CompileOrDie(text)));
  }
}

TEST(MakerTexts, Windows1252RoundTripsEveryByteThroughUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(maker::Utf8ToWindows1252(maker::Windows1252ToUtf8(text)), text) << byte;
  }
  EXPECT_EQ(maker::Windows1252ToUtf8("\x80 \x92 \xE9 \x9F"), "€ ’ é Ÿ");
  EXPECT_EQ(maker::Utf8ToWindows1252("→"), std::nullopt);
}

TEST(MakerTexts, AListInAMessageEndsInAnd) {
  const std::pair<std::vector<std::string>, const char *> cases[] = {
      {{}, ""},
      {{"the title"}, "the title"},
      {{"the title", "the notes"}, "the title and the notes"},
      {{"25 Q", "3 Z", "2 X", "4 other letters"}, "25 Q, 3 Z, 2 X and 4 other letters"},
  };
  for (const auto &[items, list] : cases) EXPECT_EQ(maker::JoinWithAnd(items), list);
}

TEST(MakerTexts, Utf8DecodingRefusesMalformedBytes) {
  EXPECT_EQ(maker::DecodeUtf8("aé€😀"), std::u32string(U"aé€😀"));
  for (const char *malformed : {"\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                                "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF"})
    EXPECT_EQ(maker::DecodeUtf8(malformed), std::nullopt) << testing::PrintToString(malformed);
}

std::string Report(const Diagnostics &diagnostics) {
  std::string report;
  for (const auto &d : diagnostics) report += std::to_string(d.line) + ": " + d.message + "\n";
  return report;
}

bool Reports(const Diagnostics &diagnostics, int line, const std::string &fragment) {
  for (const auto &d : diagnostics)
    if (d.line == line && d.message.find(fragment) != std::string::npos) return true;
  return false;
}

Diagnostics Problems(const std::string &text) {
  maker::CompileResult result = maker::CompilePuzzleText(text);
  EXPECT_EQ(result.record.has_value(), result.diagnostics.empty());
  return result.diagnostics;
}

// The fixture's settings, for texts that swap only their words.
const std::string kSettings = "Columns: 5\nAuthor: Ed\nQuotation: Ed's dead-end\n";

std::string Words(int count, const std::string &line) {
  std::string words;
  for (int i = 0; i < count; ++i) words += line + "\n";
  return words;
}

std::string Rows(int count, const std::string &row) { return Words(count, row); }

struct ErrorCase {
  const char *name;
  std::string text;
  int line;
  std::string fragment;
};

// Name the case, not its bytes, in test listings.
void PrintTo(const ErrorCase &param, std::ostream *out) { *out << param.name; }

class MakerErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(MakerErrors, NameTheLine) {
  const Diagnostics diagnostics = Problems(GetParam().text);
  EXPECT_TRUE(Reports(diagnostics, GetParam().line, GetParam().fragment)) << Report(diagnostics);
}

const std::string kWords = "Words:\nEDS = a\nDEADEND = b\n";
const std::string kEdQuote = "Quotation: Ed's dead-end\n";

INSTANTIATE_TEST_SUITE_P(
    Maker, MakerErrors,
    testing::Values(
        ErrorCase{"OneLineNotUtf8",
                  "# Caf\xE9 notes\nColumns: 5\nAuthor: Ed\n" + kEdQuote +
                      "Words:\nEDS = Caf\u00E9\nDEADEND = b\n",
                  1, "this line is not UTF-8 though other lines are"},
        ErrorCase{"ColumnsZero", "Columns: 0\nAuthor: Ed\n" + kEdQuote + kWords, 1,
                  "Columns must be a number from 1 to 31"},
        ErrorCase{"Columns32", "Columns: 32\nAuthor: Ed\n" + kEdQuote + kWords, 1,
                  "Columns must be a number from 1 to 31"},
        ErrorCase{"ColumnsNotNumber", "Columns: five\nAuthor: Ed\n" + kEdQuote + kWords, 1,
                  "not 'five'"},
        ErrorCase{"AuthorOf81",
                  "Columns: 5\nAuthor: Ed" + std::string(79, '.') + "\n" + kEdQuote + kWords, 2,
                  "81 characters; at most 80"},
        ErrorCase{"ClueOf81", kSettings + "Words:\nEDS = " + std::string(81, 'c') + "\n", 5,
                  "81 characters; at most 80"},
        ErrorCase{"ClueOf81Accented", kSettings + "Words:\nEDS = " + std::string(80, 'e') + "é\n",
                  5, "81 characters; at most 80"},
        ErrorCase{"ClueWithTab", kSettings + "Words:\nEDS = a\tb\n", 5,
                  "the clue of EDS holds the control character U+0009"},
        ErrorCase{"AuthorWithControlCharacter", "Columns: 5\nAuthor: E\x01 D\n" + kEdQuote + kWords,
                  2, "the author-title text holds the control character U+0001"},
        ErrorCase{"ClueBeyondWindows1252", kSettings + "Words:\nEDS = a → b\n", 5,
                  "the clue of EDS holds '→' (U+2192), which has no Windows-1252 form"},
        ErrorCase{"ClueAccentWrittenApart", kSettings + "Words:\nEDS = Cafe\u0301\n", 5,
                  "holds 'e\u0301' (U+0065 U+0301), which has no Windows-1252 form"},
        ErrorCase{"LinesEndedByCrAlone",
                  "Columns: 5\rAuthor: Ed\r" + kEdQuote + "Words:\rEDS =\rDEADEND = b\r", 5,
                  "the word EDS has no clue"},
        ErrorCase{"WordOf32", kSettings + "Words:\nE = a\nD" + std::string(31, 'X') + " = b\n", 6,
                  "32 letters; at most 31"},
        ErrorCase{"Words31", kSettings + "Words:\n" + Words(31, "E = a"), 35, "more than 30 words"},
        ErrorCase{"QuotationOver21Rows",
                  "Columns: 1\nAuthor: A\nQuotation:\n" + Words(21, "a") + "b\nWords:\nA = a\n", 25,
                  "at most 21 fit"},
        ErrorCase{"DiagramOf32Columns", "Author: E\nDiagram:\n" + std::string(32, 'E') + "\n", 3,
                  "rows of 32 squares; at most 31"},
        ErrorCase{"DiagramOf22Rows", "Author: E\nDiagram:\n" + Rows(22, "E"), 24,
                  "more than 21 rows"},
        ErrorCase{"DiagramRowsUneven", "Author: E\nDiagram:\nEE\nE\n", 4,
                  "this row has 1 squares; the first has 2"},
        ErrorCase{"DiagramStrangeSquare", "Author: E\nDiagram:\nE#\n", 3, "not '#'"},
        ErrorCase{"DiagramAccentedLetter", "Author: E\nDiagram:\nÉE\nEE\n", 3,
                  "only, not 'É' (U+00C9)"},
        ErrorCase{"ColumnsDisagreeWithDiagram", "Columns: 3\nAuthor: E\nDiagram:\nE.\n", 1,
                  "Columns says 3"},
        ErrorCase{"NoWords", kSettings + "Words:\n", 4, "no words"},
        ErrorCase{"NoClue", kSettings + "Words:\nEDS =\nDEADEND = b\n", 5, "no clue"},
        ErrorCase{"AnswerNotLetters", kSettings + "Words:\nE-DS = a\n", 5, "only the letters"},
        ErrorCase{"WordLineWithoutEquals", kSettings + "Words:\nEDS a\n", 5,
                  "expected 'WORD = clue'"},
        ErrorCase{"UnknownSetting", "Subtitle: Walden\n" + kSettings + kWords, 1,
                  "expected a setting"},
        ErrorCase{"QuotationEndsAtSetting",
                  "Columns: 5\nQuotation: Ed's\nAuthor: Ed\ndead-end\n" + kWords, 4,
                  "not 'dead-end' (the setting on line 3 ended the quotation)"},
        ErrorCase{"WordsEndAtSetting",
                  "Author: Ed\n" + kEdQuote + "Words:\nEDS = a\nColumns: 5\nDEADEND = b\n", 6,
                  "(the setting on line 5 ended the words)"},
        ErrorCase{"SettingTwice", kSettings + "Columns: 5\n" + kWords, 4, "given twice"},
        ErrorCase{"NoAuthor", "Columns: 5\n" + kEdQuote + kWords, 1, "no 'Author:'"},
        ErrorCase{"NoQuotation", "Columns: 5\nAuthor: Ed\n" + kWords, 1, "no 'Quotation:'"},
        ErrorCase{"NoWordsAtAll", kSettings + "\n# to do\n", 5, "no words"},
        ErrorCase{"QuotationTooLongForAnyWidth",
                  "Author: E\n" + kEdQuote.substr(0, 11) +
                      Words(33, std::string(20, 'e') + " " + std::string(10, 'e')) + kWords,
                  23, "rows of 31 columns"},
        ErrorCase{"QuotationWithoutLetters", "Columns: 5\nAuthor: Ed\nQuotation: -- ...\n" + kWords,
                  3, "no letters"},
        ErrorCase{"QuotationLetterWithoutBaseLetter",
                  "Columns: 5\nAuthor: Ed\nQuotation:\n  Ed's dead-end þorn\n" + kWords, 4,
                  "the quotation holds the letter 'þ' (U+00FE), which is neither one of A to Z "
                  "nor an accented one; write it in the letters A to Z"},
        ErrorCase{"QuotationAccentWrittenApartOnAnotherAlphabet",
                  "Columns: 5\nAuthor: Ed\nQuotation: Ed's dead-end \u03a9\u0301\n" + kWords, 3,
                  "the quotation holds the letter '\u03a9\u0301' (U+03A9 U+0301)"},
        ErrorCase{"QuotationOtherAlphabet",
                  "Columns: 5\nAuthor: Ed\nQuotation: Ed's dead-end Ω\n" + kWords, 3,
                  "the quotation holds the letter 'Ω' (U+03A9)"},
        ErrorCase{"QuotationControlCharacter",
                  "Columns: 5\nAuthor: Ed\nQuotation: Ed's\vdead-end\n" + kWords, 3,
                  "the quotation holds the control character U+000B"},
        ErrorCase{"AuthorLetterWithoutBaseLetter", "Columns: 5\nAuthor: Þed\n" + kEdQuote + kWords,
                  2, "the author-title text holds the letter 'Þ' (U+00DE), which is neither"},
        ErrorCase{"AuthorAccentWrittenApart", "Columns: 5\nAuthor: E\u0301d\n" + kEdQuote + kWords,
                  2,
                  "the author-title text holds 'E\u0301' (U+0045 U+0301), which has no "
                  "Windows-1252 form"},
        ErrorCase{"QuotationBesideAnotherDiagram",
                  kSettings + "Diagram:\nED'S.\nDEAD-\nENX..\n" + kWords, 3,
                  "letter 10 is D in the quotation but X in the diagram"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MakerChecks, ReportEveryProblemInLineOrder) {
  const Diagnostics diagnostics =
      Problems("Columns: 99\nAuthor: Ed\nQuotation: Ed\nWords:\nE1 = a\nD =\n");
  ASSERT_EQ(diagnostics.size(), 3u) << Report(diagnostics);
  EXPECT_EQ(diagnostics[0].line, 1);
  EXPECT_EQ(diagnostics[1].line, 5);
  EXPECT_EQ(diagnostics[2].line, 6);
}

TEST(MakerChecks, NameMissingAndSurplusLettersWithCounts) {
  const Diagnostics diagnostics = Problems(kSettings + "Words:\nEDS = a\nDEADXX = b\n");
  EXPECT_TRUE(
      Reports(diagnostics, 4, "letters of the quotation missing from the answers: D 1, E 1, N 1"))
      << Report(diagnostics);
  EXPECT_TRUE(Reports(diagnostics, 4, "letters in the answers beyond the quotation's: X 2"))
      << Report(diagnostics);
}

struct FirstLetterCase {
  const char *name;
  std::string author;
  std::string words;
  int line;
  std::string fragment;
};

// Name the case, not its bytes, in test listings.
void PrintTo(const FirstLetterCase &param, std::ostream *out) { *out << param.name; }

class FirstLetters : public testing::TestWithParam<FirstLetterCase> {};

TEST_P(FirstLetters, ReportFirstMismatch) {
  const std::string text =
      "Columns: 5\nAuthor: " + GetParam().author + "\n" + kEdQuote + "Words:\n" + GetParam().words;
  const Diagnostics diagnostics = Problems(text);
  EXPECT_TRUE(Reports(diagnostics, GetParam().line, GetParam().fragment)) << Report(diagnostics);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, FirstLetters,
    testing::Values(FirstLetterCase{"WrongOrder", "Ed", "DEADEND = a\nEDS = b\n", 5,
                                    "word 1 (DEADEND) should begin with E"},
                    FirstLetterCase{"FirstOfSeveral", "E-d!", "EDS = a\nSEADEND = b\n", 6,
                                    "word 2 (SEADEND) should begin with D"},
                    FirstLetterCase{"TooFewWords", "Eddy", "EDS = a\nDEADEND = b\n", 2,
                                    "has 4 letters but there are 2 words"},
                    FirstLetterCase{"TooManyWords", "E", "EDS = a\nDEADEND = b\n", 6,
                                    "more words than the 1 letters"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MakerChecks, AuthorSpellingIgnoresCaseAndNonLetters) {
  EXPECT_TRUE(Problems("Columns: 5\nAuthor: e. D.\n" + kEdQuote + kWords).empty());
  EXPECT_TRUE(Problems("Columns: 5\nAuthor: “e” – D.\n" + kEdQuote + kWords).empty());
}

TEST(MakerChecks, QuotationTakesTypographyAndTabs) {
  const std::string typeset = "Columns: 5\nAuthor: Ed\nQuotation: “Ed’s\tdead‑end.”\n" + kWords;
  EXPECT_TRUE(SameBytes(CompileOrDie(typeset),
                        CompileOrDie("Columns: 5\nAuthor: Ed\n" + kEdQuote + kWords)));
}

// A Latin letter with a diacritic stands in the diagram and spells the
// initials as its base letter, ß, Æ and Œ as the two letters they are
// written for; the author-title text keeps its accents in the record.
TEST(MakerChecks, AnAccentedLetterCountsAsItsBaseLetter) {
  const struct {
    std::string author, quotation, plainAuthor, plainQuotation, words, recordAuthor;
  } cases[] = {
      {"Éd", "Ëd's déad-ënd", "Ed", "Ed's dead-end", kWords,
       "\xC9"
       "d"},
      {"Ed", "Ed's dea\u0301d-end", "Ed", "Ed's dead-end", kWords, "Ed"},
      {"Bö", "Brontë œuvre", "Bo", "Bronte oeuvre", "Words:\nBRONTE = a\nOEUVRE = b\n", "B\xF6"},
      {"Sa", "Straße Æsop", "Sa", "Strasse Aesop", "Words:\nSTRASSE = a\nAESOP = b\n", "Sa"},
      {"Ln", "Łódź naïve", "Ln", "Lodz naive", "Words:\nLODZ = a\nNAIVE = b\n", "Ln"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.quotation);
    const auto text = [&](const std::string &author, const std::string &quotation) {
      return "Columns: 5\nAuthor: " + author + "\nQuotation: " + quotation + "\n" + c.words;
    };
    TPuzzleRecord accented = CompileOrDie(text(c.author, c.quotation));
    const TPuzzleRecord plain = CompileOrDie(text(c.plainAuthor, c.plainQuotation));
    EXPECT_EQ(accented.AuthorText(), c.recordAuthor);
    std::memcpy(accented.Author, plain.Author, sizeof accented.Author);
    EXPECT_TRUE(SameBytes(accented, plain));
  }
}

TEST(MakerChecks, ClueKeepsAnAtSignThatNoSquareListFollows) {
  const TPuzzleRecord record = CompileOrDie(
      kSettings + "Words:\nEDS = mail@home\nDEADEND = at @ 3 @ 2,1 1,1 3,2 4,2 2,2 2,3 1,2\n");
  EXPECT_EQ(record.ClueText(1), "mail@home");
  EXPECT_EQ(record.ClueText(2), "at @ 3");
}

class WrittenSquareErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(WrittenSquareErrors, NameTheLine) {
  const Diagnostics diagnostics = Problems(kSettings + "Words:\n" + GetParam().text);
  EXPECT_TRUE(Reports(diagnostics, GetParam().line, GetParam().fragment)) << Report(diagnostics);
}

INSTANTIATE_TEST_SUITE_P(
    Maker, WrittenSquareErrors,
    testing::Values(
        ErrorCase{"TooFew", "EDS = a @ 1,1 2,1\nDEADEND = b\n", 5, "3 letters but 2 squares"},
        ErrorCase{"PointForComma", "EDS = a @ 1,1 2.1 4,1\nDEADEND = b\n", 5,
                  "'2.1' in the square list after '@' is no square 'column,row'"},
        ErrorCase{"TrailingComma", "EDS = a @ 1,1 2,1 4,1,\nDEADEND = b\n", 5,
                  "'4,1,' in the square list after '@'"},
        ErrorCase{"Outside", "EDS = a @ 1,1 2,1 9,9\nDEADEND = b\n", 5, "square 9,9 lies outside"},
        ErrorCase{"WrongLetter", "EDS = a @ 2,1 1,1 4,1\nDEADEND = b\n", 5,
                  "square 2,1 holds 'D', not the E of EDS"},
        ErrorCase{"Punctuation", "EDS = a @ 1,1 3,1 4,1\nDEADEND = b\n", 5, "square 3,1 holds '''"},
        ErrorCase{"TakenTwice",
                  "EDS = a @ 1,1 2,1 4,1\nDEADEND = b @ 1,2 2,2 3,2 2,1 1,3 2,3 3,3\n", 6,
                  "square 2,1 already serves the word on line 5"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
