// The clue list: filled once, then one line rebuilt per changed word.
#include "app/main_form.h"
#include "puzzle/record.h"
#include "solve/selection.h"
#include "view/clue_line.h"

void TRunVorlixForm1::FillClueList() {
  ClueList.Clear();
  for (int word = 1; word <= MaxWords; ++word)
    if (!Puzzle.ClueText(word).empty()) ClueList.Add(ClueLine(Puzzle, word));
  if (CurrentWord != 0)
    ClueList.SetItemIndex(CurrentWord - 1);
  else
    ClueList.SetCaretIndex(-1);
}

void TRunVorlixForm1::RefreshClueLine(int Word) {
  if (Word < 1 || Word > ClueList.Count()) return;
  ClueList.ReplaceItem(Word - 1, ClueLine(Puzzle, Word));
  // Replacing the line took the selection with it.
  if (CurrentWord != 0) ClueList.SetItemIndex(Word - 1);
}
