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
  return AsOneStep(TypeKey(upper));
}

TRedraw TGame::PressDelete() { return AsOneStep(TypeKey(Space)); }

TRedraw TGame::TypeKey(char key) {
  if (gridCursor_) return TypeInGrid(key);
  if (AnswerCursorSet()) return TypeInAnswer(key);
  return {};
}

bool TGame::AnswerCursorSet() const { return answerPos_ >= 1 && answerPos_ <= MaxWordLength; }

TRedraw TGame::FillLetter() { return AsHint(TypeKey(Plus)); }

TRedraw TGame::FillWord() {
  TRedraw redraw;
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
