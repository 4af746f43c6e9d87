// The main window's life: creation, first showing, closing.
#include "app/main_form.h"

#include <algorithm>
#include <stdexcept>

#include "app/help_form.h"
#include "app/title.h"
#include "resources/pictures.h"
#include "toolkit/application.h"
#include "toolkit/phase_marks.h"
#include "view/layout.h"
#include "vorlix_version.h"

TRunVorlixForm1 *RunVorlixForm1 = nullptr;

namespace {

constexpr const char *CreditText = "Vorlix Player " VORLIX_VERSION_SHORT;
// The longest wait between tries while saving fails.
constexpr int MaxSaveRetryMs = 60000;

// Client size as designed; ArrangeControls gives the window its size.
constexpr int DesignClientWidth = 666, DesignClientHeight = 446;

// Made with the margin and the size it would otherwise be given at once.
TFormArgs MainFormArgs() {
  TFormArgs args;
  args.MaximizeBox = false;
  args.BorderWidth = ScaledToDpi(FormBorderWidth, SystemDpi());
  args.ClientWidth = DesignClientWidth;
  args.ClientHeight = DesignClientHeight;
  return args;
}

}  // namespace

TRunVorlixForm1::TRunVorlixForm1(std::string programPath)
    : TForm(MainFormArgs()),
      // Scaled, like the pictures and fonts, by ScaleToDpi.
      ToolBar(*this, ToolButtonWidth, ToolButtonHeight),
      HelpBtn(0, "Open Help"),
      ScoreBtn(1, "Check Answers"),
      LetterBtn(2, "Fill Letter"),
      WordBtn(3, "Fill Word"),
      RevealBtn(4, "Show Solution"),
      ToolButton3(SeparatorWidth, "", true),
      CloseBtn(6, "Close"),
      ImageList1(ToolPictureSize, ToolPictureSize),
      ClueList(*this),
      GridBox(*this),
      AcrosticBox(*this),
      CluePanel(*this),
      AnswerBox(*this),
      Label1(*this, CreditText),
      FProgramPath(std::move(programPath)) {
  MarkPhase("windows of the form and its controls");
  RunVorlixForm1 = this;
  KeyPreview = true;
  ToolBar.AddButtons(
      {&HelpBtn, &ScoreBtn, &LetterBtn, &WordBtn, &RevealBtn, &ToolButton3, &CloseBtn});
  ScaleToDpi(Dpi());
  MarkPhase("tool bar buttons and pictures, fonts");
  SetClientSize(DesignClientWidth, DesignClientHeight);
  ToolBar.SetBounds(Scaled(FormBorderWidth), ClientHeight() - ToolBar.Height(), ToolBar.Width(),
                    ToolBar.Height());
  Anchor(ToolBar, TAnchors::LeftBottom);
  Anchor(Label1, TAnchors::RightBottom);
  SetAccessibleGroups({&FDiagramSquares, &FAuthorSquares, &FAnswerSquares});
  FSaveTimer.SetEnabled(false);
  FSaveTimer.SetInterval(FSaveDelay);
  WireEvents();
  FormCreate(this);
}

TRunVorlixForm1::~TRunVorlixForm1() {
  // Screen readers holding our objects find them disconnected from here on.
  SetAccessibleGroups({});
  if (RunVorlixForm1 == this) RunVorlixForm1 = nullptr;
}

void TRunVorlixForm1::WireEvents() {
  OnShow = [this](TObject *sender) { FormShow(sender); };
  OnClose = [this](TObject *sender, TCloseAction &action) { FormClose(sender, action); };
  OnResize = [this](TObject *sender) { FormResize(sender); };
  OnDpiChanged = [this](TObject *sender, int dpi) { FormDpiChanged(sender, dpi); };
  // Logging off must not lose the letters: save as a close would when
  // Windows asks, so that a save that fails refuses the log-off with its box.
  OnQueryEndSession = [this](TObject *sender) {
    TCloseAction action = TCloseAction::caFree;
    FormClose(sender, action);
  };
  // A session ended without asking gets the save all the same; a box then
  // would only hold up the log-off, with no one left to read it.
  OnEndSession = [this](TObject *sender) {
    TCloseAction action = TCloseAction::caFree;
    try {
      FormClose(sender, action);
    } catch (const std::exception &) {
    }
  };
  GridBox.OnPaint = [this](TObject *sender) { GridBoxPaint(sender); };
  AcrosticBox.OnPaint = [this](TObject *sender) { AcrosticBoxPaint(sender); };
  AnswerBox.OnPaint = [this](TObject *sender) { AnswerBoxPaint(sender); };
  CloseBtn.OnClick = [this](TObject *sender) { CloseBtnClick(sender); };
  FSaveTimer.OnTimer = [this](TObject *sender) { SaveTimerTimer(sender); };
  WireSolving();
  WireCommands();
}

