// JPZ acrostics, as Crossword Compiler's applet format lays them out and
// kotwords writes them (model/Acrostic.kt, formats/Jpz.kt): one grid with the
// quotation rows above the answer rows. Quotation cells carry their square
// number and their clue's letter; each answer cell carries the number of the
// quotation square its letter goes to. Which cells are the quotation's, the
// [QUOTE] word says.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "maker/formats/import.h"
#include "maker/formats/unzip.h"
#include "maker/formats/xml_tree.h"
#include "maker/model/layout.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

struct Cell {
  int x = 0;
  int y = 0;
  const XmlElement *element = nullptr;

  std::string Get(const char *name) const { return Trim(element->Attribute(name).value_or("")); }
};

using CellKey = std::pair<int, int>;  // x, y

// Far beyond any acrostic's grid, and what keeps a hostile file's grid small.
constexpr int MaxGridSide = 200;

int Coordinate(const std::string &value, const std::string &what) {
  const auto number = ReadNumber(Trim(value));
  if (!number || *number < 1) throw ImportError(what + " '" + value + "' is no grid coordinate");
  return *number;
}

// "3" or "1-5".
std::pair<int, int> Range(const std::string &value) {
  const auto dash = value.find('-');
  if (dash == std::string::npos) {
    const int at = Coordinate(value, "the word cell");
    return {at, at};
  }
  return {Coordinate(value.substr(0, dash), "the word cell"),
          Coordinate(value.substr(dash + 1), "the word cell")};
}

// A range may run backwards ("5-1"), as Crossword Nexus's solver reads it.
void AddRange(const XmlElement &element, std::vector<CellKey> &cells) {
  const auto x = Range(element.Attribute("x").value_or(""));
  const auto y = Range(element.Attribute("y").value_or(""));
  const int stepX = x.second < x.first ? -1 : 1;
  const int stepY = y.second < y.first ? -1 : 1;
  if (std::abs(x.second - x.first) + std::abs(y.second - y.first) > 64)
    throw ImportError("a word's cells run too far");
  for (int row = y.first;; row += stepY) {
    for (int col = x.first;; col += stepX) {
      cells.push_back({col, row});
      if (col == x.second) break;
    }
    if (row == y.second) break;
  }
}

using WordCells = std::map<std::string, std::vector<CellKey>>;

// A word's cells, in their order: on the word itself or in its <cells>.
WordCells Words(const XmlElement &acrostic) {
  WordCells words;
  for (const XmlElement *word : acrostic.Children("word")) {
    std::vector<CellKey> &cells = words[word->Attribute("id").value_or("")];
    if (word->Attribute("x")) AddRange(*word, cells);
    for (const XmlElement *part : word->Children("cells")) AddRange(*part, cells);
  }
  return words;
}

// The quotation's squares: the cells of the [QUOTE] word (word 1000 where
// kotwords and Crossword Compiler write it); without one, the cells that show
// their clue's letter, less those of the [ATTRIBUTION] word.
std::set<CellKey> QuotationCells(const XmlElement &acrostic, const WordCells &words,
                                 const std::map<CellKey, Cell> &cells) {
  std::set<CellKey> attribution;
  for (const XmlElement *clues : acrostic.Children("clues"))
    for (const XmlElement *clue : clues->Children("clue")) {
      const auto word = words.find(clue->Attribute("word").value_or(""));
      if (word == words.end()) continue;
      const std::string text = Trim(clue->text);
      if (text == "[QUOTE]") return {word->second.begin(), word->second.end()};
      if (text == "[ATTRIBUTION]") attribution.insert(word->second.begin(), word->second.end());
    }
  std::set<CellKey> quotation;
  for (const auto &[key, cell] : cells)
    if (!cell.Get("top-right-number").empty() && attribution.count(key) == 0) quotation.insert(key);
  return quotation;
}

class JpzGrid {
 public:
  JpzGrid(const XmlElement &grid, const XmlElement &acrostic, const WordCells &words) {
    const int width = Coordinate(grid.Attribute("width").value_or(""), "the grid width");
    for (const XmlElement *element : grid.Children("cell")) {
      Cell cell{Coordinate(element->Attribute("x").value_or(""), "a cell's x"),
                Coordinate(element->Attribute("y").value_or(""), "a cell's y"), element};
      if (cell.x > width) throw ImportError("a cell lies beyond the grid's width");
      if (cell.x > MaxGridSide || cell.y > MaxGridSide)
        throw ImportError("the grid is larger than any acrostic's (200 squares a side)");
      cells_[{cell.x, cell.y}] = cell;
    }
    FindQuotationArea(QuotationCells(acrostic, words, cells_));
    NumberLetters();
  }

  // The rows of the quotation, from its first drawn square to its last.
  std::vector<std::string> QuotationRows() const {
    std::vector<std::string> rows;
    for (int y = top_; y <= bottom_; ++y) {
      std::string &row = rows.emplace_back();
      for (int x = left_; x <= right_; ++x) row += CellText({x, y});
    }
    return rows;
  }

  int Width() const { return right_ - left_ + 1; }

  const Cell *At(CellKey key) const {
    const auto found = cells_.find(key);
    return found == cells_.end() ? nullptr : &found->second;
  }

  // The reading-order number of the quotation letter the file numbers so.
  int LetterOf(const std::string &number, const std::string &label) const {
    const auto found = letters_.find(number);
    if (found == letters_.end())
      throw ImportError("clue " + label + ": square " + number + " is no letter of the quotation");
    return found->second;
  }

