// Presses, releases and keys, turned into game calls.
#include "app/main_form.h"
#include "view/layout.h"

namespace {
constexpr std::uint16_t DeleteKey = 46;
}

void TRunVorlixForm1::WireSolving() {
  GridBox.OnMouseDown = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                               int y) { GridBoxMouseDown(sender, button, shift, x, y); };
  AcrosticBox.OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { AcrosticBoxMouseUp(sender, button, shift, x, y); };
  AnswerBox.OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                               int y) { AnswerBoxMouseUp(sender, button, shift, x, y); };
  ClueList.OnClick = [this](TObject *sender) { ClueListClick(sender); };
  ClueList.OnKeyDown = [this](TObject *sender, std::uint16_t &key, TShiftState shift) {
    ClueListKeyDown(sender, key, shift);
  };
  OnKeyDown = [this](TObject *sender, std::uint16_t &key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  OnKeyPress = [this](TObject *sender, char &key) { FormKeyPress(sender, key); };
}

void TRunVorlixForm1::GridBoxMouseDown(TObject *, TMouseButton Button, TShiftState, int X, int Y) {
  const TSquare square{SquareIndexOf(X, FCellSize), SquareIndexOf(Y, FCellSize)};
  Apply(Button == TMouseButton::mbRight ? FGame.LocateInAcrostic(square)
                                        : FGame.PressDiagram(square));
}

void TRunVorlixForm1::AcrosticBoxMouseUp(TObject *, TMouseButton, TShiftState, int X, int) {
  Apply(FGame.ReleaseAuthorStrip(StripIndexOf(X, FCellSize)));
}

void TRunVorlixForm1::AnswerBoxMouseUp(TObject *, TMouseButton, TShiftState, int X, int) {
  Apply(FGame.ReleaseAnswerStrip(StripIndexOf(X, FCellSize)));
}

void TRunVorlixForm1::ClueListClick(TObject *) {
  Apply(FGame.ChooseClueLine(ClueList.ItemIndex()));
}

// The list never moves or scrolls by keyboard: its selection is the word's.
void TRunVorlixForm1::ClueListKeyDown(TObject *, std::uint16_t &Key, TShiftState) { Key = 0; }

void TRunVorlixForm1::FormKeyPress(TObject *, char &Key) {
  const char key = Key;
  // No control ever sees a typed character: the list would search by it.
  Key = 0;
  Apply(FGame.TypeChar(key));
}

void TRunVorlixForm1::FormKeyDown(TObject *, std::uint16_t &Key, TShiftState) {
  if (Key == DeleteKey) Apply(FGame.PressDelete());
}
