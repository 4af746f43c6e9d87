// What the page keeps beside each letter: the checks' judgements and the
// pencil; and the notice of a diagram that has just been solved.
#include "core/game.h"

#include <algorithm>

namespace {

constexpr char FirstMarkCharacter = '0';
constexpr std::uint8_t AllMarks = 7;

}  // namespace

std::uint8_t *TGame::MarksOf(TSquare square) {
  const size_t squares = static_cast<size_t>(record_.Cols * record_.Rows);
  if (marks_.size() != squares) marks_.assign(squares, 0);
  if (!Open(square)) return nullptr;
  return &marks_[SquareIndex(square)];
}

std::uint8_t TGame::MarksAt(TSquare square) const {
  if (!Open(square)) return 0;
  const size_t index = SquareIndex(square);
  return index < marks_.size() ? marks_[index] : 0;
}

void TGame::SetPencilMark(TSquare square, bool on) {
  if (on == InPencil(square)) return;
  if (std::uint8_t *marks = MarksOf(square))
    *marks = static_cast<std::uint8_t>(on ? *marks | InPencilMark : *marks & ~InPencilMark);
}

bool TGame::MarkedWrong(TSquare square) const { return (MarksAt(square) & Wrong) != 0; }
bool TGame::InPencil(TSquare square) const { return (MarksAt(square) & InPencilMark) != 0; }

bool TGame::Revealed(TSquare square) const {
  const size_t index = SquareIndex(square);
  return Open(square) && index < revealed_.size() && revealed_[index];
}

// Returns whether the square's marks changed.
bool TGame::Judge(TSquare square) {
  if (!Open(square) || record_.IsPunctuation(square.Col, square.Row)) return false;
  const std::uint8_t entry = record_.EntryAt(square.Col, square.Row);
  if (entry == 0) return false;
  std::uint8_t &marks = *MarksOf(square);
  const std::uint8_t before = marks;
  marks |= Checked;
  if (entry == record_.SolutionAt(square.Col, square.Row))
    marks &= ~Wrong;
  else
    marks |= Wrong;
  return marks != before;
}

// The strips cross their wrong letters too.
TRedraw TGame::JudgeAll(const std::vector<TSquare> &squares) {
  TRedraw redraw;
  for (const TSquare &square : squares)
    if (Judge(square)) redraw.Squares.push_back(square);
  redraw.AuthorStrip = redraw.AnswerStrip = !redraw.Squares.empty();
  return redraw;
}

TRedraw TGame::CheckLetter() {
  const std::optional<TSquare> square = KeySquare();
  return square ? JudgeAll({*square}) : TRedraw{};
}

TRedraw TGame::CheckWord() { return JudgeAll(WordSquares(ShownWord())); }

TRedraw TGame::SetAutocheck(bool on) {
  autocheck_ = on;
  if (!on) return {};
  std::vector<TSquare> squares;
  for (int row = 1; row <= record_.Rows; ++row)
    for (int col = 1; col <= record_.Cols; ++col) squares.push_back({col, row});
  return JudgeAll(squares);
}

int TGame::CheckedCount() const {
  int count = 0;
  for (int row = 1; row <= record_.Rows; ++row)
    for (int col = 1; col <= record_.Cols; ++col)
      if ((MarksAt({col, row}) & Checked) != 0 && !Revealed({col, row})) ++count;
  return count;
}

std::string TGame::SquareMarks() const {
  std::string marks(static_cast<size_t>(record_.Cols * record_.Rows), FirstMarkCharacter);
  for (size_t i = 0; i < marks_.size() && i < marks.size(); ++i)
    marks[i] = static_cast<char>(FirstMarkCharacter + marks_[i]);
  return marks;
}

void TGame::SetSquareMarks(std::string_view marks) {
  if (marks.size() != static_cast<size_t>(record_.Cols * record_.Rows)) return;
  const bool readable = std::all_of(marks.begin(), marks.end(), [](char mark) {
    return mark >= FirstMarkCharacter && mark <= FirstMarkCharacter + AllMarks;
  });
  if (!readable) return;
  marks_.assign(marks.size(), 0);
  for (int row = 1; row <= record_.Rows; ++row)
    for (int col = 1; col <= record_.Cols; ++col) {
      const size_t index = SquareIndex({col, row});
      std::uint8_t mark = static_cast<std::uint8_t>(marks[index] - FirstMarkCharacter);
      // A mark on no letter could never have been made.
      if (record_.EntryAt(col, row) == 0 || record_.IsBlack(col, row)) mark &= Checked;
      marks_[index] = mark;
    }
}

// Punctuation is given: it never keeps a diagram from being complete or right.
TCheckResult::Outcome TGame::SolveState() const {
  bool wrong = false;
  for (int row = 1; row <= record_.Rows; ++row)
    for (int col = 1; col <= record_.Cols; ++col) {
      if (record_.IsBlack(col, row) || record_.IsPunctuation(col, row)) continue;
      const std::uint8_t entry = record_.EntryAt(col, row);
      if (entry == 0) return TCheckResult::Outcome::Incomplete;
      wrong = wrong || entry != record_.SolutionAt(col, row);
    }
  return wrong ? TCheckResult::Outcome::Wrong : TCheckResult::Outcome::Solved;
}

// A diagram that stays full and wrong while letters change is told of once,
// when it first fills up.
void TGame::NoteSolveState() {
  const TCheckResult::Outcome state = SolveState();
  if (state == TCheckResult::Outcome::Solved && solveState_ != state)
    notice_ = TSolveNotice::Solved;
  else if (state == TCheckResult::Outcome::Wrong &&
           solveState_ == TCheckResult::Outcome::Incomplete)
    notice_ = TSolveNotice::FullButWrong;
  solveState_ = state;
}

TSolveNotice TGame::TakeSolveNotice() {
  const TSolveNotice notice = notice_;
  notice_ = TSolveNotice::None;
  return notice;
}
