#include "maker/layout.h"

#include "maker/text_util.h"

namespace maker {
namespace {

std::string QuotationCells(const std::string &word) {
  std::string cells;
  bool letter = false;
  for (const char c : word) {
    if (IsLetter(c)) letter = true;
    if (IsLetter(c) || IsPunctuationCell(c)) cells += ToUpper(c);
  }
  return letter ? cells : std::string();
}

class RowWriter {
 public:
  explicit RowWriter(Diagram &diagram) : diagram_(diagram) {}

  bool AtRowStart() const { return rows().empty() || RowFull(); }
  void Put(char cell) {
    if (AtRowStart()) rows().emplace_back();
    rows().back() += cell;
  }
  void FillLastRow() {
    if (!rows().empty()) rows().back().resize(diagram_.cols, BlackCell);
  }

 private:
  std::vector<std::string> &rows() const { return diagram_.rows; }
  bool RowFull() const { return static_cast<int>(rows().back().size()) == diagram_.cols; }

  Diagram &diagram_;
};

}  // namespace

std::vector<QuotationWord> SplitQuotation(const std::vector<SourceLine> &lines) {
  std::vector<QuotationWord> words;
  for (const SourceLine &line : lines)
    for (const std::string &word : SplitWords(line.text)) {
      std::string cells = QuotationCells(word);
      if (!cells.empty()) words.push_back({line.line, std::move(cells)});
    }
  return words;
}

QuotationLayout LayOutQuotation(const std::vector<QuotationWord> &words, int cols) {
  QuotationLayout layout;
  layout.diagram.cols = cols;
  RowWriter writer(layout.diagram);
  for (const QuotationWord &word : words) {
    if (!writer.AtRowStart()) writer.Put(BlackCell);
    for (const char cell : word.cells) writer.Put(cell);
    layout.lastRows.push_back(layout.diagram.RowCount());
  }
  writer.FillLastRow();
  return layout;
}

}  // namespace maker
