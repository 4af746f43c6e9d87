// Presses, releases and keys, turned into game calls.
#include "app/keys.h"
#include "app/main_form.h"
#include "view/layout.h"

namespace {

// An empty result means the key is no arrow, and FormKeyDown goes on to its other commands.
std::optional<TDirection> ArrowDirection(std::uint16_t key) {
  switch (key) {
    case LeftKey:
      return TDirection::Left;
    case RightKey:
      return TDirection::Right;
    case UpKey:
      return TDirection::Up;
    case DownKey:
      return TDirection::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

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
  // The form's own key handlers. KeyPreview, set in the constructor, is what lets them see a key
  // before the focused control does.
  OnKeyDown = [this](TObject *sender, std::uint16_t &key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  OnKeyPress = [this](TObject *sender, char &key) { FormKeyPress(sender, key); };
}

void TRunVorlixForm1::GridBoxMouseDown(TObject *, TMouseButton Button, TShiftState, int X, int Y) {
  // Columns and rows count from 1. With squares of 20 pixels, X = 45 falls in column 3, whose left
  // edge GridCursor puts at 40.
  const TSquare square{SquareIndexOf(X, FCellSize), SquareIndexOf(Y, FCellSize)};
  // The middle button counts as an ordinary press; only the right one looks the square up.
  Apply(Button == TMouseButton::mbRight ? FGame.LocateInAcrostic(square)
                                        : FGame.PressDiagram(square));
}

void TRunVorlixForm1::AcrosticBoxMouseUp(TObject *, TMouseButton, TShiftState, int X, int) {
  // The strip is a single row, so X alone decides the square; the height and the button are
  // ignored.
  Apply(FGame.ReleaseAuthorStrip(StripIndexOf(X, FCellSize)));
}

void TRunVorlixForm1::AnswerBoxMouseUp(TObject *, TMouseButton, TShiftState, int X, int) {
  Apply(FGame.ReleaseAnswerStrip(StripIndexOf(X, FCellSize)));
}

void TRunVorlixForm1::ClueListClick(TObject *) {
  // The list's own index goes to the game unchanged. Lines are one behind words: RefreshClueLine
  // puts word 3 at item 2.
  Apply(FGame.ChooseClueLine(ClueList.ItemIndex()));
}

// The list never moves or scrolls by keyboard: its selection is the word's,
// and the keys the window knows reach the window first.
void TRunVorlixForm1::ClueListKeyDown(TObject *, std::uint16_t &Key, TShiftState) { Key = 0; }

void TRunVorlixForm1::FormKeyPress(TObject *, char &Key) {
  const char key = Key;
  // No control ever sees a typed character: the list would search by it.
  Key = 0;
  // Nothing is filtered here: whatever character arrives, TypeChar has to decide what to do with
  // it.
  Apply(FGame.TypeChar(key));
}

void TRunVorlixForm1::FormKeyDown(TObject *, std::uint16_t &Key, TShiftState Shift) {
  const std::uint16_t key = Key;
  // Cleared before any command runs, so a key handled here goes no further; the last branch gives
  // back the rest.
  Key = 0;
  const bool control = (Shift & ssCtrl) != 0, shift = (Shift & ssShift) != 0;
  // Arrows, Delete, Tab and F1 are tested without regard to Ctrl, so Ctrl+Left still moves the
  // cursor. Only Z and Y below require it.
  if (const std::optional<TDirection> direction = ArrowDirection(key)) {
    Apply(FGame.MoveCursor(*direction));
  } else if (key == DeleteKey) {
    Apply(FGame.PressDelete());
  } else if (key == TabKey) {
    Apply(shift ? FGame.SelectPreviousWord() : FGame.SelectNextWord());
  } else if (key == F1Key) {
    HelpBtnClick(this);
  } else if (control && key == 'Z') {
    // Windows numbers letter keys by their capitals, so 'Z' matches with or without Shift, and
    // Shift is free to turn undo into redo.
    Apply(shift ? FGame.Redo() : FGame.Undo());
  } else if (control && key == 'Y') {
    Apply(FGame.Redo());
  } else {
    // Not a key of the player's: restored, so that the focused control and the system still get
    // it.
    Key = key;
  }
}
