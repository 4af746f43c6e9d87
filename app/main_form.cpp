// The main window's life: creation, first showing, closing.
#include "app/main_form.h"

#include <stdexcept>

#include "app/title.h"
#include "commands/help_form.h"
#include "puzzle/loader.h"
#include "puzzle/progress.h"
#include "puzzle/record.h"
#include "solve/selection.h"
#include "toolkit/application.h"
#include "view/layout.h"
#include "vorlix_version.h"

TRunVorlixForm1 *RunVorlixForm1 = nullptr;

namespace {

constexpr int ToolButtonWidth = 33;
constexpr int ToolButtonHeight = 32;
constexpr int SeparatorWidth = 8;
constexpr int PictureSize = 24;
constexpr const char *CreditText = "Vorlix Player " VORLIX_VERSION_SHORT;

TFormArgs MainFormArgs() {
  TFormArgs args;
  args.MaximizeBox = false;
  return args;
}

TFont CreditFont() {
  TFont font;
  font.Name = "Arial";
  font.Height = -11;
  font.Color = clGray;
  return font;
}

TFont ClueFont() {
  TFont font;
  font.Name = "Arial";
  font.Height = -12;
  font.CharSet = 0;
  return font;
}

}  // namespace

TRunVorlixForm1::TRunVorlixForm1(std::string programPath)
    : TForm(MainFormArgs()),
      ToolBar(*this, ToolButtonWidth, ToolButtonHeight),
      HelpBtn(0, "Open Help"),
      ScoreBtn(1, "Check Answers"),
      LetterBtn(2, "Fill Letter"),
      WordBtn(3, "Fill Word"),
      RevealBtn(4, "Show Solution"),
      ToolButton3(SeparatorWidth, "", true),
      CloseBtn(6, "Close"),
      ImageList1(PictureSize, PictureSize),
      ClueList(*this),
      GridBox(*this),
      AcrosticBox(*this),
      CluePanel(*this),
      AnswerBox(*this),
      Label1(*this, CreditText, CreditFont()),
      FProgramPath(std::move(programPath)) {
  RunVorlixForm1 = this;
  BorderWidth = FormBorderWidth;
  KeyPreview = true;
  SetClientSize(666, 446);
  for (TToolButton *button :
       {&HelpBtn, &ScoreBtn, &LetterBtn, &WordBtn, &RevealBtn, &ToolButton3, &CloseBtn})
    ToolBar.AddButton(*button);
  ToolBar.AutoSize();
  ToolBar.SetBounds(FormBorderWidth, ClientHeight() - ToolBar.Height(), ToolBar.Width(),
                    ToolBar.Height());
  Anchor(ToolBar, TAnchors::LeftBottom);
  Anchor(Label1, TAnchors::RightBottom);
  ClueList.SetFont(ClueFont());
  ClueList.BringToFront();
  WireEvents();
  FormCreate(this);
}

TRunVorlixForm1::~TRunVorlixForm1() {
  if (RunVorlixForm1 == this) RunVorlixForm1 = nullptr;
}

void TRunVorlixForm1::WireEvents() {
  OnShow = [this](TObject *sender) { FormShow(sender); };
  OnClose = [this](TObject *sender, TCloseAction &action) { FormClose(sender, action); };
  OnResize = [this](TObject *sender) { FormResize(sender); };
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
  WireSolving();
  WireCommands();
}

void TRunVorlixForm1::FormCreate(TObject *) {
  FActive = true;
  FWordCount = 0;
  FAnswerPos = 32;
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
  ArrangeControls();
  SetupColors();
  StartPuzzle();
  FGridCursor.reset();
}

void TRunVorlixForm1::LoadPuzzle() {
  const LoadResult result = LoadPuzzleFile(FProgramPath, Puzzle);
  if (result.status == LoadResult::Status::Loaded) {
    FPuzzleLoaded = true;
    return;
  }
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
  SetCaption(CaptionFor(Application.Title, Puzzle.AuthorText()));
  if (FPuzzleLoaded) {
    const ProgressResult restored = RestoreProgress(ProgressPath(), Puzzle);
    if (restored.status == ProgressResult::Status::Failed) {
      // The clue list is still filled: the puzzle stays playable, and the
      // unread file is kept aside at close.
      FProgressUnread = true;
      Application.ShowException(std::runtime_error(restored.error));
    }
  }
  FillClueList();
}

void TRunVorlixForm1::CloseBtnClick(TObject *) { Close(); }

void TRunVorlixForm1::FormClose(TObject *, TCloseAction &) {
  if (!FActive || !FPuzzleLoaded) return;
  const ProgressResult saved = SaveProgress(ProgressPath(), Puzzle, FProgressUnread);
  // Thrown, the error is shown and the close abandoned: the letters stay.
  if (saved.status == ProgressResult::Status::Failed) throw std::runtime_error(saved.error);
  FProgressUnread = false;
}