void TRunVorlixForm1::FormCreate(TObject *) {
  FActive = true;
  FTempDir = TempPath();
  if (FTempDir.empty()) {
    FTempDir = WindowsDirectory() + "\\Temp\\";
    if (!DirectoryExists(FTempDir)) ForceDirectories(FTempDir);
  }
  Application.Title = ApplicationTitleFor(FProgramPath);
  CloseBtn.SetHint("Close " + Application.Title);
}

void TRunVorlixForm1::FormShow(TObject *) {
  LoadPuzzle();
  FGame.Start();
  MarkPhase("puzzle read");
  ArrangeControls();
  SetupFonts();
  MarkPhase("controls arranged");
  StartPuzzle();
  MarkPhase("caption, progress, clue list");
}

void TRunVorlixForm1::LoadPuzzle() {
  const LoadResult result = FGame.Load(FProgramPath);
  if (result.status == LoadResult::Status::Loaded) return;
  // There is no puzzle to show: say why, unless the file is simply too
  // small to carry one, and end without saving.
  if (result.status != LoadResult::Status::TooSmall)
    Application.ShowException(std::runtime_error(result.error));
  FActive = false;
  Close();
}

std::string TRunVorlixForm1::ProgressPath() const {
  return ProgressFilePath(FTempDir, Application.Title);
}

void TRunVorlixForm1::StartPuzzle() {
  SetCaption(CaptionFor(Application.Title, FGame.Record().AuthorText()));
  if (FGame.Loaded()) {
    const ProgressResult restored = FGame.RestoreProgress(ProgressPath());
    // The clue list is still filled: the puzzle stays playable.
    if (restored.status == ProgressResult::Status::Failed)
      Application.ShowException(std::runtime_error(restored.error));
  }
  FillClueList();
  Announce();
}

void TRunVorlixForm1::CloseBtnClick(TObject *) { Close(); }

std::optional<TGridPoint> TRunVorlixForm1::GridCursor() const {
  const std::optional<TSquare> &cursor = FGame.GridCursor();
  if (!cursor) return std::nullopt;
  return TGridPoint{(cursor->Col - 1) * FCellSize, (cursor->Row - 1) * FCellSize};
}

bool TRunVorlixForm1::MaySave() const { return FActive && FGame.Loaded(); }

void TRunVorlixForm1::FormClose(TObject *, TCloseAction &) {
  if (!MaySave()) return;
  const ProgressResult saved = FGame.SaveProgress(ProgressPath());
  // Thrown, the error is shown and the close abandoned: the letters stay.
  if (saved.status == ProgressResult::Status::Failed) throw std::runtime_error(saved.error);
  SavedNow();
}

void TRunVorlixForm1::SetSaveDelay(int Milliseconds) {
  FSaveDelay = Milliseconds;
  FSaveTimer.SetInterval(FSaveDelay);
}

// The first change after a save starts the count and later ones leave it
// running: letters typed on and on are saved every two seconds, not only
// once the typing stops.
void TRunVorlixForm1::SaveSoon() {
  if (!FSaveTimer.Enabled()) FSaveTimer.SetEnabled(true);
}

// A save that fails while the player types shows nothing: a box would take
// the keys meant for the diagram, and every tick would bring another. The
// letters stay in memory and the count runs on, each try waiting twice as
// long as the one before; the close still reports the failure, and refuses
// to end without the letters, as it always has.
void TRunVorlixForm1::SaveTimerTimer(TObject *) {
  if (!MaySave()) {
    FSaveTimer.SetEnabled(false);
    return;
  }
  if (FGame.SaveProgress(ProgressPath()).status != ProgressResult::Status::Failed) {
    SavedNow();
    return;
  }
  const int interval = FSaveTimer.Interval();
  if (interval < MaxSaveRetryMs) FSaveTimer.SetInterval(std::min(interval * 2, MaxSaveRetryMs));
}

void TRunVorlixForm1::SavedNow() {
  FSaveTimer.SetEnabled(false);
  FSaveTimer.SetInterval(FSaveDelay);
}
