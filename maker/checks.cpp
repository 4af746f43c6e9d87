/*
 * Compares a puzzle's answers with its quotation and its author-title text, and appends what does
 * not fit to the caller's diagnostics. One check weighs the letters of the diagram against those
 * of the answers, one matches the answers' first letters to the author-title text, and one tests
 * the squares a source assigns to its words. They share no state and leave the puzzle unchanged,
 * so none depends on another having run.
 */
#include "maker/checks.h"

#include <array>

#include "maker/text_util.h"

namespace maker {
namespace {

using LetterCounts = std::array<int, 26>;

// A step of 1 for the rows and -1 for the answers leaves their difference in one table. Characters
// that are not letters are passed over, and case makes no difference.
void Count(const std::string &text, LetterCounts &counts, int step) {
  for (const char c : text)
    if (IsLetter(c)) counts[ToUpper(c) - 'A'] += step;
}

std::string ListLetters(const LetterCounts &counts, int sign) {
  std::string list;
  for (int i = 0; i < 26; ++i) {
    // With sign -1 a count of -2 becomes 2 and is listed, while a count of 2 becomes -2 and is
    // skipped, so one table yields both lists.
    if (counts[i] * sign <= 0) continue;
    if (!list.empty()) list += ", ";
    list += static_cast<char>('A' + i);
    list += ' ' + std::to_string(counts[i] * sign);
  }
  return list;
}

// A file from another tool numbers its squares; its author knows them by that number.
std::string SquareName(const SourceWord &word, std::size_t letter) {
  const Square square = word.squares[letter];
  const std::string place = std::to_string(square.col) + "," + std::to_string(square.row);
  // A word may carry fewer numbers than squares; the square is then named by its place alone.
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

std::string LetterSpelling(const std::string &text) {
  std::string letters;
  for (const char c : text)
    if (IsLetter(c)) letters += ToUpper(c);
  return letters;
}

}  // namespace

void CheckLetterBalance(const Diagram &diagram, const PuzzleSource &source,
                        Diagnostics &diagnostics) {
  // The quotation SEE against the answer SET leaves E at 1, which is missing, and T at -1, which
  // is surplus.
  LetterCounts counts{};
  for (const std::string &row : diagram.rows) Count(row, counts, 1);
  for (const SourceWord &word : source.words) Count(word.answer, counts, -1);
  const std::string missing = ListLetters(counts, 1);
  const std::string surplus = ListLetters(counts, -1);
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
    // An empty answer counts as a space, which equals no letter of the spelling, so it is reported
    // too.
    const char first = ToUpper(word.answer.empty() ? ' ' : word.answer[0]);
    if (first == spelling[i]) continue;
    diagnostics.push_back(At(word.Where(), "word " + std::to_string(i + 1) + " (" + word.answer +
                                               ") should begin with " + spelling[i] +
                                               " to spell the author-title text " + spelling));
    // Only the first mismatch is reported, and the numbers of words and letters are compared only
    // when every pair before them matched.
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
      // In a diagram 10 columns wide, column 3 of row 2 has the slot (2 - 1) * 10 + 3 - 1 = 12.
      // The Inside test must come first, or the index could leave the table.
      const SourceWord *&owner = owners[(square.row - 1) * diagram.cols + square.col - 1];
      if (owner != nullptr) error(name + " already serves " + WordName(*owner));
      // The latest claimant takes the slot, so a third word on a square is reported against the
      // second.
      owner = &word;
      if (i < word.answer.size() && diagram.At(square) != word.answer[i])
        error(name + " holds '" + diagram.At(square) + "', not the " + word.answer[i] + " of " +
              word.answer);
    }
  }
}

}  // namespace maker
