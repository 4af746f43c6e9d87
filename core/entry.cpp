// Letter entry: what a key does at the diagram cursor or the answer-strip
// cursor.
#include <bitset>

#include "core/game.h"

namespace {

constexpr char Backspace = 8;
constexpr char Enter = 13;
constexpr char Space = ' ';
constexpr char Plus = '+';

const std::bitset<256> &AcceptedKeys() {
  static const std::bitset<256> keys = [] {
    std::bitset<256> set;
    for (char key : {Backspace, Enter, Space, Plus}) set.set(static_cast<unsigned char>(key));
    for (char key = 'A'; key <= 'Z'; ++key) set.set(static_cast<unsigned char>(key));
    return set;
  }();
  return keys;
}

char UpperCase(char key) {
  return key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : key;
}

}  // namespace

TRedraw TGame::TypeChar(char key) {
  const char upper = UpperCase(key);
  if (!AcceptedKeys().test(static_cast<unsigned char>(upper))) return {};
  typingInPencil_ = pencil_;
  TRedraw redraw = TypeKey(upper);
  typingInPencil_ = false;
  if (autocheck_)
    for (const TLetterChange &change : typing_.Changes) Judge(change.Square);
  return AsOneStep(redraw);
}

TRedraw TGame::PressDelete() { return AsOneStep(TypeKey(Space)); }

TRedraw TGame::TypeKey(char key) {
  const bool flowing = flow_ == TEntryFlow::Page;
  if (gridCursor_) return flowing ? TypeInGridFlowing(key) : TypeInGrid(key);
  if (AnswerCursorSet()) return flowing ? TypeInAnswerFlowing(key) : TypeInAnswer(key);
  return {};
}

bool TGame::AnswerCursorSet() const { return answerPos_ >= 1 && answerPos_ <= MaxWordLength; }

TRedraw TGame::FillLetter() { return AsHint(TypeKey(Plus)); }

// On a page the cursor never runs out, so the word is the shown one, filled
// whole; the cursor stays where it is.
TRedraw TGame::FillWord() {
  TRedraw redraw;
  if (flow_ == TEntryFlow::Page) {
    const int word = ShownWord();
    for (const TSquare &square : WordSquares(word))
      SetEntry(square, record_.SolutionAt(square.Col, square.Row));
    if (word == 0) return redraw;
    redraw.Window = true;
    redraw.Add(RefreshClueLine(word));
    return AsHint(redraw);
  }
  if (currentWord_ == 0) {
    do redraw.Add(TypeKey(Plus));
    while (gridCursor_);
    return AsHint(redraw);
  }
  if (!AnswerCursorSet()) return redraw;
  do redraw.Add(TypeKey(Plus));
  while (AnswerCursorSet());
  return AsHint(redraw);
}

// A hint's changed letters are given away as well as one step of the history.
TRedraw TGame::AsHint(const TRedraw &redraw) {
  for (const TLetterChange &change : typing_.Changes) MarkRevealed(change.Square);
  return AsOneStep(redraw);
}

// Backspace never erases: the cursor steps back and shows where it is.
TRedraw TGame::StepBackInGrid() {
  const TSquare at = *gridCursor_;
  if (at.Col > 1 && !record_.IsBlack(at.Col - 1, at.Row))
    gridCursor_ = TSquare{at.Col - 1, at.Row};
  else if (at.Col == 1 && at.Row > 1 && !record_.IsBlack(record_.Cols, at.Row - 1))
    gridCursor_ = TSquare{record_.Cols, at.Row - 1};
  TRedraw redraw;
  redraw.Squares.push_back(*gridCursor_);
  return redraw;
}

TRedraw TGame::TypeInGrid(char key) {
  if (key == Backspace) return StepBackInGrid();
  const TSquare at = *gridCursor_;
  const std::uint8_t entry = record_.EntryAt(at.Col, at.Row);
  std::uint8_t applied = static_cast<std::uint8_t>(key);
  if (key == Enter) applied = entry != 0 ? entry : Space;
  if (key == Plus) applied = record_.SolutionAt(at.Col, at.Row);
  SetEntry(at, applied == Space ? 0 : applied);

  if (at.Col < record_.Cols && !record_.IsBlack(at.Col + 1, at.Row))
    gridCursor_ = TSquare{at.Col + 1, at.Row};
  else if (at.Col == record_.Cols && at.Row < record_.Rows && !record_.IsBlack(1, at.Row + 1))
    gridCursor_ = TSquare{1, at.Row + 1};
  else
    gridCursor_.reset();

  TRedraw redraw;
  redraw.Squares.push_back(at);
  const int wordKey = record_.CellWordAt(at.Col, at.Row);
  redraw.AuthorStrip = PositionOfKey(wordKey) == 1;
  if (wordKey != 0) redraw.Add(RefreshClueLine(WordOfKey(wordKey)));
  return redraw;
}

