// Keyboard moves of the cursors: the arrows and Tab.
#include "core/game.h"

namespace {

// One square on in the direction; Left and Right run on across row ends.
TSquare Neighbour(TSquare square, TDirection direction, int cols) {
  switch (direction) {
    case TDirection::Left:
      if (--square.Col < 1) {
        square.Col = cols;
        --square.Row;
      }
      break;
    case TDirection::Right:
      if (++square.Col > cols) {
        square.Col = 1;
        ++square.Row;
      }
      break;
    case TDirection::Up:
      --square.Row;
      break;
    case TDirection::Down:
      ++square.Row;
      break;
  }
  return square;
}

}  // namespace

std::optional<TSquare> TGame::NextOpenSquare(TSquare from, TDirection direction) const {
  for (TSquare square = Neighbour(from, direction, record_.Cols);
       square.Row >= 1 && square.Row <= record_.Rows;
       square = Neighbour(square, direction, record_.Cols))
    if (Open(square)) return square;
  return std::nullopt;
}

TRedraw TGame::MoveCursor(TDirection direction) {
  if (gridCursor_) {
    const std::optional<TSquare> next = NextOpenSquare(*gridCursor_, direction);
    return next ? PressDiagram(*next) : TRedraw{};
  }
  if (currentWord_ != 0) return MoveAnswerCursor(direction);
  if (direction != TDirection::Right && direction != TDirection::Down) return {};
  // Just left of the first square, so that the first one itself counts.
  const std::optional<TSquare> first = NextOpenSquare({0, 1}, TDirection::Right);
  return first ? PressDiagram(*first) : TRedraw{};
}

// Without a position yet, Right starts at the first letter and Left at the last.
TRedraw TGame::MoveAnswerCursor(TDirection direction) {
  if (direction != TDirection::Left && direction != TDirection::Right) return {};
  const int length = WordLength(currentWord_);
  const int step = direction == TDirection::Left ? -1 : 1;
  int position = answerPos_ + step;
  if (!AnswerCursorSet()) position = step < 0 ? length : 1;
  if (position < 1 || position > length) return {};
  const std::vector<THighlighted> before = Highlights();
  answerPos_ = position;
  TRedraw redraw;
  redraw.AnswerStrip = true;
  return flow_ == TEntryFlow::Page ? WithHighlightChanges(before, redraw) : redraw;
}

int TGame::WordLength(int word) const {
  int length = 0;
  while (length < MaxWordLength && record_.WordCellOf(WordKey(length + 1, word)) != 0) ++length;
  return length;
}

TRedraw TGame::SelectNextWord() { return SelectWordBy(1); }

TRedraw TGame::SelectPreviousWord() { return SelectWordBy(-1); }

// From the last line Tab goes round to the first, and Shift+Tab the other way.
TRedraw TGame::SelectWordBy(int lines) {
  if (clueLineCount_ == 0) return {};
  int line = lines > 0 ? 0 : clueLineCount_ - 1;
  if (currentWord_ != 0 && selectedClueLine_ >= 0)
    line = (selectedClueLine_ + lines + clueLineCount_) % clueLineCount_;
  TRedraw redraw = ChooseClueLine(line);
  answerPos_ = WordLength(line + 1) > 0 ? 1 : NoAnswerPos;
  redraw.SelectClueLine = line;
  return redraw;
}
