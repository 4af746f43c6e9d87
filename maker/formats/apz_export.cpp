// APZ as Crossword Nexus's solver (jscrossword src/formats/apz.js) and
// kotwords (formats/Apz.kt) read it: the solver cuts <solution> into rows of
// <metadata><width> characters, a space a black square, any other mark a
// square of its own; kotwords lays it out <suggestedwidth> wide. Written as
// the diagram row after row, both get the record's diagram.
#include <string>

#include "maker/formats/import.h"
#include "maker/formats/xml_export.h"
#include "maker/formats/xml_writer.h"
#include "maker/model/dump.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

// A readers trims the solution: a black square it begins with is written as
// a mark, which both readers also take for a square that holds no letter.
std::string Solution(const TPuzzleRecord &record) {
  std::string text;
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col) {
      const char cell = static_cast<char>(record.SolutionAt(col, row));
      text += !record.IsBlack(col, row) ? cell : text.empty() ? '.' : ' ';
    }
  return text;
}

// One entry a line, as both readers split them.
std::string Lines(const std::vector<std::string> &entries) {
  std::string text = "\n";
  for (std::string entry : entries) {
    for (char &c : entry)
      if (c == '\n' || c == '\r') c = ' ';
    text += entry + "\n";
  }
  return text;
}

}  // namespace

std::string ExportApz(const TPuzzleRecord &record, const PuzzleDetails &details) {
  const auto numbers = LetterNumbers(record);
  std::vector<std::string> gridKey;
  std::vector<std::string> answers;
  for (int word = 1, count = CountWords(record); word <= count; ++word) {
    std::string &key = gridKey.emplace_back();
    std::string &answer = answers.emplace_back();
    for (const Square &square : WordSquares(record, word)) {
      key += (key.empty() ? "" : " ") +
             std::to_string(numbers[static_cast<std::size_t>(square.row - 1)]
                                   [static_cast<std::size_t>(square.col - 1)]);
      answer += static_cast<char>(record.SolutionAt(square.col, square.row));
    }
  }
  XmlWriter xml;
  xml.Open("puzzle");
  xml.Open("metadata");
  xml.Leaf("title", details.title);
  xml.Leaf("creator", details.byline);
  xml.Leaf("copyright", details.copyright);
  xml.Leaf("width", std::to_string(record.Cols));
  xml.Leaf("suggestedwidth", std::to_string(record.Cols));
  xml.Leaf("description", details.notes);
  xml.Leaf("apzversion", "1.0");
  xml.Close();
  xml.Leaf("solution", Solution(record));
  xml.Leaf("source", AuthorOf(record, details));
  // kotwords' quotation as written; its solver has the diagram above.
  if (!details.quotation.empty()) xml.Leaf("quote", details.quotation);
  xml.Leaf("gridkey", Lines(gridKey));
  xml.Leaf("answers", Lines(answers));
  xml.Leaf("clues", Lines(CluesOf(record, details)));
  // Written even when empty: kotwords would make a file without one a
  // message of its source and quote.
  xml.Leaf("completion", details.completion);
  xml.Close();
  return xml.Finish();
}

}  // namespace maker