TRedraw TGame::TypeInAnswer(char key) {
  const int position = answerPos_, word = currentWord_;
  const int wordKey = WordKey(position, word);
  const int next = key == Backspace ? (position > 1 ? position - 1 : 1) : position + 1;
  if (record_.WordCellOf(wordKey) != 0) {
    int col = 0, row = 0;
    GetWordCell(record_, wordKey, col, row);
    if (key == Plus)
      SetEntry({col, row}, record_.SolutionAt(col, row));
    else if (key == Space)
      SetEntry({col, row}, 0);
    else if (key >= 'A' && key <= 'Z')
      SetEntry({col, row}, static_cast<std::uint8_t>(key));
  }
  const bool ends = next > MaxWordLength || record_.WordCellOf(WordKey(next, word)) == 0;
  answerPos_ = ends ? NoAnswerPos : next;
  TRedraw redraw;
  redraw.Window = true;
  if (word != 0) redraw.Add(RefreshClueLine(word));
  return redraw;
}

// The page's way: on through the quotation's letter squares, over black
// squares, punctuation and row ends; the last square keeps the cursor.
// Backspace goes back the same way and, as in the window, changes no letter.
TRedraw TGame::TypeInGridFlowing(char key) {
  const std::vector<THighlighted> before = Highlights();
  const TSquare changed = *gridCursor_;
  if (key == Plus)
    SetEntry(changed, record_.SolutionAt(changed.Col, changed.Row));
  else if (key != Enter && key != Backspace)
    SetEntry(changed, key == Space ? 0 : static_cast<std::uint8_t>(key));
  const std::optional<TSquare> next = NextLetterSquare(changed, key == Backspace ? -1 : 1);
  if (next) gridCursor_ = *next;
  TRedraw redraw = WithHighlightChanges(before, {});
  // The strips show the cursor's word, which may have changed with it.
  redraw.AuthorStrip = redraw.AnswerStrip = true;
  if (key == Backspace) return redraw;
  redraw.Squares.push_back(changed);
  const int wordKey = record_.CellWordAt(changed.Col, changed.Row);
  if (wordKey != 0) redraw.Add(RefreshClueLine(WordOfKey(wordKey)));
  return redraw;
}

std::optional<TSquare> TGame::NextLetterSquare(TSquare from, int step) const {
  const int cols = record_.Cols, count = cols * record_.Rows;
  for (int index = (from.Row - 1) * cols + from.Col - 1 + step; index >= 0 && index < count;
       index += step) {
    const TSquare square{index % cols + 1, index / cols + 1};
    if (Open(square) && !record_.IsPunctuation(square.Col, square.Row)) return square;
  }
  return std::nullopt;
}

// Through the word's letters, then on to the next clue with an empty square,
// on its first one; with none left the cursor stays on the last letter.
// Backspace steps back, not past the first letter, and changes no letter.
TRedraw TGame::TypeInAnswerFlowing(char key) {
  const int word = currentWord_, position = answerPos_;
  int col = 0, row = 0;
  GetWordCell(record_, WordKey(position, word), col, row);
  TRedraw redraw;
  redraw.Window = true;
  if (col == 0) {
    answerPos_ = NoAnswerPos;
    return redraw;
  }
  if (key == Backspace) {
    answerPos_ = position > 1 ? position - 1 : 1;
  } else {
    if (key == Plus)
      SetEntry({col, row}, record_.SolutionAt(col, row));
    else if (key != Enter)
      SetEntry({col, row}, key == Space ? 0 : static_cast<std::uint8_t>(key));
    if (position < MaxWordLength && record_.WordCellOf(WordKey(position + 1, word)) != 0)
      answerPos_ = position + 1;
    else
      SelectNextWordWithEmptySquare();
  }
  redraw.Add(RefreshClueLine(word));
  if (currentWord_ != word) redraw.Add(RefreshClueLine(currentWord_));
  return redraw;
}

int TGame::FirstEmptyPosition(int word) const {
  const int length = WordLength(word);
  for (int position = 1; position <= length; ++position) {
    int col = 0, row = 0;
    GetWordCell(record_, WordKey(position, word), col, row);
    if (record_.EntryAt(col, row) == 0) return position;
  }
  return 0;
}

// The clue lines after the current word's, round to the current word itself.
bool TGame::SelectNextWordWithEmptySquare() {
  for (int step = 1; step <= clueLineCount_; ++step) {
    const int line = (currentWord_ - 1 + step + clueLineCount_) % clueLineCount_;
    const int position = FirstEmptyPosition(line + 1);
    if (position == 0) continue;
    currentWord_ = line + 1;
    SelectLine(line);
    answerPos_ = position;
    return true;
  }
  return false;
}

// Rebuilding a line takes its selection with it; the line of the changed word
// is selected again while a word is selected.
TRedraw TGame::RefreshClueLine(int word) {
  TRedraw redraw;
  if (word < 1 || word > clueLineCount_) return redraw;
  redraw.ClueLines.push_back(word);
  if (selectedClueLine_ == word - 1) selectedClueLine_ = -1;
  if (currentWord_ != 0) {
    SelectLine(word - 1);
    redraw.SelectClueLine = word - 1;
  }
  return redraw;
}