 private:
  // The quotation's rows, as wide as the squares drawn in them: tools pad
  // the grid to the width of the answer columns with void cells.
  void FindQuotationArea(const std::set<CellKey> &quotation) {
    top_ = MaxGridSide + 1;
    for (const CellKey &key : quotation) {
      if (!At(key)) continue;
      top_ = std::min(top_, key.second);
      bottom_ = std::max(bottom_, key.second);
    }
    if (bottom_ == 0) throw ImportError("the grid has no quotation cells");
    left_ = MaxGridSide + 1;
    for (const auto &[key, cell] : cells_) {
      if (key.second < top_ || key.second > bottom_ || cell.Get("type") == "void") continue;
      left_ = std::min(left_, key.first);
      right_ = std::max(right_, key.first);
    }
    if (right_ < left_) throw ImportError("the grid has no quotation cells");
  }

  std::string CellText(CellKey key) const {
    const Cell *cell = At(key);
    const std::string type = cell ? cell->Get("type") : "void";
    const std::string solution = cell ? cell->Get("solution") : "";
    if (type == "block" || type == "void" || solution.empty()) return std::string(1, BlackCell);
    const std::string text = GridCell(solution);
    // Punctuation squares are clue cells: never a letter to find.
    if (type == "clue" && text.size() == 1 && IsLetter(text[0])) return std::string(1, BlackCell);
    return text;
  }

  void NumberLetters() {
    int count = 0;
    for (int y = top_; y <= bottom_; ++y)
      for (int x = left_; x <= right_; ++x) {
        const std::string text = CellText({x, y});
        if (!IsLetterCell(text)) continue;
        ++count;
        const std::string number = At({x, y})->Get("number");
        letters_[number.empty() ? std::to_string(count) : number] = count;
      }
  }

  int top_ = 0;
  int bottom_ = 0;
  int left_ = 0;
  int right_ = 0;
  std::map<CellKey, Cell> cells_;
  std::map<std::string, int> letters_;
};

bool IsPseudoWord(const std::string &clue) { return clue == "[QUOTE]" || clue == "[ATTRIBUTION]"; }

ImportedWord WordOf(const XmlElement &clue, const std::vector<CellKey> &cells,
                    const JpzGrid &grid) {
  ImportedWord word{Trim(clue.Attribute("number").value_or("")), {}, Trim(clue.text), {}};
  // The enumeration, which Crossword Compiler keeps apart from the text.
  const std::string format = Trim(clue.Attribute("format").value_or(""));
  if (!format.empty()) word.clue += " (" + format + ")";
  if (word.label.empty()) word.label = "with word " + clue.Attribute("word").value_or("?");
  for (const CellKey &key : cells) {
    const Cell *cell = grid.At(key);
    if (!cell)
      throw ImportError("clue " + word.label + ": its word has no cell at " +
                        std::to_string(key.first) + "," + std::to_string(key.second));
    word.answer += cell->Get("solution");
    word.letters.push_back(grid.LetterOf(cell->Get("number"), word.label));
  }
  return word;
}

const XmlElement &Acrostic(const XmlElement &root) {
  const XmlElement *puzzle =
      root.name == "rectangular-puzzle" ? &root : root.Find("rectangular-puzzle");
  if (!puzzle) throw ImportError("not a JPZ file: it has no <rectangular-puzzle>");
  const XmlElement *acrostic = puzzle->Child("acrostic");
  if (!acrostic) throw ImportError("the JPZ file holds no <acrostic> (a crossword?)");
  return *acrostic;
}

std::string TextOf(const XmlElement *parent, const char *name) {
  const XmlElement *element = parent ? parent->Child(name) : nullptr;
  return element ? Trim(element->text) : std::string();
}

// Crossword Compiler keeps the puzzle's texts in the puzzle's <metadata> and
// the message shown when it is solved in the applet's settings.
PuzzleDetails Details(const XmlElement &root) {
  const XmlElement *puzzle =
      root.name == "rectangular-puzzle" ? &root : root.Find("rectangular-puzzle");
  const XmlElement *metadata = puzzle ? puzzle->Child("metadata") : nullptr;
  PuzzleDetails details;
  details.title = TextOf(metadata, "title");
  details.byline = TextOf(metadata, "creator");
  details.copyright = TextOf(metadata, "copyright");
  details.notes = TextOf(metadata, "description");
  details.completion = TextOf(root.Child("applet-settings"), "completion");
  return details;
}

}  // namespace

ImportedPuzzle ReadJpz(const std::string &bytes) {
  const XmlElement root = ParseXml(IsZip(bytes) ? UnzipFirstFile(bytes) : bytes);
  const XmlElement &acrostic = Acrostic(root);
  const XmlElement *gridElement = acrostic.Child("grid");
  if (!gridElement) throw ImportError("the JPZ acrostic has no <grid>");
  const auto words = Words(acrostic);
  const JpzGrid grid(*gridElement, acrostic, words);
  ImportedPuzzle puzzle;
  puzzle.details = Details(root);
  puzzle.rows = grid.QuotationRows();
  puzzle.columns = grid.Width();
  for (const XmlElement *clues : acrostic.Children("clues"))
    for (const XmlElement *clue : clues->Children("clue")) {
      if (IsPseudoWord(Trim(clue->text))) continue;
      const auto cells = words.find(clue->Attribute("word").value_or(""));
      if (cells == words.end())
        throw ImportError("the clue '" + Trim(clue->text) + "' refers to no word");
      puzzle.words.push_back(WordOf(*clue, cells->second, grid));
    }
  TakeSourceFromCompletion(puzzle);
  return puzzle;
}

}  // namespace maker
