// Sizing the window and placing every control from the square size.
#include "app/main_form.h"
#include "toolkit/platform.h"
#include "view/layout.h"

namespace {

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

}  // namespace

void TRunVorlixForm1::ArrangeControls() {
  // A tall diagram on a wide but short screen would put the tool bar out of
  // reach, in a window that cannot be made smaller than it starts.
  FBaseCellSize = BaseCellSizeFor(FullScreenWidth());
  FCellSize = StartCellSize(FBaseCellSize, FGame.Record().Rows, ToolBar.Height(), CaptionHeight(),
                            WorkAreaHeight());
  Label1.SetBounds(ClientWidth() - Label1.Width(), ClientHeight() - Label1.Height(), Label1.Width(),
                   Label1.Height());
  ToolBar.SetBounds(ToolBar.Left(), ClientHeight() - ToolBar.Height(), ToolBar.Width(),
                    ToolBar.Height());
  const TOuterSize size =
      WindowSizeFor(FCellSize, FGame.Record().Rows, ToolBar.Height(), CaptionHeight());
  // A change of size runs FormResize before SetSize returns.
  if (size.Width != Width() || size.Height != Height()) SetSize(size.Width, size.Height);
  PlaceControls();
  ClueList.SetItemHeight(ClueList.ItemHeight() + 2);
  Constraints.MinWidth = Width();
  Constraints.MinHeight = Height();
}

void TRunVorlixForm1::PlaceControls() {
  const TPuzzleRecord &record = FGame.Record();
  const TControlLayout layout =
      ::PlaceControls(FCellSize, ClientWidth(), record.Cols, record.Rows, FGame.WordCount());
  Place(GridBox, layout.Grid);
  GridBox.Font.Height = layout.FontHeight;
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
  const TOuterSize size =
      WindowSizeFor(FCellSize, FGame.Record().Rows, ToolBar.Height(), CaptionHeight());
  if (size.Width != Width() || size.Height != Height()) SetSize(size.Width, size.Height);
  PlaceControls();
}

void TRunVorlixForm1::SetupFonts() {
  GridBox.Font.Color = LetterColour;
  GridBox.Font.Name = "Arial";
  GridBox.Font.Bold = true;
  AcrosticBox.Font = GridBox.Font;
  AnswerBox.Font = GridBox.Font;
}
