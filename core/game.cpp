// Loading, the progress file, and what presses and releases select. At most
// one of a diagram cursor and a selected word.
#include "core/game.h"

#include <algorithm>

LoadResult TGame::Load(const std::string &programPath) {
  const LoadResult result = LoadPuzzleFile(programPath, record_);
  loaded_ = result.status == LoadResult::Status::Loaded;
  return result;
}

ProgressResult TGame::RestoreProgress(const std::string &path) {
  const ProgressResult result = ::RestoreProgress(path, record_);
  // The puzzle stays playable; the unread file is kept aside at the next save.
  if (result.status == ProgressResult::Status::Failed) progressUnread_ = true;
  return result;
}

ProgressResult TGame::SaveProgress(const std::string &path) {
  const ProgressResult result = ::SaveProgress(path, record_, progressUnread_);
  if (result.status != ProgressResult::Status::Failed) progressUnread_ = false;
  return result;
}

void TGame::Start() {
  wordCount_ = CountWords(record_);
  clueLineCount_ = static_cast<int>(ClueWords().size());
  gridCursor_.reset();
  currentWord_ = 0;
  answerPos_ = NoAnswerPos;
  selectedClueLine_ = -1;
  done_.clear();
  undone_.clear();
}

std::vector<int> TGame::ClueWords() const {
  std::vector<int> words;
  for (int word = 1; word <= MaxWords; ++word)
    if (!record_.ClueText(word).empty()) words.push_back(word);
  return words;
}

bool TGame::Open(TSquare square) const {
  return square.Col >= 1 && square.Col <= record_.Cols && square.Row >= 1 &&
         square.Row <= record_.Rows && !record_.IsBlack(square.Col, square.Row);
}

std::vector<TSquare> TGame::CursorRun() const {
  std::vector<TSquare> run;
  if (!gridCursor_) return run;
  TSquare square = *gridCursor_;
  do {
    run.push_back(square);
    if (++square.Col > record_.Cols) {
      square.Col = 1;
      ++square.Row;
    }
  } while (square.Row <= record_.Rows && !record_.IsBlack(square.Col, square.Row));
  return run;
}

bool TGame::InCursorRun(TSquare square) const {
  const std::vector<TSquare> run = CursorRun();
  return std::find(run.begin(), run.end(), square) != run.end();
}

void TGame::SelectLine(int line) {
  if (line >= -1 && line < clueLineCount_) selectedClueLine_ = line;
}

TRedraw TGame::PressDiagram(TSquare square) {
  TRedraw redraw = DropGridCursor();
  if (Open(square)) {
    gridCursor_ = square;
    const std::vector<TSquare> run = CursorRun();
    redraw.Squares.insert(redraw.Squares.end(), run.begin(), run.end());
  }
  currentWord_ = 0;
  answerPos_ = NoAnswerPos;
  SelectLine(-1);
  redraw.AuthorStrip = redraw.AnswerStrip = true;
  redraw.SelectClueLine = -1;
  redraw.HideClueCaret = true;
  return redraw;
}

// The word comes from the clue list, as if its line had been clicked; the
// position stays the square's.
TRedraw TGame::LocateInAcrostic(TSquare square) {
  if (!Open(square)) return {};
  const int key = record_.CellWordAt(square.Col, square.Row);
  answerPos_ = PositionOfKey(key);
  SelectLine(WordOfKey(key) - 1);
  gridCursor_.reset();
  currentWord_ = selectedClueLine_ + 1;
  TRedraw redraw;
  redraw.SelectClueLine = WordOfKey(key) - 1;
  redraw.Window = true;
  return redraw;
}

TRedraw TGame::ReleaseAuthorStrip(int word) {
  if (word < 1 || word > wordCount_) word = 0;
  currentWord_ = word;
  gridCursor_.reset();
  SelectLine(word - 1);
  answerPos_ = NoAnswerPos;
  TRedraw redraw;
  redraw.SelectClueLine = word - 1;
  redraw.Window = true;
  return redraw;
}

TRedraw TGame::ReleaseAnswerStrip(int position) {
  answerPos_ = position >= 1 && position <= MaxWordLength ? position : NoAnswerPos;
  TRedraw redraw;
  redraw.AnswerStrip = true;
  return redraw;
}

TRedraw TGame::ChooseClueLine(int line) {
  selectedClueLine_ = line;
  gridCursor_.reset();
  currentWord_ = line + 1;
  answerPos_ = NoAnswerPos;
  TRedraw redraw;
  redraw.Window = true;
  return redraw;
}

TRedraw TGame::DropGridCursor() {
  TRedraw redraw;
  redraw.Squares = CursorRun();
  gridCursor_.reset();
  return redraw;
}

TRedraw TGame::ClearSelection() {
  gridCursor_.reset();
  currentWord_ = 0;
  answerPos_ = NoAnswerPos;
  SelectLine(-1);
  TRedraw redraw;
  redraw.SelectClueLine = -1;
  redraw.HideClueCaret = true;
  redraw.Window = true;
  return redraw;
}
