// Drawing: the paint of each box, and what the game reports changed drawn at
// once where it lies.
#include "app/main_form.h"

#include <string>
#include <utility>
#include <vector>

#include "toolkit/accessible.h"
#include "view/clue_line.h"

void TRunVorlixForm1::GridBoxPaint(TObject *) {
  FGame.EnterPunctuation();
  TPainter(GridBox.Canvas, Metrics()).Diagram(FGame);
}

void TRunVorlixForm1::AcrosticBoxPaint(TObject *) {
  TPainter(AcrosticBox.Canvas, Metrics()).AuthorStrip(FGame);
}

void TRunVorlixForm1::AnswerBoxPaint(TObject *) {
  TPainter(AnswerBox.Canvas, Metrics()).AnswerStrip(FGame);
}

void TRunVorlixForm1::Apply(const TRedraw &redraw) {
  TPainter diagram(GridBox.Canvas, Metrics());
  for (const TSquare &square : redraw.Squares) diagram.Square(FGame, square);
  if (redraw.Window) {
    Repaint();
  } else {
    if (redraw.AuthorStrip) AcrosticBox.Repaint();
    if (redraw.AnswerStrip) AnswerBox.Repaint();
  }
  for (int word : redraw.ClueLines) RefreshClueLine(word);
  if (redraw.SelectClueLine) ClueList.SetItemIndex(*redraw.SelectClueLine);
  if (redraw.HideClueCaret) ClueList.SetCaretIndex(-1);
  Announce();
  if (redraw.Letters) SaveSoon();
}

void TRunVorlixForm1::Announce() {
  if (Accessible()) FAnnouncer.Announce(FGame, *Accessible());
}

void TRunVorlixForm1::FillClueList() {
  std::vector<std::string> lines;
  for (int word : FGame.ClueWords()) lines.push_back(ClueLine(FGame.Record(), word));
  ClueList.SetLines(std::move(lines));
  // Nothing is selected at the start: no focus line either.
  ClueList.SetCaretIndex(-1);
}

// Replacing the line takes its selection with it; the game says what is
// selected afterwards.
void TRunVorlixForm1::RefreshClueLine(int Word) {
  ClueList.ReplaceItem(Word - 1, ClueLine(FGame.Record(), Word));
}
