#include "maker/model/layout.h"

#include <algorithm>
#include <optional>

#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// Figure dash, en dash, em dash and horizontal bar: typed without spaces
// around them, they still stand between two words.
bool PartsWords(char32_t c) { return IsSpace(c) || (c >= 0x2012 && c <= 0x2015); }

// The squares a character takes: a letter's (ß takes two), a punctuation
// square, or none.
std::string CellsOf(char32_t c) {
  if (const std::string_view letters = BaseLetters(c); !letters.empty())
    return std::string(letters);
  if (c == '-' || c == 0x2010 || c == 0x2011) return "-";
  if (c == '\'' || c == 0x2018 || c == 0x2019 || c == 0x02BC) return "'";
  return {};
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
  for (const SourceLine &line : lines) {
    std::string cells;
    auto endWord = [&] {
      if (std::any_of(cells.begin(), cells.end(), [](char cell) { return IsLetter(cell); }))
        words.push_back({line.line, cells});
      cells.clear();
    };
    const std::u32string characters = DecodeUtf8(line.text).value();
    for (const char32_t c : characters) {
      if (PartsWords(c)) {
        endWord();
      } else {
        cells += CellsOf(c);
      }
    }
    endWord();
  }
  return words;
}

// A punctuation mark or symbol, which the record has no square for.
bool IsMark(char32_t c) {
  if (IsControl(c) || IsCombiningMark(c) || (c >= '0' && c <= '9')) return false;
  return c < 0x80 ? !IsLetter(c) : !IsOtherLetter(c);
}

std::string GridCell(const std::string &solution) {
  const auto characters = DecodeUtf8(solution);
  if (!characters || characters->size() != 1) return solution;
  const char32_t c = (*characters)[0];
  // One square holds one letter: a ß stays itself, for its reader to refuse.
  if (const std::string cells = CellsOf(c); cells.size() == 1) return cells;
  if (PartsWords(c) && !IsSpace(c)) return "-";
  if (IsMark(c)) return std::string(1, BlackCell);
  return solution;
}

bool IsLetterCell(const std::string &cell) {
  return cell != std::string(1, BlackCell) && !(cell.size() == 1 && IsPunctuationCell(cell[0]));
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

int FittingColumns(const std::vector<QuotationWord> &words) {
  for (int cols = DefaultColumns; cols < MaxCols; ++cols)
    if (LayOutQuotation(words, cols).diagram.RowCount() <= MaxRows) return cols;
  return MaxCols;
}

}  // namespace maker
