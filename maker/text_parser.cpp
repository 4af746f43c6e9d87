#include "maker/text_parser.h"

#include <optional>
#include <string_view>

#include "maker/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

enum class Section { Settings, Quotation, Diagram, Words };

struct Header {
  std::string key;  // lower case
  std::string value;
};

bool IsKnownKey(const std::string &key) {
  return key == "columns" || key == "author" || key == "quotation" || key == "diagram" ||
         key == "words";
}

// Only known keys make a header, so a quotation line such as "Note: ..."
// stays part of the quotation.
std::optional<Header> ReadHeader(const std::string &line) {
  const auto colon = line.find(':');
  if (colon == std::string::npos) return std::nullopt;
  Header header{ToLower(Trim(std::string_view(line).substr(0, colon))),
                Trim(std::string_view(line).substr(colon + 1))};
  if (!IsKnownKey(header.key)) return std::nullopt;
  return header;
}

// "c,r c,r ...": nothing unless every token is a square.
std::optional<std::vector<Square>> ReadSquares(std::string_view text) {
  std::vector<Square> squares;
  for (const std::string &token : SplitWords(text)) {
    const auto comma = token.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto col = ReadNumber(std::string_view(token).substr(0, comma));
    const auto row = ReadNumber(std::string_view(token).substr(comma + 1));
    if (!col || !row) return std::nullopt;
    squares.push_back({*col, *row});
  }
  if (squares.empty()) return std::nullopt;
  return squares;
}

class Parser {
 public:
  Parser(PuzzleSource &source, Diagnostics &diagnostics)
      : source_(source), diagnostics_(diagnostics) {}

  void Line(int number, const std::string &text) {
    const std::string line = Trim(text);
    if (line.empty() || line[0] == '#') return;
    if (const auto header = ReadHeader(line)) return HeaderLine(number, *header);
    switch (section_) {
      case Section::Settings:
        return Error(number, "expected a setting such as 'Columns: 23', not '" + line + "'");
      case Section::Quotation:
        return source_.quotation.push_back({number, line});
      case Section::Diagram:
        return source_.diagram.push_back({number, line});
      case Section::Words:
        return WordLine(number, line);
    }
  }

 private:
  void HeaderLine(int number, const Header &header) {
    if (header.key == "columns") return Columns(number, header.value);
    if (header.key == "author") return Author(number, header.value);
    if (header.key == "quotation") {
      Begin(Section::Quotation, source_.quotationLine, number, "Quotation");
      if (!header.value.empty()) source_.quotation.push_back({number, header.value});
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
      return Error(number, "Columns must be a number from 1 to 31, not '" + value + "'");
    source_.columns = *columns;
  }

  void Author(int number, const std::string &value) {
    Once(source_.authorLine, number, "Author");
    source_.author = value;
    CheckLength(number, value, "the author-title text");
  }

  void WordLine(int number, const std::string &line) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) return Error(number, "expected 'WORD = clue'");
    SourceWord word{number, ToUpper(Trim(std::string_view(line).substr(0, equals))), {}, {}};
    std::string_view clue = std::string_view(line).substr(equals + 1);
    const auto at = clue.rfind('@');
    if (at != std::string_view::npos) {
      if (auto squares = ReadSquares(clue.substr(at + 1))) {
        word.squares = std::move(*squares);
        clue = clue.substr(0, at);
      }
    }
    word.clue = Trim(clue);
    CheckWord(word);
    source_.words.push_back(std::move(word));
  }

  void CheckWord(const SourceWord &word) {
    const int number = word.line;
    if (source_.words.size() == MaxWords) Error(number, "more than 30 words");
    if (word.answer.empty()) Error(number, "a word line needs a word before '='");
    if (!AllLetters(word.answer))
      Error(number, "the word '" + word.answer + "' may hold only the letters A to Z");
    if (word.answer.size() > MaxWordLength)
      Error(number, "the word " + word.answer + " has " + std::to_string(word.answer.size()) +
                        " letters; at most 31 fit");
    if (word.clue.empty()) Error(number, "the word " + word.answer + " has no clue");
    CheckLength(number, word.clue, "the clue of " + word.answer);
  }

  void CheckLength(int number, const std::string &text, const std::string &what) {
    if (text.size() > MaxTextLength)
      Error(number, what + " has " + std::to_string(text.size()) + " characters; at most 80 fit");
  }

  void Error(int number, std::string message) {
    diagnostics_.push_back({number, std::move(message)});
  }

  PuzzleSource &source_;
  Diagnostics &diagnostics_;
  Section section_ = Section::Settings;
};

}  // namespace

PuzzleSource ParsePuzzleText(const std::string &text, Diagnostics &diagnostics) {
  PuzzleSource source;
  Parser parser(source, diagnostics);
  const std::string_view bom = "\xEF\xBB\xBF";
  std::string_view rest(text);
  if (rest.substr(0, bom.size()) == bom) rest.remove_prefix(bom.size());
  for (int number = 1; !rest.empty(); ++number) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    parser.Line(number, std::string(line));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return source;
}

}  // namespace maker
