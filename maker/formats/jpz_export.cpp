// JPZ in the acrostic layout kotwords writes (model/Acrostic.kt through
// formats/Jpz.kt) and Crossword Nexus's solver reads (jscrossword
// src/formats/jpz.js): one grid of the quotation's rows, a void row, the
// attribution (word 900) and another void row, then the answers in two
// columns, each after a clue cell with its letter. Quotation cells carry
// their number and their clue's letter, answer cells the number of the
// quotation square their letter goes to; word 1000 lists the quotation.
#include <algorithm>
#include <string>
#include <vector>

#include "maker/formats/import.h"
#include "maker/formats/xml_export.h"
#include "maker/formats/xml_writer.h"
#include "maker/model/dump.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

struct JpzCell {
  std::string type = "void";  // void, block, clue, or empty for a letter
  std::string solution;
  int number = 0;
  std::string clueLetter;  // the top-right number of a quotation cell
};

struct JpzWord {
  int id = 0;
  std::vector<std::pair<int, int>> cells;  // x, y from 0
};

struct Answer {
  std::string letters;
  std::vector<int> numbers;  // the quotation square of each letter
};

class JpzGrid {
 public:
  explicit JpzGrid(int width) : width_(width) {}

  // The cursor moves on along the row it is in.
  void Put(JpzCell cell) {
    if (rows_.empty() || x_ == width_) NextRow();
    rows_.back()[static_cast<std::size_t>(x_++)] = std::move(cell);
  }
  void Skip(int cells) { x_ = std::min(width_, x_ + cells); }
  void MoveTo(int x) { x_ = x; }
  void NextRow() {
    rows_.emplace_back(static_cast<std::size_t>(width_));
    x_ = 0;
  }
  std::pair<int, int> Here() const { return {x_, static_cast<int>(rows_.size()) - 1}; }

  int Width() const { return width_; }
  const std::vector<std::vector<JpzCell>> &Rows() const { return rows_; }

 private:
  int width_;
  int x_ = 0;
  std::vector<std::vector<JpzCell>> rows_;
};

std::vector<Answer> Answers(const TPuzzleRecord &record) {
  const auto numbers = LetterNumbers(record);
  std::vector<Answer> answers;
  for (int word = 1, count = CountWords(record); word <= count; ++word) {
    Answer &answer = answers.emplace_back();
    for (const Square &square : WordSquares(record, word)) {
      answer.letters += static_cast<char>(record.SolutionAt(square.col, square.row));
      answer.numbers.push_back(numbers[static_cast<std::size_t>(square.row - 1)]
                                      [static_cast<std::size_t>(square.col - 1)]);
    }
  }
  return answers;
}

int LongestAnswer(const std::vector<Answer> &answers, std::size_t begin, std::size_t end) {
  std::size_t longest = 0;
  for (std::size_t i = begin; i < end; ++i) longest = std::max(longest, answers[i].letters.size());
  return static_cast<int>(longest);
}

struct Columns {
  int width = 0;   // the whole grid's
  int rightX = 0;  // where the right column's clue cells stand
  std::size_t leftCount = 0;
};

// kotwords: each column as wide as its longest answer and its clue cell; the
// grid at least as wide as both and a cell between, and as the quotation;
// the room left over shared out before the right column.
Columns ColumnsFor(const std::vector<Answer> &answers, int quotationWidth) {
  Columns columns;
  columns.leftCount = (answers.size() + 1) / 2;
  const int left = LongestAnswer(answers, 0, columns.leftCount) + 1;
  const int right = LongestAnswer(answers, columns.leftCount, answers.size()) + 1;
  columns.width = std::max(left + right + 1, quotationWidth);
  columns.rightX = left + (columns.width - left - right - 1) / 2;
  return columns;
}

JpzWord QuotationRows(const TPuzzleRecord &record, const std::vector<std::string> &clueLetters,
                      JpzGrid &grid) {
  const auto numbers = LetterNumbers(record);
  JpzWord quote{1000, {}};
  const int startX = (grid.Width() - record.Cols) / 2;
  for (int row = 1; row <= record.Rows; ++row) {
    grid.NextRow();
    grid.Skip(startX);
    for (int col = 1; col <= record.Cols; ++col) {
      const std::string cell(1, static_cast<char>(record.SolutionAt(col, row)));
      if (record.IsBlack(col, row)) {
        grid.Put({"block", {}, 0, {}});
      } else if (record.IsPunctuation(col, row)) {
        // kotwords draws a hyphen as an en dash.
        grid.Put({"clue", cell == "-" ? "\xE2\x80\x93" : cell, 0, {}});
      } else {
        const int word = WordOfKey(record.CellWordAt(col, row));
        quote.cells.push_back(grid.Here());
        grid.Put({"", cell,
                  numbers[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)],
                  clueLetters[static_cast<std::size_t>(word - 1)]});
      }
    }
  }
  return quote;
}

// The answers' first letters, centred, wrapping at the grid's width.
JpzWord AttributionRows(const std::vector<Answer> &answers,
                        const std::vector<std::string> &clueLetters, JpzGrid &grid) {
  JpzWord attribution{900, {}};
  const int width = std::min(static_cast<int>(answers.size()), grid.Width());
  const int startX = (grid.Width() - width) / 2;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (i % static_cast<std::size_t>(width) == 0) {
      grid.NextRow();
      grid.Skip(startX);
    }
    attribution.cells.push_back(grid.Here());
    grid.Put({"", answers[i].letters.substr(0, 1), answers[i].numbers[0], clueLetters[i]});
  }
  return attribution;
}

