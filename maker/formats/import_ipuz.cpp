// iPuz acrostics (kind http://ipuz.org/acrostic#1), as libipuz and Forkyz
// (puz/io/IPuzIO.java) write them: the grid holds the quotation only, and
// each clue lists the cells of its letters as [column, row], counted from 0 or
// from 1 depending on the tool. The quotation's own squares come as a
// "[QUOTE]" clue, or as Forkyz's list "Clues:Quote".
#include <algorithm>
#include <set>

#include "maker/formats/import.h"
#include "maker/formats/json_input.h"
#include "maker/model/answer_words.h"
#include "maker/model/layout.h"
#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {
namespace {

using Cell = std::pair<int, int>;  // column, row as the file counts them

struct IpuzClue {
  std::string label;
  std::string clue;
  std::optional<std::string> answer;
  std::vector<Cell> cells;
  bool quote = false;  // the [QUOTE] pseudo-clue: the quotation's squares
};

struct IpuzGrid {
  int width = 0;
  int height = 0;
  std::vector<std::string> cells;  // row by row, as the text's diagram writes them
  std::vector<int> letters;        // the reading-order number of each letter square, else 0

  const std::string *At(int col, int row) const {
    if (col < 0 || row < 0 || col >= width || row >= height) return nullptr;
    return &cells[static_cast<std::size_t>(row * width + col)];
  }
  int LetterAt(int col, int row) const {
    return letters[static_cast<std::size_t>(row * width + col)];
  }
};

bool IsAcrosticKind(const Json &puzzle) {
  const auto kind = puzzle.find("kind");
  if (kind == puzzle.end() || !kind->is_array()) return false;
  for (const Json &entry : *kind)
    if (entry.is_string() && entry.get<std::string>().rfind("http://ipuz.org/acrostic", 0) == 0)
      return true;
  return false;
}

std::string CellText(const Json &cell, const std::string &block) {
  if (cell.is_null()) return ".";
  const Json &value = cell.is_object() && cell.contains("value") ? cell["value"] : cell;
  if (!value.is_string()) throw ImportError("a solution square holds no letter");
  const std::string text = value.get<std::string>();
  return text.empty() || text == block || text == "#" ? "." : GridCell(text);
}

IpuzGrid ReadGrid(const Json &puzzle) {
  const auto solution = puzzle.find("solution");
  if (solution == puzzle.end() || !solution->is_array() || solution->empty())
    throw ImportError("the iPuz file has no solution grid");
  const auto block = TextField(puzzle, "block", "the block mark").value_or("#");
  IpuzGrid grid;
  grid.height = static_cast<int>(solution->size());
  for (const Json &row : *solution) {
    if (!row.is_array() || (grid.width != 0 && static_cast<int>(row.size()) != grid.width))
      throw ImportError("the solution grid's rows are not all of one width");
    grid.width = static_cast<int>(row.size());
    for (const Json &cell : row) grid.cells.push_back(CellText(cell, block));
  }
  int count = 0;
  for (const std::string &cell : grid.cells)
    grid.letters.push_back(IsLetterCell(cell) ? ++count : 0);
  return grid;
}

std::string Label(const Json &clue) {
  for (const char *key : {"label", "number"}) {
    const auto found = clue.find(key);
    if (found == clue.end()) continue;
    if (found->is_string()) return Excerpt(found->get<std::string>());
    if (found->is_number_integer()) return std::to_string(found->get<long long>());
  }
  return {};
}

bool IsCoordinate(const Json &value) {
  return value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= 9999;
}

std::vector<Cell> Cells(const Json &clue, const std::string &label) {
  std::vector<Cell> cells;
  const auto found = clue.find("cells");
  if (found == clue.end()) return cells;
  for (const Json &cell : *found) {
    if (!cell.is_array() || cell.size() != 2 || !IsCoordinate(cell[0]) || !IsCoordinate(cell[1]))
      throw ImportError("clue " + label + ": a cell is no [column, row] of the grid");
    cells.push_back({cell[0].get<int>(), cell[1].get<int>()});
  }
  return cells;
}

IpuzClue ReadClue(const Json &entry, std::size_t index) {
  IpuzClue clue;
  if (entry.is_string()) {
    clue.label = ClueLetter(index);
    clue.clue = entry.get<std::string>();
    return clue;
  }
  if (entry.is_array() && entry.size() == 2 && entry[1].is_string()) {
    clue.label = entry[0].is_string() ? Excerpt(entry[0].get<std::string>()) : ClueLetter(index);
    clue.clue = entry[1].get<std::string>();
    return clue;
  }
  if (!entry.is_object()) throw ImportError("a clue is neither an object nor [label, clue]");
  clue.label = Label(entry);
  if (clue.label.empty()) clue.label = ClueLetter(index);
  clue.quote = clue.label == "[QUOTE]";
  clue.clue = TextField(entry, "clue", "clue " + clue.label).value_or("");
  // iPuz gives a clue's word lengths apart; acrostics print them after the clue.
  const auto enumeration = entry.find("enumeration");
  if (enumeration != entry.end() &&
      (enumeration->is_string() || enumeration->is_number_integer())) {
    const std::string text =
        Trim(enumeration->is_string() ? enumeration->get<std::string>() : enumeration->dump());
    if (!text.empty() && !clue.clue.empty() && Trim(clue.clue).back() != ')')
      clue.clue = Trim(clue.clue) + " (" + text + ")";
  }
  clue.answer = TextField(entry, "answer", "the answer of clue " + clue.label);
  clue.cells = Cells(entry, clue.label);
  return clue;
}

std::vector<IpuzClue> ReadClues(const Json &puzzle) {
  const auto sets = puzzle.find("clues");
  if (sets == puzzle.end() || !sets->is_object()) throw ImportError("the iPuz file has no clues");
  std::vector<IpuzClue> clues;
  std::size_t answers = 0;
  for (const auto &[name, list] : sets->items()) {
    if (!list.is_array()) throw ImportError("the clue list '" + Excerpt(name) + "' is no list");
    // "Direction:Label": the name after the colon is the one shown.
    const bool quotation = name.substr(name.find(':') + 1) == "Quote";
    for (const Json &entry : list) {
      IpuzClue clue = ReadClue(entry, clues.size());
      clue.quote = clue.quote || quotation;
      if (clue.label == "[ATTRIBUTION]") continue;
      // The quotation's own entries, Forkyz's one or a few, count too.
      if ((!clue.quote && ++answers > static_cast<std::size_t>(MaxWords)) ||
          clues.size() == 2 * static_cast<std::size_t>(MaxWords))
        throw ImportError("the iPuz file has more clues than an acrostic's " +
                          std::to_string(MaxWords) + " answers");
      clues.push_back(std::move(clue));
    }
  }
  return clues;
}

std::string CellName(Cell cell) {
  return "[" + std::to_string(cell.first) + "," + std::to_string(cell.second) + "]";
}

// The first cell that does not fit when the file counts from base; nothing
// when all do: each on a letter square, that square serving one answer, and
// holding the answer's letter where the file gives the answer.
std::optional<std::string> Misfit(const std::vector<IpuzClue> &clues, const IpuzGrid &grid,
                                  int base) {
  std::set<Cell> used;
  for (const IpuzClue &clue : clues)
    for (std::size_t i = 0; i < clue.cells.size(); ++i) {
      const Cell &cell = clue.cells[i];
      const std::string name = "clue " + clue.label + ": cell " + CellName(cell);
      const std::string *square = grid.At(cell.first - base, cell.second - base);
      if (!square || grid.LetterAt(cell.first - base, cell.second - base) == 0)
        return name + " is no letter square";
      if (!clue.quote && !used.insert({cell.first - base, cell.second - base}).second)
        return name + " serves another answer too";
      // A phrase's words may be parted by spaces: its letters take the cells.
      const std::string letters = clue.answer ? ReadWrittenAnswer(*clue.answer).letters : "";
      if (i < letters.size() && letters[i] != (*square)[0])
        return name + " holds " + *square + ", not the " + letters[i] + " of " + *clue.answer;
    }
  return std::nullopt;
}

bool CoversQuotation(const std::vector<IpuzClue> &clues, const IpuzGrid &grid, int base) {
  std::size_t cells = 0;
  for (const IpuzClue &clue : clues)
    if (!clue.quote) cells += clue.cells.size();
  const auto letters = grid.letters.size() - static_cast<std::size_t>(std::count(
                                                 grid.letters.begin(), grid.letters.end(), 0));
  return cells == letters && !Misfit(clues, grid, base);
}

int DetectBase(const std::vector<IpuzClue> &clues, const IpuzGrid &grid) {
  const auto fromZero = Misfit(clues, grid, 0);
  const auto fromOne = Misfit(clues, grid, 1);
  if (fromZero && fromOne)
    throw ImportError("the clues' cells fit neither coordinates counted from 0 (" + *fromZero +
                      ") nor counted from 1 (" + *fromOne + ")");
  if (fromZero || fromOne) return fromZero ? 1 : 0;
  const bool coverZero = CoversQuotation(clues, grid, 0);
  if (coverZero != CoversQuotation(clues, grid, 1)) return coverZero ? 0 : 1;
  throw ImportError(
      "the clues' cells fit coordinates counted from 0 and from 1 alike; give every letter of "
      "the quotation its clue cell so the file says which");
}

bool HasCells(const std::vector<IpuzClue> &clues) {
  for (const IpuzClue &clue : clues)
    if (!clue.cells.empty()) return true;
  return false;
}

ImportedWord WordOf(const IpuzClue &clue, const IpuzGrid &grid, int base) {
  ImportedWord word{clue.label, clue.answer.value_or(""), clue.clue, {}};
  for (const Cell &cell : clue.cells) {
    const int col = cell.first - base;
    const int row = cell.second - base;
    if (!clue.answer) word.answer += *grid.At(col, row);
    word.letters.push_back(grid.LetterAt(col, row));
  }
  return word;
}

// An iPuz file names a puzzle in its title; the title is the author-title
// text only when its letters are those the answers begin with.
std::optional<std::string> AuthorTitle(const Json &puzzle, const std::vector<ImportedWord> &words) {
  const auto title = TextField(puzzle, "title", "the title");
  return title ? AuthorSpelledIn(*title, words) : std::nullopt;
}

// libipuz's fields; "explanation" is the text shown once the puzzle is
// solved, which begins with the author-title text as kotwords begins a
// completion message with the source; else a title that the answers' first
// letters spell is the author-title text.
void ReadDetails(const Json &puzzle, ImportedPuzzle &imported) {
  PuzzleDetails &details = imported.details;
  details.title = TextField(puzzle, "title", "the title").value_or("");
  details.byline = TextField(puzzle, "author", "the author").value_or("");
  details.copyright = TextField(puzzle, "copyright", "the copyright").value_or("");
  details.notes = TextField(puzzle, "notes", "the notes").value_or("");
  details.completion = TextField(puzzle, "explanation", "the explanation").value_or("");
  if (!TakeSourceFromCompletion(imported)) imported.author = AuthorTitle(puzzle, imported.words);
}

}  // namespace

ImportedPuzzle ReadIpuz(const std::string &bytes) {
  const Json puzzle = ParseJson(bytes);
  if (!puzzle.is_object() || !IsAcrosticKind(puzzle))
    throw ImportError("not an iPuz acrostic: its kind lists no http://ipuz.org/acrostic#1");
  const IpuzGrid grid = ReadGrid(puzzle);
  const std::vector<IpuzClue> clues = ReadClues(puzzle);
  const int base = HasCells(clues) ? DetectBase(clues, grid) : 0;
  ImportedPuzzle imported;
  imported.columns = grid.width;
  for (int row = 0; row < grid.height; ++row) {
    std::string &text = imported.rows.emplace_back();
    for (int col = 0; col < grid.width; ++col) text += *grid.At(col, row);
  }
  for (const IpuzClue &clue : clues)
    if (!clue.quote) imported.words.push_back(WordOf(clue, grid, base));
  ReadDetails(puzzle, imported);
  return imported;
}

}  // namespace maker
