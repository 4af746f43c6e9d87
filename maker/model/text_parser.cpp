#include "maker/model/text_parser.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "maker/model/answer_words.h"
#include "maker/model/field_checks.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

enum class Section { Settings, Quotation, Diagram, Words, Notes, Completion };

const char *SectionName(Section section) {
  switch (section) {
    case Section::Quotation:
      return "quotation";
    case Section::Diagram:
      return "diagram";
    case Section::Words:
      return "words";
    case Section::Notes:
      return "notes";
    case Section::Completion:
      return "completion message";
    case Section::Settings:
      break;
  }
  return "settings";
}

struct Header {
  std::string key;  // lower case
  std::string value;
};

bool IsKnownKey(const std::string &key) {
  return key == "columns" || key == "author" || key == "quotation" || key == "diagram" ||
         key == "words" || key == "title" || key == "byline" || key == "copyright" ||
         key == "notes" || key == "completion";
}

// One line a setting, the lines of a section: a setting ends the section
// before it.
bool IsSetting(const std::string &key) {
  return key == "columns" || key == "author" || key == "title" || key == "byline" ||
         key == "copyright";
}

constexpr char kEscape = '\\';

// A text with more problems than this is named by its first ones; reading on
// would only make a longer list.
constexpr std::size_t MaxDiagnostics = 100;

// The lines of a text section, each line a line of the text.
void AddLine(std::string &text, const std::string &line) {
  if (!text.empty() || line.empty()) text += '\n';
  text += line;
}

// Only known keys make a header, so a quotation line such as "Note: ..."
// stays part of the quotation.
std::optional<Header> ReadHeader(std::string_view line) {
  const auto colon = line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  Header header{ToLower(Trim(line.substr(0, colon))), Trim(line.substr(colon + 1))};
  if (!IsKnownKey(header.key)) return std::nullopt;
  return header;
}

// "column,row"
std::optional<Square> ReadSquare(std::string_view token) {
  const auto comma = token.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto col = ReadNumber(token.substr(0, comma));
  const auto row = ReadNumber(token.substr(comma + 1));
  if (!col || !row) return std::nullopt;
  return Square{*col, *row};
}

class Parser {
 public:
  Parser(PuzzleSource &source, Diagnostics &diagnostics, bool shortenClues)
      : source_(source), diagnostics_(diagnostics), shortenClues_(shortenClues) {}

  void Line(int number, const std::string &text) {
    const std::string line = Trim(text);
    // Notes and a completion message keep their paragraphs.
    if (line.empty() && (section_ == Section::Notes || section_ == Section::Completion))
      return AddLine(
          section_ == Section::Notes ? source_.details.notes : source_.details.completion, line);
    if (line.empty() || line[0] == '#') return;
    // A line of text after a backslash is taken as it stands, whatever it says.
    const bool textSection = section_ == Section::Quotation || section_ == Section::Notes ||
                             section_ == Section::Completion;
    if (textSection && line[0] == kEscape) return TextLine(number, Trim(line.substr(1)));
    if (const auto header = ReadHeader(line)) return HeaderLine(number, *header);
    TextLine(number, line);
  }

 private:
  void TextLine(int number, const std::string &line) {
    switch (section_) {
      case Section::Settings:
        return StrayLine(number, line);
      case Section::Quotation:
        return QuotationLine(number, line);
      case Section::Diagram:
        // One row more than fit is kept, for the diagram's check to name.
        if (source_.diagram.size() > static_cast<std::size_t>(MaxRows)) return;
        return source_.diagram.push_back({number, line});
      case Section::Words:
        return WordLine(number, line);
      case Section::Notes:
        return AddLine(source_.details.notes, line);
      case Section::Completion:
        return AddLine(source_.details.completion, line);
    }
  }

  void StrayLine(int number, const std::string &line) {
    std::string message = "expected a setting such as 'Columns: 23', not '" + Excerpt(line) + "'";
    if (sectionEndLine_ != 0)
      message += " (the setting on line " + std::to_string(sectionEndLine_) + " ended the " +
                 SectionName(endedSection_) + ")";
    Error(number, message);
  }