JpzWord AnswerCells(const Answer &answer, const std::string &clueLetter, int id, JpzGrid &grid) {
  grid.Put({"clue", clueLetter, 0, {}});
  JpzWord word{id, {}};
  for (std::size_t i = 0; i < answer.letters.size(); ++i) {
    word.cells.push_back(grid.Here());
    grid.Put({"", answer.letters.substr(i, 1), answer.numbers[i], {}});
  }
  return word;
}

XmlAttributes CellAttributes(const JpzCell &cell, int x, int y) {
  XmlAttributes attributes{{"x", std::to_string(x + 1)}, {"y", std::to_string(y + 1)}};
  if (!cell.solution.empty()) attributes.push_back({"solution", cell.solution});
  if (cell.number != 0) attributes.push_back({"number", std::to_string(cell.number)});
  if (!cell.clueLetter.empty()) attributes.push_back({"top-right-number", cell.clueLetter});
  if (!cell.type.empty()) attributes.push_back({"type", cell.type});
  if (cell.type == "clue") attributes.push_back({"solve-state", cell.solution});
  return attributes;
}

void WriteWord(XmlWriter &xml, const JpzWord &word) {
  xml.Open("word", {{"id", std::to_string(word.id)}});
  for (const auto &[x, y] : word.cells)
    xml.Leaf("cells", "", {{"x", std::to_string(x + 1)}, {"y", std::to_string(y + 1)}});
  xml.Close();
}

void WriteMetadata(XmlWriter &xml, const PuzzleDetails &details) {
  xml.Open("metadata");
  xml.Leaf("title", details.title);
  xml.Leaf("creator", details.byline);
  xml.Leaf("copyright", details.copyright);
  xml.Leaf("description", details.notes);
  xml.Close();
}

}  // namespace

std::string ExportJpz(const TPuzzleRecord &record, const PuzzleDetails &details) {
  const std::vector<Answer> answers = Answers(record);
  std::vector<std::string> clueLetters;
  for (std::size_t i = 0; i < answers.size(); ++i) clueLetters.push_back(ClueLetter(i));
  const Columns columns = ColumnsFor(answers, record.Cols);
  JpzGrid grid(columns.width);
  const JpzWord quote = QuotationRows(record, clueLetters, grid);
  grid.NextRow();
  const JpzWord attribution = AttributionRows(answers, clueLetters, grid);
  grid.NextRow();
  std::vector<JpzWord> words(answers.size());
  for (std::size_t row = 0; row < columns.leftCount; ++row) {
    grid.NextRow();
    words[row] = AnswerCells(answers[row], clueLetters[row], static_cast<int>(row) + 1, grid);
    const std::size_t right = columns.leftCount + row;
    if (right >= answers.size()) continue;
    grid.MoveTo(columns.rightX);
    words[right] =
        AnswerCells(answers[right], clueLetters[right], static_cast<int>(right) + 1, grid);
  }

  XmlWriter xml;
  xml.Open("crossword-compiler-applet",
           {{"xmlns", "http://crossword.info/xml/crossword-compiler-applet"}});
  xml.Open("applet-settings");
  // As kotwords writes it, the source and the quotation first: the one
  // place a JPZ keeps the author-title text and the quotation as written.
  xml.Leaf("completion", SourceQuotationAndCompletion(AuthorOf(record, details), details),
           {{"only-if-correct", "true"}});
  xml.Close();
  xml.Open("rectangular-puzzle", {{"xmlns", "http://crossword.info/xml/rectangular-puzzle"}});
  WriteMetadata(xml, details);
  xml.Open("acrostic");
  xml.Open("grid", {{"width", std::to_string(grid.Width())},
                    {"height", std::to_string(grid.Rows().size())}});
  xml.Leaf("grid-look", "", {{"numbering-scheme", "normal"}});
  for (std::size_t y = 0; y < grid.Rows().size(); ++y)
    for (std::size_t x = 0; x < grid.Rows()[y].size(); ++x)
      xml.Leaf("cell", "",
               CellAttributes(grid.Rows()[y][x], static_cast<int>(x), static_cast<int>(y)));
  xml.Close();
  for (const JpzWord &word : words) WriteWord(xml, word);
  WriteWord(xml, attribution);
  WriteWord(xml, quote);
  xml.Open("clues");
  xml.Leaf("title", "Clues");
  const std::vector<std::string> clues = CluesOf(record, details);
  for (std::size_t i = 0; i < clues.size(); ++i)
    xml.Leaf("clue", clues[i], {{"word", std::to_string(i + 1)}, {"number", clueLetters[i]}});
  xml.Leaf("clue", "[ATTRIBUTION]", {{"word", "900"}, {"number", ""}});
  xml.Leaf("clue", "[QUOTE]", {{"word", "1000"}, {"number", ""}});
  xml.Close();
  xml.Close();
  xml.Close();
  xml.Close();
  return xml.Finish();
}

}  // namespace maker
