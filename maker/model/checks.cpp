#include "maker/model/checks.h"

#include "maker/model/letter_counts.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

// A file from another tool numbers its squares; its author knows them by that number.
std::string SquareName(const SourceWord &word, std::size_t letter) {
  const Square square = word.squares[letter];
  const std::string place = std::to_string(square.col) + "," + std::to_string(square.row);
  if (letter >= word.numbers.size()) return "square " + place;
  return "square " + std::to_string(word.numbers[letter]) + " (" + place + ")";
}

std::string WordName(const SourceWord &word) {
  return word.item.empty() ? "the word on line " + std::to_string(word.line) : word.item;
}

bool Inside(const Diagram &diagram, Square square) {
  return square.col >= 1 && square.col <= diagram.cols && square.row >= 1 &&
         square.row <= diagram.RowCount();
}

}  // namespace

void CheckLetterBalance(const Diagram &diagram, const PuzzleSource &source,
                        Diagnostics &diagnostics) {
  std::string quotation, answers;
  for (const std::string &row : diagram.rows) quotation += row;
  for (const SourceWord &word : source.words) answers += word.answer;
  const LetterCounts have = CountLetters(quotation), used = CountLetters(answers);
  const std::string missing = ListCounts(Excess(have, used));
  const std::string surplus = ListCounts(Excess(used, have));
  if (!missing.empty())
    diagnostics.push_back(
        {source.wordsLine, "letters of the quotation missing from the answers: " + missing});
  if (!surplus.empty())
    diagnostics.push_back(
        {source.wordsLine, "letters in the answers beyond the quotation's: " + surplus});
}

void CheckFirstLetters(const PuzzleSource &source, Diagnostics &diagnostics) {
  const std::string spelling = LetterSpelling(source.author);
  const std::size_t words = source.words.size();
  for (std::size_t i = 0; i < words && i < spelling.size(); ++i) {
    const SourceWord &word = source.words[i];
    const char first = ToUpper(word.answer.empty() ? ' ' : word.answer[0]);
    if (first == spelling[i]) continue;
    diagnostics.push_back(At(word.Where(), "word " + std::to_string(i + 1) + " (" + word.answer +
                                               ") should begin with " + spelling[i] +
                                               " to spell the author-title text " + spelling));
    return;
  }
  if (words > spelling.size())
    diagnostics.push_back(At(source.words[spelling.size()].Where(),
                             "more words than the " + std::to_string(spelling.size()) +
                                 " letters of the author-title text " + spelling));
  else if (words < spelling.size())
    diagnostics.push_back(
        {source.authorLine, "the author-title text has " + std::to_string(spelling.size()) +
                                " letters but there are " + std::to_string(words) + " words"});
}

void CheckWrittenSquares(const Diagram &diagram, const PuzzleSource &source,
                         Diagnostics &diagnostics) {
  std::vector<const SourceWord *> owners(diagram.cols * diagram.RowCount(), nullptr);
  for (const SourceWord &word : source.words) {
    if (word.squares.empty()) continue;
    auto error = [&](std::string message) {
      diagnostics.push_back(At(word.Where(), std::move(message)));
    };
    if (word.squares.size() != word.answer.size())
      error(word.answer + " has " + std::to_string(word.answer.size()) + " letters but " +
            std::to_string(word.squares.size()) + " squares");
    for (std::size_t i = 0; i < word.squares.size(); ++i) {
      const Square square = word.squares[i];
      const std::string name = SquareName(word, i);
      if (!Inside(diagram, square)) {
        error(name + " lies outside the diagram");
        continue;
      }
      const SourceWord *&owner = owners[(square.row - 1) * diagram.cols + square.col - 1];
      if (owner != nullptr) error(name + " already serves " + WordName(*owner));
      owner = &word;
      if (i < word.answer.size() && diagram.At(square) != word.answer[i])
        error(name + " holds '" + diagram.At(square) + "', not the " + word.answer[i] + " of " +
              word.answer);
    }
  }
}

}  // namespace maker