  void HeaderLine(int number, const Header &header) {
    if (IsSetting(header.key)) EndSection(number);
    if (header.key == "columns") return Columns(number, header.value);
    if (header.key == "author") return Author(number, header.value);
    if (header.key == "title")
      return Text(number, header.value, source_.titleLine, "Title", source_.details.title);
    if (header.key == "byline")
      return Text(number, header.value, source_.bylineLine, "Byline", source_.details.byline);
    if (header.key == "copyright")
      return Text(number, header.value, source_.copyrightLine, "Copyright",
                  source_.details.copyright);
    if (header.key == "notes") {
      Begin(Section::Notes, source_.notesLine, number, "Notes");
      if (!header.value.empty()) AddLine(source_.details.notes, header.value);
    } else if (header.key == "completion") {
      Begin(Section::Completion, source_.completionLine, number, "Completion");
      if (!header.value.empty()) AddLine(source_.details.completion, header.value);
    } else if (header.key == "quotation") {
      Begin(Section::Quotation, source_.quotationLine, number, "Quotation");
      if (!header.value.empty()) QuotationLine(number, header.value);
    } else if (header.key == "diagram") {
      Begin(Section::Diagram, source_.diagramLine, number, "Diagram");
      StandAlone(number, header.value, "Diagram");
    } else {
      Begin(Section::Words, source_.wordsLine, number, "Words");
      StandAlone(number, header.value, "Words");
    }
  }

  void Begin(Section section, int &headerLine, int number, const char *name) {
    Once(headerLine, number, name);
    section_ = section;
  }

  // A setting ends the section before it: the lines after a misplaced
  // setting are reported instead of joining the quotation unseen.
  void EndSection(int number) {
    if (section_ == Section::Settings) return;
    endedSection_ = section_;
    sectionEndLine_ = number;
    section_ = Section::Settings;
  }

  void StandAlone(int number, const std::string &value, const char *name) {
    if (!value.empty())
      Error(number, std::string("'") + name + ":' stands alone; its lines follow it");
  }

  // The first line stays on record, so later messages point at it.
  void Once(int &headerLine, int number, const char *name) {
    if (headerLine == 0) {
      headerLine = number;
      return;
    }
    Error(number,
          std::string(name) + " is given twice (first on line " + std::to_string(headerLine) + ")");
  }

  void Columns(int number, const std::string &value) {
    Once(source_.columnsLine, number, "Columns");
    const auto columns = ReadNumber(value);
    if (!columns || *columns < 1 || *columns > MaxCols)
      return Error(number, "Columns must be a number from 1 to 31, not '" + Excerpt(value) + "'");
    source_.columns = *columns;
  }

  void Author(int number, const std::string &value) {
    Once(source_.authorLine, number, "Author");
    source_.details.author = value;
    source_.author = RecordText(number, value, TextKind::Author, "the author-title text");
  }

  // Texts only the page and the files of other tools show: any length, any
  // character.
  void Text(int number, const std::string &value, int &headerLine, const char *name,
            std::string &text) {
    Once(headerLine, number, name);
    text = value;
  }

  void WordLine(int number, const std::string &line) {
    // One word more than fit is kept, for its check to name.
    if (source_.words.size() > static_cast<std::size_t>(MaxWords)) return;
    const auto equals = line.find('=');
    if (equals == std::string::npos) return Error(number, "expected 'WORD = clue'");
    SourceWord word;
    word.line = number;
    const WrittenAnswer answer = ReadWrittenAnswer(std::string_view(line).substr(0, equals));
    word.answer = answer.letters;
    std::string_view clue = std::string_view(line).substr(equals + 1);
    const auto at = clue.rfind('@');
    // A digit after the '@' shows that squares were meant, so a typo in
    // them is reported rather than shown to players as part of the clue.
    if (at != std::string_view::npos) {
      const std::string squares = Trim(clue.substr(at + 1));
      if (!squares.empty() && squares[0] >= '0' && squares[0] <= '9') {
        word.squares = SquareList(number, squares);
        clue = clue.substr(0, at);
      }
    }
    word.clue = ClueWithEnumeration(Trim(clue), answer.wordLengths);
    word.wholeClue = word.clue;
    CheckWord(word, source_.words.size(), diagnostics_);
    if (!word.clue.empty())
      word.clue = RecordClue({number, {}}, word.clue, "the clue of " + word.answer, shortenClues_,
                             diagnostics_, source_.notes);
    source_.words.push_back(std::move(word));
  }

  std::vector<Square> SquareList(int number, const std::string &text) {
    std::vector<Square> squares;
    for (const std::string &token : SplitWords(text)) {
      const auto square = ReadSquare(token);
      if (!square) {
        Error(number, "'" + Excerpt(token) +
                          "' in the square list after '@' is no square 'column,row' " +
                          "such as 8,4");
        return {};
      }
      squares.push_back(*square);
    }
    return squares;
  }

