#include "maker/model/diagram.h"

#include <algorithm>

#include "maker/model/layout.h"
#include "maker/model/letter_counts.h"
#include "maker/model/limits.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

void Error(Diagnostics &diagnostics, int line, std::string message) {
  diagnostics.push_back({line, std::move(message)});
}

std::optional<Diagram> FromQuotation(const PuzzleSource &source, Diagnostics &diagnostics) {
  // A written but faulty Columns line has been reported already.
  if (source.columns == 0 && source.columnsLine != 0) return std::nullopt;
  // Counted before the quotation is split, so a quotation of any length is
  // refused at the cost of reading it once; one a little too long is laid
  // out, for the message to say where it overflows.
  std::size_t letters = 0;
  for (const SourceLine &line : source.quotation) letters += LetterSpelling(line.text).size();
  constexpr std::size_t squares = static_cast<std::size_t>(MaxCols) * MaxRows;
  if (letters > 4 * squares) {
    Error(diagnostics, source.quotationLine,
          "the quotation has " + std::to_string(letters) + " letters, far more than a " +
              "diagram of 31 x 21 squares holds (" + std::to_string(squares) + ")");
    return std::nullopt;
  }
  const std::vector<QuotationWord> words = SplitQuotation(source.quotation);
  if (words.empty()) {
    Error(diagnostics, source.quotationLine, "the quotation has no letters");
    return std::nullopt;
  }
  const int cols = source.columns != 0 ? source.columns : FittingColumns(words);
  QuotationLayout layout = LayOutQuotation(words, cols);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (layout.lastRows[i] <= MaxRows) continue;
    // How much to cut, as the author needs to know it while still writing.
    const int beyond = QuotationOverflow(layout).letters;
    Error(diagnostics, words[i].line,
          "the quotation needs " + std::to_string(layout.diagram.RowCount()) + " rows of " +
              std::to_string(cols) + " columns; at most 21 fit: " + std::to_string(beyond) +
              (beyond == 1 ? " letter" : " letters") + " too many (row 22 holds '" +
              Excerpt(words[i].cells) + "')");
    return std::nullopt;
  }
  return std::move(layout.diagram);
}

bool IsDiagramCell(char cell) {
  return IsLetter(cell) || IsPunctuationCell(cell) || cell == BlackCell;
}

void CheckRow(const SourceLine &row, int rowNumber, std::size_t width, Diagnostics &diagnostics) {
  const std::u32string cells = DecodeUtf8(row.text).value();
  for (std::size_t col = 0; col < cells.size(); ++col) {
    const char32_t cell = cells[col];
    if (cell >= 0x80 || !IsDiagramCell(static_cast<char>(cell)))
      return Error(diagnostics, row.line,
                   "a diagram row holds letters, '-', '\\'' and '.' only, not " +
                       DescribeCharacter(std::u32string(1, cell)) + " (square " +
                       std::to_string(col + 1) + "," + std::to_string(rowNumber) + ")");
  }
  if (cells.size() != width)
    Error(diagnostics, row.line,
          "this row has " + std::to_string(cells.size()) + " squares; the first has " +
              std::to_string(width));
}

std::optional<Diagram> FromRows(const PuzzleSource &source, Diagnostics &diagnostics) {
  const std::size_t before = diagnostics.size();
  const std::vector<SourceLine> &rows = source.diagram;
  if (rows.empty()) {
    Error(diagnostics, source.diagramLine, "the diagram has no rows");
    return std::nullopt;
  }
  const std::size_t width = DecodeUtf8(rows[0].text).value().size();
  if (width > MaxCols)
    Error(diagnostics, rows[0].line,
          "rows of " + std::to_string(width) + " squares; at most 31 fit");
  if (source.columns != 0 && static_cast<std::size_t>(source.columns) != width)
    Error(diagnostics, source.columnsLine,
          "Columns says " + std::to_string(source.columns) + " but the diagram rows have " +
              std::to_string(width) + " squares");
  for (std::size_t i = 0; i < rows.size(); ++i)
    CheckRow(rows[i], static_cast<int>(i) + 1, width, diagnostics);
  if (rows.size() > MaxRows) Error(diagnostics, rows[MaxRows].line, "more than 21 rows");
  if (diagnostics.size() != before) return std::nullopt;
  Diagram diagram{static_cast<int>(width), {}};
  for (const SourceLine &row : rows) diagram.rows.push_back(ToUpper(row.text));
  return diagram;
}

bool IsBlackRow(const std::string &row) {
  return row.find_first_not_of(BlackCell) == std::string::npos;
}

// Beside a diagram, the quotation is the text it was laid out from: its
// letters must be the diagram's, in reading order, whatever its words'
// breaks and punctuation.
void CheckQuotationText(const PuzzleSource &source, const Diagram &diagram,
                        Diagnostics &diagnostics) {
  std::string quotation;
  for (const SourceLine &line : source.quotation) quotation += line.text + " ";
  const std::string written = LetterSpelling(quotation);
  const std::string drawn = DiagramLetters(diagram);
  if (written == drawn) return;
  std::size_t at = 0;
  while (at < written.size() && at < drawn.size() && written[at] == drawn[at]) ++at;
  const auto letter = [](const std::string &letters, std::size_t i) {
    return i < letters.size() ? std::string(1, letters[i]) : std::string("nothing");
  };
  Error(diagnostics, source.quotationLine,
        "the quotation's letters are not the diagram's: letter " + std::to_string(at + 1) + " is " +
            letter(written, at) + " in the quotation but " + letter(drawn, at) + " in the diagram");
}

}  // namespace

void DropBlackEdgeRows(Diagram &diagram, std::vector<SourceWord> &words) {
  std::vector<std::string> &rows = diagram.rows;
  const auto first = std::find_if_not(rows.begin(), rows.end(), IsBlackRow);
  if (first == rows.end()) return;
  const auto last = std::find_if_not(rows.rbegin(), rows.rend(), IsBlackRow).base();
  rows.erase(last, rows.end());
  const int above = static_cast<int>(first - rows.begin());
  rows.erase(rows.begin(), first);
  for (SourceWord &word : words)
    for (Square &square : word.squares) square.row -= above;
}

std::string DiagramLetters(const Diagram &diagram) {
  std::string letters;
  for (const std::string &row : diagram.rows)
    for (const char cell : row)
      if (IsLetter(cell)) letters += cell;
  return letters;
}

std::optional<Diagram> BuildDiagram(const PuzzleSource &source, Diagnostics &diagnostics) {
  if (source.diagramLine != 0) {
    std::optional<Diagram> diagram = FromRows(source, diagnostics);
    if (diagram && source.quotationLine != 0) CheckQuotationText(source, *diagram, diagnostics);
    return diagram;
  }
  if (source.quotationLine != 0) return FromQuotation(source, diagnostics);
  Error(diagnostics, 1, "the text has no 'Quotation:'");
  return std::nullopt;
}

}  // namespace maker
