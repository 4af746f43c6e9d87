// Wiring of the tool bar commands, and the tool bar's pictures.
#include "app/main_form.h"
#include "resources/pictures.h"

// Routes the tool bar's events to this form's methods through lambdas that hold its bare pointer,
// so the form must outlive them.
void TRunVorlixForm1::WireCommands() {
  // Order matters: Show Solution sets picture 7, one past the last, while held and 4 on release.
  for (const TPixels &picture : ToolPictures()) ImageList1.Add(picture);
  ToolBar.SetImages(ImageList1);
  // defaultDraw stays a reference, so what the handler sets reaches the caller.
  ToolBar.OnCustomDraw = [this](TObject *sender, int left, int top, int right, int bottom,
                                bool &defaultDraw) {
    ToolBarCustomDraw(sender, left, top, right, bottom, defaultDraw);
  };
  HelpBtn.OnClick = [this](TObject *sender) { HelpBtnClick(sender); };
  ScoreBtn.OnClick = [this](TObject *sender) { ScoreBtnClick(sender); };
  LetterBtn.OnClick = [this](TObject *sender) { LetterBtnClick(sender); };
  WordBtn.OnClick = [this](TObject *sender) { WordBtnClick(sender); };
  // Needs both halves of a click: the press draws the missing letters, the release repaints
  // without them.
  RevealBtn.OnMouseDown = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { RevealBtnMouseDown(sender, button, shift, x, y); };
  RevealBtn.OnMouseUp = [this](TObject *sender, TMouseButton button, TShiftState shift, int x,
                               int y) { RevealBtnMouseUp(sender, button, shift, x, y); };
}