  std::string RecordText(int number, const std::string &text, TextKind kind,
                         const std::string &what) {
    return maker::RecordText({number, {}}, text, kind, what, diagnostics_);
  }

  void QuotationLine(int number, const std::string &text) {
    quotationBytes_ += text.size() + 1;
    if (quotationBytes_ > MaxQuotationBytes) {
      if (quotationBytes_ - text.size() - 1 <= MaxQuotationBytes) Error(number, QuotationTooLong);
      return;
    }
    CheckCharacters({number, {}}, *DecodeUtf8(text), TextKind::Quotation, "the quotation",
                    diagnostics_);
    source_.quotation.push_back({number, text});
    AddLine(source_.details.quotation, text);
  }

  void Error(int number, std::string message) {
    diagnostics_.push_back({number, std::move(message)});
  }

  PuzzleSource &source_;
  Diagnostics &diagnostics_;
  bool shortenClues_;
  Section section_ = Section::Settings;
  Section endedSection_ = Section::Settings;
  int sectionEndLine_ = 0;  // the setting that last ended a section
  std::size_t quotationBytes_ = 0;
};

// A file that is UTF-8 in one place and not in another was mangled on the
// way; read as Windows-1252 throughout, every accent written in UTF-8 would
// turn into two wrong characters without a word.
void ReportMixedEncoding(std::string_view text, Diagnostics &diagnostics) {
  int firstNotUtf8 = 0;
  bool utf8Elsewhere = false;
  int number = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++number;
    if (!DecodeUtf8(line))
      firstNotUtf8 = firstNotUtf8 ? firstNotUtf8 : number;
    else if (!IsAscii(line))
      utf8Elsewhere = true;
    return !(firstNotUtf8 && utf8Elsewhere);
  });
  if (firstNotUtf8 && utf8Elsewhere)
    diagnostics.push_back({firstNotUtf8,
                           "this line is not UTF-8 though other lines are; save the whole file "
                           "as UTF-8"});
}

std::string_view WithoutBom(std::string_view text) {
  const std::string_view bom = "\xEF\xBB\xBF";
  if (text.substr(0, bom.size()) == bom) text.remove_prefix(bom.size());
  return text;
}

}  // namespace

std::string SectionLine(std::string_view line) {
  const std::string trimmed = Trim(line);
  const bool escape = !trimmed.empty() && (trimmed[0] == '#' || trimmed[0] == kEscape ||
                                           ReadHeader(trimmed).has_value());
  return escape ? kEscape + trimmed : trimmed;
}

std::vector<std::string> PuzzleTextLines(const std::string &text) {
  const std::string_view withoutBom = WithoutBom(text);
  // Old editors save in the ANSI code page, whose accented letters are
  // almost never well-formed UTF-8.
  const bool utf8 = DecodeUtf8(withoutBom).has_value();
  const std::string decoded = utf8 ? std::string(withoutBom) : Windows1252ToUtf8(withoutBom);
  std::vector<std::string> lines;
  for (const std::string_view line : Lines(decoded)) lines.emplace_back(line);
  return lines;
}

PuzzleSource ParsePuzzleText(const std::string &text, Diagnostics &diagnostics, bool shortenClues) {
  PuzzleSource source;
  Parser parser(source, diagnostics, shortenClues);
  const std::string_view withoutBom = WithoutBom(text);
  const bool utf8 = DecodeUtf8(withoutBom).has_value();
  if (!utf8) ReportMixedEncoding(withoutBom, diagnostics);
  // Old editors save in the ANSI code page, whose accented letters are
  // almost never well-formed UTF-8.
  const std::string decoded = utf8 ? std::string(withoutBom) : Windows1252ToUtf8(withoutBom);
  int number = 0;
  ForEachLine(decoded, [&](std::string_view line) {
    if (diagnostics.size() >= MaxDiagnostics) {
      diagnostics.push_back({number + 1,
                             "more problems than are worth listing; the rest of "
                             "the text was not read"});
      return false;
    }
    parser.Line(++number, std::string(line));
    source.lastLine = number;
    return true;
  });
  // Blank lines before the next section part nothing.
  source.details.notes = Trim(source.details.notes);
  source.details.completion = Trim(source.details.completion);
  return source;
}

}  // namespace maker
