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
#include "puzzle/record.h"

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
  if (!number || *number < 1)
    throw ImportError(what + " '" + Excerpt(value) + "' is no grid coordinate");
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

// No word has more cells than the diagram has squares: the [QUOTE] word,
// the longest, has one a square.
constexpr std::size_t MaxWordCells = static_cast<std::size_t>(MaxCols) * MaxRows;

// A range may run backwards ("5-1"), as Crossword Nexus's solver reads it.
void AddRange(const XmlElement &element, const std::string &id, std::vector<CellKey> &cells) {
  const auto x = Range(element.Attribute("x").value_or(""));
  const auto y = Range(element.Attribute("y").value_or(""));
  const int stepX = x.second < x.first ? -1 : 1;
  const int stepY = y.second < y.first ? -1 : 1;
  const auto count = static_cast<std::size_t>(std::abs(x.second - x.first) + 1) *
                     static_cast<std::size_t>(std::abs(y.second - y.first) + 1);
  if (cells.size() + count > MaxWordCells)
    throw ImportError("word " + Excerpt(id) + " has more cells than a diagram has squares (" +
                      std::to_string(MaxWordCells) + ")");
  for (int row = y.first;; row += stepY) {
    for (int col = x.first;; col += stepX) {
      cells.push_back({col, row});
      if (col == x.second) break;
    }
    if (row == y.second) break;
  }
}

// The <word> of each id. Its cells are counted out only for the words the
// clues name, each once.
class JpzWords {
 public:
  explicit JpzWords(const XmlElement &acrostic) {
    for (const XmlElement *word : acrostic.Children("word")) {
      const std::string id = word->Attribute("id").value_or("");
      if (!elements_.emplace(id, word).second)
        throw ImportError("the word id '" + Excerpt(id) + "' is given twice");
    }
  }

  // Nothing when no word has that id.
  const std::vector<CellKey> *Cells(const std::string &id) const {
    const auto found = cells_.find(id);
    if (found != cells_.end()) return &found->second;
    const auto element = elements_.find(id);
    if (element == elements_.end()) return nullptr;
    std::vector<CellKey> &cells = cells_[id];
    const XmlElement &word = *element->second;
    if (word.Attribute("x")) AddRange(word, id, cells);
    for (const XmlElement *part : word.Children("cells")) AddRange(*part, id, cells);
    return &cells;
  }

 private:
  std::map<std::string, const XmlElement *> elements_;
  mutable std::map<std::string, std::vector<CellKey>> cells_;
};

struct JpzClue {
  const XmlElement *element;
  std::string text;  // trimmed
};

bool IsPseudoWord(const std::string &clue) { return clue == "[QUOTE]" || clue == "[ATTRIBUTION]"; }

// Every clue of the acrostic, refused as soon as there are more than an
// acrostic has: its answers and the [QUOTE] and [ATTRIBUTION] words.
std::vector<JpzClue> Clues(const XmlElement &acrostic) {
  std::vector<JpzClue> clues;
  std::size_t answers = 0;
  for (const XmlElement *list : acrostic.Children("clues"))
    for (const XmlElement *clue : list->Children("clue")) {
      clues.push_back({clue, Trim(clue->Text())});
      if (!IsPseudoWord(clues.back().text)) ++answers;
      if (answers > MaxWords || clues.size() > MaxWords + 2)
        throw ImportError("the JPZ file has more clues than an acrostic's " +
                          std::to_string(MaxWords) + " answers");
    }
  return clues;
}

// The quotation's squares: the cells of the [QUOTE] word (word 1000 where
// kotwords and Crossword Compiler write it); without one, the cells that show
// their clue's letter, less those of the [ATTRIBUTION] word.
std::set<CellKey> QuotationCells(const std::vector<JpzClue> &clues, const JpzWords &words,
                                 const std::map<CellKey, Cell> &cells) {
  std::set<CellKey> attribution;
  for (const JpzClue &clue : clues) {
    const auto *word = words.Cells(clue.element->Attribute("word").value_or(""));
    if (!word) continue;
    if (clue.text == "[QUOTE]") return {word->begin(), word->end()};
    if (clue.text == "[ATTRIBUTION]") attribution.insert(word->begin(), word->end());
  }
  std::set<CellKey> quotation;
  for (const auto &[key, cell] : cells)
    if (!cell.Get("top-right-number").empty() && attribution.count(key) == 0) quotation.insert(key);
  return quotation;
}

class JpzGrid {
 public:
  JpzGrid(const XmlElement &grid, const std::vector<JpzClue> &clues, const JpzWords &words) {
    const int width = Coordinate(grid.Attribute("width").value_or(""), "the grid width");
    for (const XmlElement *element : grid.Children("cell")) {
      Cell cell{Coordinate(element->Attribute("x").value_or(""), "a cell's x"),
                Coordinate(element->Attribute("y").value_or(""), "a cell's y"), element};
      if (cell.x > width) throw ImportError("a cell lies beyond the grid's width");
      if (cell.x > MaxGridSide || cell.y > MaxGridSide)
        throw ImportError("the grid is larger than any acrostic's (200 squares a side)");
      cells_[{cell.x, cell.y}] = cell;
    }
    FindQuotationArea(QuotationCells(clues, words, cells_));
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

  // The reading-order number of the quotation letter in that cell.
  int LetterOf(CellKey key, const Cell &cell, const std::string &label) const {
    const std::string number = cell.Get("number");
    const auto found = letters_.find(number);
    if (found != letters_.end()) return found->second;
    const std::string where = "clue " + label + ": the cell at " + std::to_string(key.first) + "," +
                              std::to_string(key.second);
    if (number.empty())
      throw ImportError(where + " has no square number, so is no letter of the quotation");
    throw ImportError(where + ", square " + Excerpt(number) + ", is no letter of the quotation");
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

ImportedWord WordOf(const JpzClue &jpzClue, const std::vector<CellKey> &cells,
                    const JpzGrid &grid) {
  const XmlElement &clue = *jpzClue.element;
  ImportedWord word{Excerpt(Trim(clue.Attribute("number").value_or(""))), {}, jpzClue.text, {}};
  // The enumeration, which Crossword Compiler keeps apart from the text.
  const std::string format = Trim(clue.Attribute("format").value_or(""));
  if (!format.empty()) word.clue += " (" + format + ")";
  if (word.label.empty()) word.label = "with word " + Excerpt(clue.Attribute("word").value_or("?"));
  for (const CellKey &key : cells) {
    const Cell *cell = grid.At(key);
    if (!cell)
      throw ImportError("clue " + word.label + ": its word has no cell at " +
                        std::to_string(key.first) + "," + std::to_string(key.second));
    word.answer += cell->Get("solution");
    word.letters.push_back(grid.LetterOf(key, *cell, word.label));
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
  return element ? Trim(element->Text()) : std::string();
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
  const std::vector<JpzClue> clues = Clues(acrostic);
  const JpzWords words(acrostic);
  const JpzGrid grid(*gridElement, clues, words);
  ImportedPuzzle puzzle;
  puzzle.details = Details(root);
  puzzle.rows = grid.QuotationRows();
  puzzle.columns = grid.Width();
  for (const JpzClue &clue : clues) {
    if (IsPseudoWord(clue.text)) continue;
    const auto *cells = words.Cells(clue.element->Attribute("word").value_or(""));
    if (!cells) throw ImportError("the clue '" + Excerpt(clue.text) + "' refers to no word");
    puzzle.words.push_back(WordOf(clue, *cells, grid));
  }
  TakeSourceFromCompletion(puzzle);
  return puzzle;
}

}  // namespace maker
