// Help: the button opens a fresh help window, centred on the main window,
// and the next click releases it. Only the button's hint says which.
#include "app/help_form.h"

#include "app/keys.h"
#include "app/main_form.h"
#include "resources/help_text.h"
#include "view/layout.h"

namespace {

// HelpBtnClick compares the hint with this text, and the main form's constructor gives the button
// the same words. If the two differ, the first click takes the closing branch and opens nothing.
constexpr const char *OpenHelpHint = "Open Help";
constexpr const char *CloseHelpHint = "Close Help";
constexpr TColor HeadingColour = RGBColor(0, 0, 127);

// Without a system menu the frame has no close box, which would bypass HelpBtnClick and leave the
// hint unchanged.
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

TFont HelpFont(bool heading, int dpi) {
  TFont font;
  font.Name = "Arial";
  font.Height = ScaledToDpi(heading ? HelpHeadingFontHeight : HelpItemFontHeight, dpi);
  font.Bold = heading;
  font.Color = heading ? HeadingColour : clBlack;
  return font;
}

void DrawBullet(TCanvas &canvas, int lineTop, int dpi) {
  // Half the difference in height centres the bullet on its line. The sum is made in unscaled
  // units and scaled once, so it is rounded to the screen only once.
  const int top = ScaledToDpi(lineTop + (HelpItemFontHeight - HelpBulletSize) / 2, dpi);
  const int left = ScaledToDpi(HelpBulletLeft, dpi), size = ScaledToDpi(HelpBulletSize, dpi);
  canvas.Pen.Color = clRed;
  canvas.Brush.SetColor(clRed);
  canvas.Ellipse(left, top, left + size, top + size);
}

// Drawn at the screen's DPI, never a stretched picture.
void DrawHelpPicture(TCanvas &canvas, int dpi) {
  // The pen is white too, or the rectangle would show an outline. It covers the whole picture, so
  // it has to come before the lines.
  canvas.Pen.Color = clWhite;
  canvas.Brush.SetColor(clWhite);
  canvas.Rectangle(0, 0, ScaledToDpi(HelpPictureWidth, dpi), ScaledToDpi(HelpPictureHeight, dpi));
  for (const THelpLine &line : HelpLines()) {
    if (!line.Heading) DrawBullet(canvas, line.Top, dpi);
    canvas.Font = HelpFont(line.Heading, dpi);
    // Set again for each line, after the bullet has used the brush: a clear brush leaves the
    // background behind the letters unpainted.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(ScaledToDpi(line.Heading ? HelpMargin : HelpItemLeft, dpi),
                   ScaledToDpi(line.Top, dpi), line.Text);
  }
}

}  // namespace

THelpForm::THelpForm(TForm &owner, int dpi) : TForm(HelpFormArgs(owner)), Image1(*this) {
  SetCaption("Vorlix Player Help");
  // Reads dpi_ when it paints, not when it is wired, so a change of DPI needs no new handler.
  Image1.OnPaint = [this](TObject *) { DrawHelpPicture(Image1.Canvas, dpi_); };
  OnDpiChanged = [this](TObject *, int newDpi) { ScaleToDpi(newDpi); };
  ScaleToDpi(dpi);
}

void THelpForm::ScaleToDpi(int dpi) {
  // Stored before the resizing and repainting below, as the paint handler draws by it.
  dpi_ = dpi;
  const int width = ScaledToDpi(HelpPictureWidth, dpi);
  const int height = ScaledToDpi(HelpPictureHeight, dpi);
  SetClientSize(width, height);
  Image1.SetBounds(0, 0, width, height);
  Repaint();
}

void TRunVorlixForm1::HelpBtnClick(TObject *) {
  if (HelpBtn.Hint() == OpenHelpHint) {
    // The assignment destroys the form kept from the last opening, if there was one; closing only
    // releases it.
    HelpForm = std::make_unique<THelpForm>(*this, FDpi);
    // The help window takes the focus as it opens; F1 there closes it too.
    HelpForm->OnKeyDown = [this](TObject *, std::uint16_t &key, TShiftState) {
      if (key != F1Key) return;
      key = 0;
      HelpBtnClick(this);
    };
    HelpForm->Show();
    HelpBtn.SetHint(CloseHelpHint);
    return;
  }
  // Released, not reset: F1 in the help window arrives here from that window's own OnKeyDown, and
  // destroying the form would destroy the handler still running.
  if (HelpForm) HelpForm->Release();
  HelpBtn.SetHint(OpenHelpHint);
}
