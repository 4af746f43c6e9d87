// Sizing the window and placing every control from the square size, and
// scaling what is not made of squares by the screen's DPI.
#include "app/main_form.h"
#include "resources/pictures.h"
#include "toolkit/platform.h"
#include "view/layout.h"

namespace {

constexpr int ClueLineHeight = 15;

// FActive doubles as the resize guard; whatever happens inside, it must end
// true again, or the close would no longer save.
class TResizeGuard {
 public:
  explicit TResizeGuard(bool &active) : active_(active) { active_ = false; }
  ~TResizeGuard() { active_ = true; }
  TResizeGuard(const TResizeGuard &) = delete;
  TResizeGuard &operator=(const TResizeGuard &) = delete;

 private:
  bool &active_;
};

void Place(TControl &control, const TBounds &bounds) {
  control.SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

TFont CreditFont(int dpi) {
  TFont font;
  font.Name = "Arial";
  font.Height = ScaledToDpi(-11, dpi);
  font.Color = clGray;
  return font;
}

TFont ClueFont(int dpi) {
  TFont font;
  font.Name = "Arial";
  font.Height = ScaledToDpi(-12, dpi);
  font.CharSet = 0;
  return font;
}

}  // namespace

// The squares keep their size: it comes from the screen's width. The rest
// (margin, tool bar and its pictures drawn at the size, fonts) scales.
void TRunVorlixForm1::ScaleToDpi(int dpi) {
  FDpi = dpi;
  SetBorderWidth(Scaled(FormBorderWidth));
  ToolBar.SetButtonSize(Scaled(ToolButtonWidth), Scaled(ToolButtonHeight));
  ToolBar.SetSeparatorWidth(ToolButton3, Scaled(SeparatorWidth));
  const int pictureSize = Scaled(ToolPictureSize);
  ImageList1.Reset(pictureSize, pictureSize);
  ImageList1.Add(ToolPictures(pictureSize));
  ToolBar.SetImages(ImageList1);
  ToolBar.AutoSize();
  ClueList.SetFont(ClueFont(dpi));
  ClueList.SetItemHeight(Scaled(ClueLineHeight));
  Label1.SetFont(CreditFont(dpi));
}

void TRunVorlixForm1::ArrangeControls() {
  // A tall diagram on a wide but short screen would put the tool bar out of
  // reach, in a window that cannot be made smaller than it starts.
  FBaseCellSize = BaseCellSizeFor(FullScreenWidth());
  FCellSize = StartCellSize(FBaseCellSize, FGame.Record().Rows, ToolBar.Height(), CaptionHeight(),
                            WorkAreaHeight(), FDpi);
  PlaceToolBarAndCredit();
  // A change of size runs FormResize before SetSize returns.
  FitWindowToSquares();
  PlaceControls();
  Constraints.MinWidth = Width();
  Constraints.MinHeight = Height();
}

// At the bottom of the client area; the anchors keep them there.
void TRunVorlixForm1::PlaceToolBarAndCredit() {
  Label1.SetBounds(ClientWidth() - Label1.Width(), ClientHeight() - Label1.Height(), Label1.Width(),
                   Label1.Height());
  ToolBar.SetBounds(ToolBar.Left(), ClientHeight() - ToolBar.Height(), ToolBar.Width(),
                    ToolBar.Height());
}

void TRunVorlixForm1::FitWindowToSquares() {
  const TOuterSize size =
      WindowSizeFor(FCellSize, FGame.Record().Rows, ToolBar.Height(), CaptionHeight(), FDpi);
  if (size.Width != Width() || size.Height != Height()) SetSize(size.Width, size.Height);
}

void TRunVorlixForm1::PlaceControls() {
  const TPuzzleRecord &record = FGame.Record();
  const TControlLayout layout =
      ::PlaceControls(FCellSize, ClientWidth(), record.Cols, record.Rows, FGame.WordCount());
  Place(GridBox, layout.Grid);
  GridBox.Font.Height = layout.FontHeight;
  // Squares fill both boxes whole, when there are any.
  GridBox.Opaque = record.Cols > 0 && record.Rows > 0;
  AcrosticBox.Opaque = FGame.WordCount() > 0;
  Place(AcrosticBox, layout.Acrostic);
  AcrosticBox.Font.Height = layout.FontHeight;
  Place(AnswerBox, layout.Answer);
  AnswerBox.Font.Height = layout.FontHeight;
  FTextTop = layout.TextTop;
  Place(CluePanel, layout.CluePanel);
  Place(ClueList, layout.ClueList);
}

void TRunVorlixForm1::FormResize(TObject *) {
  if (!FActive) return;
  TResizeGuard guard(FActive);
  Apply(FGame.DropGridCursor());
  FCellSize = CellSizeForClientWidth(ClientWidth());
  FitWindowToSquares();
  PlaceControls();
}

// Sized again for the square size, which then follows from the client width
// as after any resize; the minimum size follows.
void TRunVorlixForm1::FormDpiChanged(TObject *Sender, int Dpi) {
  if (!FActive || FCellSize == 0) {
    ScaleToDpi(Dpi);
    return;
  }
  {
    // The new margin alone resizes the client area: no square size from that.
    TResizeGuard guard(FActive);
    ScaleToDpi(Dpi);
    Constraints = {};
    ToolBar.SetBounds(Scaled(FormBorderWidth), ToolBar.Top(), ToolBar.Width(), ToolBar.Height());
    PlaceToolBarAndCredit();
    FitWindowToSquares();
  }
  FormResize(Sender);
  Constraints.MinWidth = Width();
  Constraints.MinHeight = Height();
  Repaint();
}

void TRunVorlixForm1::SetupFonts() {
  GridBox.Font.Color = LetterColour;
  GridBox.Font.Name = "Arial";
  GridBox.Font.Bold = true;
  AcrosticBox.Font = GridBox.Font;
  AnswerBox.Font = GridBox.Font;
}
