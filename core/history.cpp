// Undo and redo of letter changes: every change made by one letter-entry
// call is gathered into one step.
#include "core/game.h"

// Punctuation is entered by the diagram itself, so it is never part of a
// step. The same letter in pen over one in pencil is a change too.
void TGame::SetEntry(TSquare square, std::uint8_t entry) {
  std::uint8_t &current = record_.EntryAt(square.Col, square.Row);
  const bool pencilBefore = InPencil(square), pencilAfter = typingInPencil_ && entry != 0;
  if (current == entry && pencilBefore == pencilAfter) return;
  if (!record_.IsPunctuation(square.Col, square.Row)) {
    if (typing_.Changes.empty()) typing_.Word = gridCursor_ ? 0 : currentWord_;
    typing_.Changes.push_back({square, current, entry, pencilBefore, pencilAfter});
  }
  PutEntry(square, entry, pencilAfter);
}

// A letter that changes loses its wrong mark: it has not been judged.
void TGame::PutEntry(TSquare square, std::uint8_t entry, bool pencil) {
  std::uint8_t &current = record_.EntryAt(square.Col, square.Row);
  if (current != entry && MarkedWrong(square)) *MarksOf(square) &= ~Wrong;
  current = entry;
  SetPencilMark(square, pencil);
}

TRedraw TGame::AsOneStep(const TRedraw &redraw) {
  TRedraw result = redraw;
  if (!typing_.Changes.empty()) {
    done_.push_back(std::move(typing_));
    undone_.clear();
    result.Letters = true;
    NoteSolveState();
  }
  typing_ = {};
  return result;
}

TRedraw TGame::Undo() { return Replay(done_, undone_, true); }

TRedraw TGame::Redo() { return Replay(undone_, done_, false); }

TRedraw TGame::Replay(std::vector<TStep> &from, std::vector<TStep> &to, bool backwards) {
  if (from.empty()) return {};
  TStep step = std::move(from.back());
  from.pop_back();
  // Undone, the changes go back last first: a square changed twice ends as it began.
  if (backwards)
    for (auto change = step.Changes.rbegin(); change != step.Changes.rend(); ++change)
      PutEntry(change->Square, change->Before, change->PencilBefore);
  else
    for (const TLetterChange &change : step.Changes)
      PutEntry(change.Square, change.After, change.PencilAfter);
  NoteSolveState();
  TRedraw redraw = ReturnTo(step);
  redraw.Letters = true;
  to.push_back(std::move(step));
  return redraw;
}

// The cursor goes back to where the step was typed, on its first square.
TRedraw TGame::ReturnTo(const TStep &step) {
  const TSquare first = step.Changes.front().Square;
  TRedraw redraw;
  if (step.Word == 0) {
    redraw = PressDiagram(first);
  } else {
    gridCursor_.reset();
    currentWord_ = step.Word;
    SelectLine(step.Word - 1);
    answerPos_ = PositionOfKey(record_.CellWordAt(first.Col, first.Row));
    redraw.SelectClueLine = selectedClueLine_;
    redraw.Window = true;
  }
  for (const TLetterChange &change : step.Changes) {
    redraw.Squares.push_back(change.Square);
    const int key = record_.CellWordAt(change.Square.Col, change.Square.Row);
    if (key == 0) continue;
    redraw.AuthorStrip = redraw.AuthorStrip || PositionOfKey(key) == 1;
    redraw.Add(RefreshClueLine(WordOfKey(key)));
  }
  return redraw;
}
