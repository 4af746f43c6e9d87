// Help: the button opens a fresh help window, centred on the main window,
// and the next click releases it. Only the button's hint says which.
#include "app/help_form.h"

#include "app/main_form.h"
#include "resources/help_text.h"

namespace {

constexpr const char *OpenHelpHint = "Open Help";
constexpr const char *CloseHelpHint = "Close Help";
constexpr TColor HeadingColour = RGBColor(0, 0, 127);

TFormArgs HelpFormArgs(TForm &owner) {
  TFormArgs args;
  args.Border = TFormBorder::ToolWindow;
  args.SystemMenu = false;
  args.MinimizeBox = false;
  args.MaximizeBox = false;
  args.StayOnTop = true;
  args.Owner = &owner;
  return args;
}

TFont HelpFont(bool heading) {
  TFont font;
  font.Name = "Arial";
  font.Height = heading ? HelpHeadingFontHeight : HelpItemFontHeight;
  font.Bold = heading;
  font.Color = heading ? HeadingColour : clBlack;
  return font;
}

void DrawBullet(TCanvas &canvas, int lineTop) {
  const int top = lineTop + (HelpItemFontHeight - HelpBulletSize) / 2;
  canvas.Pen.Color = clRed;
  canvas.Brush.SetColor(clRed);
  canvas.Ellipse(HelpBulletLeft, top, HelpBulletLeft + HelpBulletSize, top + HelpBulletSize);
}

void DrawHelpPicture(TCanvas &canvas) {
  canvas.Pen.Color = clWhite;
  canvas.Brush.SetColor(clWhite);
  canvas.Rectangle(0, 0, HelpPictureWidth, HelpPictureHeight);
  for (const THelpLine &line : HelpLines()) {
    if (!line.Heading) DrawBullet(canvas, line.Top);
    canvas.Font = HelpFont(line.Heading);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(line.Heading ? HelpMargin : HelpItemLeft, line.Top, line.Text);
  }
}

}  // namespace

THelpForm::THelpForm(TForm &owner) : TForm(HelpFormArgs(owner)), Image1(*this) {
  SetCaption("Vorlix Player Help");
  SetClientSize(HelpPictureWidth, HelpPictureHeight);
  Image1.SetBounds(0, 0, HelpPictureWidth, HelpPictureHeight);
  Image1.OnPaint = [this](TObject *) { DrawHelpPicture(Image1.Canvas); };
}

void TRunVorlixForm1::HelpBtnClick(TObject *) {
  if (HelpBtn.Hint() == OpenHelpHint) {
    HelpForm = std::make_unique<THelpForm>(*this);
    HelpForm->Show();
    HelpBtn.SetHint(CloseHelpHint);
    return;
  }
  if (HelpForm) HelpForm->Release();
  HelpBtn.SetHint(OpenHelpHint);
}
