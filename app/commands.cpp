// The tool bar: its pictures and background, and the commands behind its
// buttons. Check Answers reports an unfinished diagram, crosses out wrong
// squares after a message, and greets a solved one with flashing letters;
// Show Solution, while held, shows the missing letters in grey.
#include <chrono>
#include <random>

#include "app/main_form.h"
#include "app/vorlix_procs.h"
#include "resources/pictures.h"
#include "toolkit/application.h"
#include "view/celebration.h"

namespace {

constexpr int RevealPicture = 4;
// One past the last picture: the button shows none while held.
constexpr int NoPicture = 7;

constexpr int Batches = 120;
constexpr int BatchPauseMs = 2;
// Long enough for the paints the closed message box left behind.
constexpr int CrossPauseMs = 5;

}  // namespace

void TRunVorlixForm1::WireCommands() {
  ToolBar.OnCustomDraw = [this](TObject *sender, int left, int top, int right, int bottom,
                                bool &defaultDraw) {
    ToolBarCustomDraw(sender, left, top, right, bottom, defaultDraw);
  };
  HelpBtn.OnClick = [this](TObject *sender) { HelpBtnClick(sender); };
  ScoreBtn.OnClick = [this](TObject *sender) { ScoreBtnClick(sender); };
  LetterBtn.OnClick = [this](TObject *sender) { LetterBtnClick(sender); };
  WordBtn.OnClick = [this](TObject *sender) { WordBtnClick(sender); };
  RevealBtn.OnMouseDown = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { RevealBtnMouseDown(sender, button, shift, x, y); };
  RevealBtn.OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                               int y) { RevealBtnMouseUp(sender, button, shift, x, y); };
}

void TRunVorlixForm1::ToolBarCustomDraw(TObject *, int Left, int Top, int Right, int Bottom,
                                        bool &) {
  if (!ThemeServices::ThemesEnabled()) return;
  ThemeServices::DrawRebarBackground(ToolBar.Canvas, ToolBar.Handle(), Left, Top, Right, Bottom);
}

void TRunVorlixForm1::LetterBtnClick(TObject *) { Apply(FGame.FillLetter()); }

void TRunVorlixForm1::WordBtnClick(TObject *) { Apply(FGame.FillWord()); }

void TRunVorlixForm1::RevealBtnMouseDown(TObject *, TMouseButton, TShiftState, int, int) {
  RevealBtn.SetImageIndex(NoPicture);
  const TReveal reveal = FGame.Reveal();
  TPainter(GridBox.Canvas, Metrics()).RevealedLetters(reveal.Diagram);
  TPainter(AcrosticBox.Canvas, Metrics()).RevealedLetters(reveal.AuthorStrip);
}

void TRunVorlixForm1::RevealBtnMouseUp(TObject *, TMouseButton, TShiftState, int, int) {
  RevealBtn.SetImageIndex(RevealPicture);
  Repaint();
}

void TRunVorlixForm1::ScoreBtnClick(TObject *) {
  const TCheckResult checked = FGame.Check();
  switch (checked.Result) {
    case TCheckResult::Outcome::Incomplete:
      ShowMessage("Puzzle has not been completed !");
      return;
    case TCheckResult::Outcome::Solved:
      Celebrate();
      return;
    case TCheckResult::Outcome::Wrong:
      ShowMessage("There are errors in the solution !");
      MarkErrors();
      return;
  }
}

// The letters may have changed while the message was open: the crosses go
// where the squares are wrong now.
void TRunVorlixForm1::MarkErrors() {
  VorlixProcs->Pause(CrossPauseMs);
  TPainter painter(GridBox.Canvas, Metrics());
  for (const TSquare &square : FGame.WrongSquares()) painter.Cross(square);
}

void TRunVorlixForm1::Celebrate() {
  std::mt19937 random(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  for (int batch = 0; batch < Batches; ++batch) {
    // The square size is read at each batch: a resize during a pause changes it.
    TPainter painter(GridBox.Canvas, Metrics());
    FlashLetters(painter, FGame.Record(), random);
    VorlixProcs->Pause(BatchPauseMs);
  }
  Apply(FGame.ClearSelection());
}
