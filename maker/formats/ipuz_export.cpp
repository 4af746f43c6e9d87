#include "maker/formats/ipuz_export.h"

#include <cstring>

#include "maker/formats/import.h"
#include "maker/formats/json_input.h"
#include "maker/model/dump.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

Json CellAt(int col, int row) { return Json::array({col - 1, row - 1}); }

void AddGrids(const TPuzzleRecord &record, Json &ipuz) {
  const auto numbers = LetterNumbers(record);
  Json puzzle = Json::array();
  Json solution = Json::array();
  for (int row = 1; row <= record.Rows; ++row) {
    Json puzzleRow = Json::array();
    Json solutionRow = Json::array();
    for (int col = 1; col <= record.Cols; ++col) {
      const std::string cell(1, static_cast<char>(record.SolutionAt(col, row)));
      if (record.IsBlack(col, row)) {
        puzzleRow.push_back("#");
        solutionRow.push_back("#");
      } else if (record.IsPunctuation(col, row)) {
        puzzleRow.push_back({{"cell", 0}, {"value", cell}});
        solutionRow.push_back(cell);
      } else {
        // The square's number and its clue's letter, as Forkyz labels them.
        const int word = WordOfKey(record.CellWordAt(col, row));
        puzzleRow.push_back(std::to_string(numbers[row - 1][col - 1]) +
                            ClueLetter(static_cast<std::size_t>(word - 1)));
        solutionRow.push_back(cell);
      }
    }
    puzzle.push_back(puzzleRow);
    solution.push_back(solutionRow);
  }
  ipuz["puzzle"] = puzzle;
  ipuz["solution"] = solution;
}

Json Clue(const TPuzzleRecord &record, int word, const std::string &clue) {
  Json cells = Json::array();
  std::string answer;
  for (const Square &square : WordSquares(record, word)) {
    answer += static_cast<char>(record.SolutionAt(square.col, square.row));
    cells.push_back(CellAt(square.col, square.row));
  }
  return {{"label", ClueLetter(static_cast<std::size_t>(word - 1))},
          {"clue", clue},
          {"answer", answer},
          {"cells", cells}};
}

Json QuoteClue(const TPuzzleRecord &record) {
  Json cells = Json::array();
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col)
      if (record.CellWordAt(col, row) != 0 && !record.IsBlack(col, row))
        cells.push_back(CellAt(col, row));
  return {{"clue", "Quote"}, {"cells", cells}};
}

// One line for each field, grid row and clue, so that the file reads like the
// puzzle it holds.
std::string Lines(const Json &list, const std::string &indent) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i)
    text += (i ? ",\n" : "\n") + indent + "  " + list[i].dump();
  return text + "\n" + indent + "]";
}

std::string ClueLists(const Json &lists) {
  std::string text = "{";
  for (auto list = lists.begin(); list != lists.end(); ++list)
    text += (list == lists.begin() ? "\n    " : ",\n    ") + Json(list.key()).dump() + ": " +
            Lines(list.value(), "    ");
  return text + "\n  }";
}

std::string Written(const Json &ipuz) {
  std::string text = "{";
  for (auto field = ipuz.begin(); field != ipuz.end(); ++field) {
    text += (field == ipuz.begin() ? "\n  " : ",\n  ") + Json(field.key()).dump() + ": ";
    if (field.key() == "puzzle" || field.key() == "solution")
      text += Lines(field.value(), "  ");
    else if (field.key() == "clues")
      text += ClueLists(field.value());
    else
      text += field.value().dump();
  }
  return text + "\n}\n";
}

}  // namespace

std::string ExportIpuz(const TPuzzleRecord &record, const PuzzleDetails &details) {
  Json ipuz;
  ipuz["version"] = "http://ipuz.org/v2";
  ipuz["kind"] = {"http://ipuz.org/acrostic#1", "http://ipuz.org/crossword#1"};
  // The author-title text and the quotation begin the explanation, as
  // kotwords begins a completion message; the author-title text stands for a
  // title where the puzzle has none.
  const std::string author = AuthorOf(record, details);
  ipuz["title"] = details.title.empty() ? author : details.title;
  if (!details.byline.empty()) ipuz["author"] = details.byline;
  ipuz["explanation"] = SourceQuotationAndCompletion(author, details);
  if (!details.copyright.empty()) ipuz["copyright"] = details.copyright;
  if (!details.notes.empty()) ipuz["notes"] = details.notes;
  ipuz["block"] = "#";
  ipuz["empty"] = 0;
  ipuz["dimensions"] = {{"width", record.Cols}, {"height", record.Rows}};
  AddGrids(record, ipuz);
  Json clues = Json::array();
  const std::vector<std::string> texts = CluesOf(record, details);
  for (std::size_t word = 1; word <= texts.size(); ++word)
    clues.push_back(Clue(record, static_cast<int>(word), texts[word - 1]));
  // The quotation as a list of its own, as Forkyz writes it: a reader that
  // takes every entry of "Clues" for an answer does not meet it there.
  ipuz["clues"] = {{"Clues", clues}, {"Clues:Quote", Json::array({QuoteClue(record)})}};
  return Written(ipuz);
}

bool IpuzRoundTrips(const TPuzzleRecord &record) {
  try {
    const CompileResult result = CompileImported(ReadIpuz(ExportIpuz(record)), {});
    return result.record && std::memcmp(&*result.record, &record, sizeof record) == 0;
  } catch (const ImportError &) {
    return false;
  }
}

}  // namespace maker
