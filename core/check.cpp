// Check Answers, the letters Show Solution reveals, and the punctuation the
// diagram enters itself.
#include "core/game.h"

#include <algorithm>

namespace {

constexpr std::uint8_t NoFirstLetter = 255;

bool IsEmpty(std::uint8_t entry) { return entry == 0 || entry == ' '; }

// Every open square of the diagram, row by row.
template <class Visit>
void ForEachOpenSquare(const TPuzzleRecord &record, Visit visit) {
  for (int row = 1; row <= record.Rows; ++row)
    for (int col = 1; col <= record.Cols; ++col)
      if (!record.IsBlack(col, row)) visit(TSquare{col, row});
}

}  // namespace

TCheckResult TGame::Check() const {
  bool complete = true;
  ForEachOpenSquare(record_, [&](TSquare square) {
    complete = complete && record_.EntryAt(square.Col, square.Row) != 0;
  });
  if (!complete) return {};
  TCheckResult result;
  result.WrongSquares = WrongSquares();
  result.Result =
      result.WrongSquares.empty() ? TCheckResult::Outcome::Solved : TCheckResult::Outcome::Wrong;
  return result;
}

std::vector<TSquare> TGame::WrongSquares() const {
  std::vector<TSquare> wrong;
  ForEachOpenSquare(record_, [&](TSquare square) {
    if (record_.EntryAt(square.Col, square.Row) != record_.SolutionAt(square.Col, square.Row))
      wrong.push_back(square);
  });
  return wrong;
}

TReveal TGame::Reveal() const {
  TReveal reveal;
  ForEachOpenSquare(record_, [&](TSquare square) {
    if (!IsEmpty(record_.EntryAt(square.Col, square.Row))) return;
    const std::uint8_t solution = record_.SolutionAt(square.Col, square.Row);
    reveal.Diagram.push_back({square, solution == 0 ? std::uint8_t{' '} : solution});
  });
  for (int word = 1; word <= wordCount_; ++word) {
    const int key = WordKey(1, word);
    // A word without a first letter names no square to look at.
    if (record_.WordCellOf(key) == 0) continue;
    int col = 0, row = 0;
    GetWordCell(record_, key, col, row);
    const std::uint8_t solution = record_.SolutionAt(col, row);
    if (solution != 0 && solution != NoFirstLetter && IsEmpty(record_.EntryAt(col, row)))
      reveal.AuthorStrip.push_back({TSquare{word, 1}, solution});
  }
  return reveal;
}

void TGame::EnterPunctuation() {
  ForEachOpenSquare(record_, [&](TSquare square) {
    if (record_.IsPunctuation(square.Col, square.Row))
      record_.EntryAt(square.Col, square.Row) = record_.SolutionAt(square.Col, square.Row);
  });
}

// Punctuation is given, never solved: showing it gives nothing away.
void TGame::MarkRevealed(TSquare square) {
  if (record_.IsPunctuation(square.Col, square.Row)) return;
  const size_t squares = static_cast<size_t>(record_.Cols * record_.Rows);
  if (revealed_.size() != squares) revealed_.assign(squares, false);
  const size_t index = SquareIndex(square);
  if (index < squares) revealed_[index] = true;
}

void TGame::MarkRevealed(const TReveal &reveal) {
  for (const TRevealedLetter &letter : reveal.Diagram) MarkRevealed(letter.Square);
}

int TGame::RevealedCount() const {
  return static_cast<int>(std::count(revealed_.begin(), revealed_.end(), true));
}

std::string TGame::RevealedMarks() const {
  std::string marks(static_cast<size_t>(record_.Cols * record_.Rows), '0');
  for (size_t i = 0; i < revealed_.size() && i < marks.size(); ++i)
    if (revealed_[i]) marks[i] = '1';
  return marks;
}

void TGame::SetRevealedMarks(std::string_view marks) {
  if (marks.size() != static_cast<size_t>(record_.Cols * record_.Rows)) return;
  revealed_.assign(marks.size(), false);
  for (size_t i = 0; i < marks.size(); ++i) revealed_[i] = marks[i] == '1';
}
