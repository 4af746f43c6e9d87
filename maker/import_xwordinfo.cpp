// XWordInfo's acrostic JSON, the form published newspaper acrostics are kept
// in: the quotation as text, and clues keyed by letter whose cells count the
// quotation's letters from 1.
#include "maker/import.h"
#include "maker/json_input.h"
#include "maker/text_util.h"

namespace maker {
namespace {

std::vector<int> Cells(const Json &clue, const std::string &label) {
  std::vector<int> cells;
  const auto found = clue.find("cells");
  if (found == clue.end()) return cells;
  if (!found->is_array()) throw ImportError("clue " + label + ": its cells are no list");
  for (const Json &cell : *found) {
    if (!cell.is_number_integer() || cell.get<long long>() < 0 || cell.get<long long>() > 9999)
      throw ImportError("clue " + label + ": " + cell.dump() + " is no square number");
    cells.push_back(cell.get<int>());
  }
  return cells;
}

ImportedWord WordOf(const std::string &label, const Json &clue) {
  if (!clue.is_object()) throw ImportError("clue " + label + " is no object");
  ImportedWord word{label,
                    TextField(clue, "answer", "the answer of clue " + label).value_or(""),
                    TextField(clue, "hint", "the hint of clue " + label).value_or(""),
                    {}};
  word.letters = Cells(clue, label);
  return word;
}

// The quotation's author and the work it comes from, as the puzzle spells them.
std::optional<std::string> AuthorTitle(const Json &puzzle) {
  const auto author = TextField(puzzle, "author", "the author");
  const auto source = TextField(puzzle, "source", "the source");
  if (author && source) return Trim(*author) + ", " + Trim(*source);
  return author ? author : source;
}

}  // namespace

ImportedPuzzle ReadXWordInfo(const std::string &bytes) {
  const Json puzzle = ParseJson(bytes);
  if (!puzzle.is_object()) throw ImportError("not an XWordInfo acrostic: no JSON object");
  const auto quotation = TextField(puzzle, "answer", "the quotation ('answer')");
  const auto clues = puzzle.find("clues");
  if (!quotation || clues == puzzle.end() || !clues->is_object())
    throw ImportError("not an XWordInfo acrostic: it needs 'answer' and 'clues' keyed by letter");
  ImportedPuzzle imported;
  imported.quotation = *quotation;
  imported.author = AuthorTitle(puzzle);
  for (const auto &[label, clue] : clues->items()) imported.words.push_back(WordOf(label, clue));
  return imported;
}

}  // namespace maker
