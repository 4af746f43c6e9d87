// The author-title strip and the answer strip of the selected word.
#include "app/main_form.h"
#include "puzzle/record.h"
#include "solve/selection.h"
#include "view/layout.h"

namespace {
constexpr std::uint8_t NoFirstLetter = 255;
}

void TRunVorlixForm1::AcrosticBoxPaint(TObject *) {
  TCanvas &canvas = AcrosticBox.Canvas;
  for (int word = 1; word <= FWordCount; ++word) {
    const int x = (word - 1) * CellSize;
    canvas.Brush.SetColor(CurrentWord != 0 && CurrentWord == word ? clYellow : FBackColor);
    // The extra pixel makes neighbours share a border: with a CellSize of 20, the first box covers
    // 0 to 20 and the second starts at 20.
    canvas.Rectangle(x, 0, x + CellSize + 1, CellSize + 1);
    const int key = WordKey(1, word);
    if (Puzzle.WordCellOf(key) == 0) continue;
    int col = 0, row = 0;
    GetWordCell(Puzzle, key, col, row);
    const std::uint8_t letter = Puzzle.EntryAt(col, row);
    // Both 0 and NoFirstLetter leave the box without a letter.
    if (letter != 0 && letter != NoFirstLetter) DrawLetter(canvas, x, 0, letter);
  }
}

void TRunVorlixForm1::AnswerBoxPaint(TObject *) {
  TCanvas &canvas = AnswerBox.Canvas;
  // Runs to MaxWordLength, not the word's length, so boxes past the end are repainted too.
  for (int position = 1; position <= MaxWordLength; ++position) {
    const int x = (position - 1) * CellSize;
    const int key = WordKey(position, CurrentWord);
    const bool hasLetter = Puzzle.WordCellOf(key) != 0;
    // For a five-letter word with FAnswerPos 3, boxes 1 and 2 get the background colour, 3 to 5
    // yellow and the rest silver.
    canvas.Brush.SetColor(!hasLetter ? clSilver : position < FAnswerPos ? FBackColor : clYellow);
    canvas.Rectangle(x, 0, x + CellSize + 1, CellSize + 1);
    if (!hasLetter) continue;
    int col = 0, row = 0;
    GetWordCell(Puzzle, key, col, row);
    const std::uint8_t letter = Puzzle.EntryAt(col, row);
    if (letter != 0) DrawLetter(canvas, x, 0, letter);
  }
}
