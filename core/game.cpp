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
  // Letters put in afresh are in pen and not yet judged; what was checked
  // stays checked.
  for (std::uint8_t &marks : marks_) marks &= Checked;
  solveState_ = SolveState();
  notice_ = TSolveNotice::None;
}

std::vector<int> TGame::ClueWords() const {
  std::vector<int> words;
  for (int word = 1; word <= MaxWords; ++word)
    if (!record_.ClueText(word).empty()) words.push_back(word);
  return words;
}

// Row by row from the top left: where a square's marks are kept.
size_t TGame::SquareIndex(TSquare square) const {
  return static_cast<size_t>((square.Row - 1) * record_.Cols + square.Col - 1);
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

int TGame::ShownWord() const {
  if (!gridCursor_ || flow_ == TEntryFlow::Window) return currentWord_;
  const int key = record_.CellWordAt(gridCursor_->Col, gridCursor_->Row);
  return PositionOfKey(key) >= 1 ? WordOfKey(key) : 0;
}

int TGame::ShownPosition() const {
  if (!gridCursor_ || flow_ == TEntryFlow::Window) return answerPos_;
  const int key = record_.CellWordAt(gridCursor_->Col, gridCursor_->Row);
  return PositionOfKey(key) >= 1 ? PositionOfKey(key) : NoAnswerPos;
}

int TGame::ShownClueLine() const {
  if (!gridCursor_ || flow_ == TEntryFlow::Window) return selectedClueLine_;
  const int word = ShownWord();
  return word >= 1 && word <= clueLineCount_ ? word - 1 : -1;
}

// The square that takes the keys: the diagram cursor's, or the answer-strip
// cursor's square in the diagram.
std::optional<TSquare> TGame::KeySquare() const {
  if (gridCursor_) return gridCursor_;
  if (!AnswerCursorSet()) return std::nullopt;
  int col = 0, row = 0;
  GetWordCell(record_, WordKey(answerPos_, currentWord_), col, row);
  if (col == 0) return std::nullopt;
  return TSquare{col, row};
}

std::vector<TSquare> TGame::WordSquares(int word) const {
  std::vector<TSquare> squares;
  if (word < 1 || word > MaxWords) return squares;
  const int length = WordLength(word);
  for (int position = 1; position <= length; ++position) {
    int col = 0, row = 0;
    GetWordCell(record_, WordKey(position, word), col, row);
    squares.push_back({col, row});
  }
  return squares;
}

THighlight TGame::HighlightOf(TSquare square) const {
  if (flow_ == TEntryFlow::Window)
    return InCursorRun(square) ? THighlight::Cursor : THighlight::None;
  if (KeySquare() == square) return THighlight::Cursor;
  const int key = Open(square) ? record_.CellWordAt(square.Col, square.Row) : 0;
  const int word = ShownWord();
  return word != 0 && PositionOfKey(key) >= 1 && WordOfKey(key) == word ? THighlight::Word
                                                                        : THighlight::None;
}

std::vector<TGame::THighlighted> TGame::Highlights() const {
  std::vector<THighlighted> highlights;
  if (flow_ == TEntryFlow::Window) {
    for (const TSquare &square : CursorRun()) highlights.push_back({square, THighlight::Cursor});
    return highlights;
  }
  const std::optional<TSquare> cursor = KeySquare();
  if (cursor) highlights.push_back({*cursor, THighlight::Cursor});
  for (const TSquare &square : WordSquares(ShownWord()))
    if (square != cursor) highlights.push_back({square, THighlight::Word});
  return highlights;
}

// The squares whose highlight differs from before, to be drawn again.
TRedraw TGame::WithHighlightChanges(const std::vector<THighlighted> &before, TRedraw redraw) const {
  const std::vector<THighlighted> after = Highlights();
  const auto differs = [](const std::vector<THighlighted> &from,
                          const std::vector<THighlighted> &in, std::vector<TSquare> &out) {
    for (const THighlighted &one : from)
      if (std::none_of(in.begin(), in.end(), [&](const THighlighted &other) {
            return other.Square == one.Square && other.Kind == one.Kind;
          }))
        out.push_back(one.Square);
  };
  differs(before, after, redraw.Squares);
  differs(after, before, redraw.Squares);
  return redraw;
}

void TGame::SelectLine(int line) {
  if (line >= -1 && line < clueLineCount_) selectedClueLine_ = line;
}

TRedraw TGame::PressDiagram(TSquare square) {
  const std::vector<THighlighted> before = Highlights();
  TRedraw redraw = DropGridCursor();
  if (Open(square)) {
    gridCursor_ = square;
    const std::vector<TSquare> run = CursorRun();
    redraw.Squares.insert(redraw.Squares.end(), run.begin(), run.end());
  }
  currentWord_ = 0;
  answerPos_ = NoAnswerPos;
  SelectLine(-1);
  if (flow_ == TEntryFlow::Page) {
    redraw.Squares.clear();
    redraw = WithHighlightChanges(before, redraw);
  }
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
  // On a page the keys go straight into the word, on its first empty square.
  if (flow_ == TEntryFlow::Page && word != 0) answerPos_ = StartPosition(word);
  TRedraw redraw;
  redraw.SelectClueLine = word - 1;
  redraw.Window = true;
  return redraw;
}

// On a page the strip shows the diagram cursor's word: a release on it takes
// the keys into that word.
TRedraw TGame::ReleaseAnswerStrip(int position) {
  if (flow_ == TEntryFlow::Page && gridCursor_ && ShownWord() != 0) {
    const int word = ShownWord();
    TRedraw redraw = ReleaseAuthorStrip(word);
    if (position >= 1 && position <= WordLength(word)) answerPos_ = position;
    return redraw;
  }
  const std::vector<THighlighted> before = Highlights();
  answerPos_ = position >= 1 && position <= MaxWordLength ? position : NoAnswerPos;
  TRedraw redraw;
  redraw.AnswerStrip = true;
  return flow_ == TEntryFlow::Page ? WithHighlightChanges(before, redraw) : redraw;
}

TRedraw TGame::ChooseClueLine(int line) {
  selectedClueLine_ = line;
  gridCursor_.reset();
  currentWord_ = line + 1;
  answerPos_ = NoAnswerPos;
  if (flow_ == TEntryFlow::Page) answerPos_ = StartPosition(currentWord_);
  TRedraw redraw;
  redraw.Window = true;
  return redraw;
}

TRedraw TGame::DropGridCursor() {
  TRedraw redraw;
  for (const THighlighted &highlighted : Highlights()) redraw.Squares.push_back(highlighted.Square);
  gridCursor_.reset();
  return redraw;
}

// A word's first empty square, or its first letter when it is full.
int TGame::StartPosition(int word) const {
  if (WordLength(word) == 0) return NoAnswerPos;
  const int empty = FirstEmptyPosition(word);
  return empty != 0 ? empty : 1;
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
