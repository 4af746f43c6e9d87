// The player's main window: a thin front end over the game. It turns
// messages into game calls and draws what each call reports changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/square_groups.h"
#include "core/game.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphic.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"
#include "toolkit/toolbar.h"
#include "view/layout.h"
#include "view/painter.h"

class THelpForm;

// A pixel of the diagram inside the cursor square.
struct TGridPoint {
  int X = 0;
  int Y = 0;
};

class TRunVorlixForm1 : public TForm {
 public:
  // The puzzle is read from the tail of programPath, normally the running
  // program's own file.
  explicit TRunVorlixForm1(std::string programPath = ModuleFileName());
  ~TRunVorlixForm1() override;

  TToolBar ToolBar;
  TToolButton HelpBtn, ScoreBtn, LetterBtn, WordBtn, RevealBtn, ToolButton3, CloseBtn;
  TImageList ImageList1;
  TListBox ClueList;
  TPaintBox GridBox;
  TPaintBox AcrosticBox;
  TPanel CluePanel;
  TPaintBox AnswerBox;
  TLabel Label1;

  // Start-up and closing.
  void FormCreate(TObject *Sender);
  void FormShow(TObject *Sender);
  void CloseBtnClick(TObject *Sender);
  void FormClose(TObject *Sender, TCloseAction &Action);
  // Painting and sizing.
  void GridBoxPaint(TObject *Sender);
  void AcrosticBoxPaint(TObject *Sender);
  void AnswerBoxPaint(TObject *Sender);
  void FormResize(TObject *Sender);
  void FormDpiChanged(TObject *Sender, int Dpi);
  // Selection and letter entry.
  void GridBoxMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void AcrosticBoxMouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ClueListClick(TObject *Sender);
  void AnswerBoxMouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormKeyDown(TObject *Sender, std::uint16_t &Key, TShiftState Shift);
  void FormKeyPress(TObject *Sender, char &Key);
  void ClueListKeyDown(TObject *Sender, std::uint16_t &Key, TShiftState Shift);
  // Tool bar commands.
  void RevealBtnMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void RevealBtnMouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void HelpBtnClick(TObject *Sender);
  void LetterBtnClick(TObject *Sender);
  void WordBtnClick(TObject *Sender);
  void ScoreBtnClick(TObject *Sender);
  void ToolBarCustomDraw(TObject *Sender, int Left, int Top, int Right, int Bottom,
                         bool &DefaultDraw);

  // Read by tests and by the tool bar commands.
  bool Active() const { return FActive; }
  bool PuzzleLoaded() const { return FGame.Loaded(); }
  const std::string &TempDir() const { return FTempDir; }
  std::string ProgressPath() const;
  int WordCount() const { return FGame.WordCount(); }
  int TextTop() const { return FTextTop; }
  int AnswerPos() const { return FGame.AnswerPos(); }
  // The top left pixel of the diagram cursor's square.
  std::optional<TGridPoint> GridCursor() const;
  TGame &Game() { return FGame; }
  const TGame &Game() const { return FGame; }
  // The square size at start-up, from the screen; and the current one.
  int BaseCellSize() const { return FBaseCellSize; }
  int CellSize() const { return FCellSize; }
  // The DPI the window is laid out for.
  int LayoutDpi() const { return FDpi; }
  // How long after a change of letters they are saved; tests that watch the
  // progress file only at close stretch it.
  void SetSaveDelay(int Milliseconds);

  void RefreshClueLine(int Word);

  // The help window opened last; kept until the next one replaces it.
  std::unique_ptr<THelpForm> HelpForm;

 private:
  void LoadPuzzle();
  void StartPuzzle();
  void ArrangeControls();
  void PlaceControls();
  void SetupFonts();
  void ScaleToDpi(int dpi);
  int Scaled(int pixels) const { return ScaledToDpi(pixels, FDpi); }
  void PlaceToolBarAndCredit();
  void FitWindowToSquares();
  void FillClueList();
  void WireEvents();
  void WireSolving();
  void WireCommands();
  void Apply(const TRedraw &redraw);
  bool MaySave() const;
  void SaveSoon();
  void SaveTimerTimer(TObject *Sender);
  void SavedNow();
  void Announce();
  // Tool bar sizes at 96 DPI.
  static constexpr int ToolButtonWidth = 33;
  static constexpr int ToolButtonHeight = 32;
  static constexpr int SeparatorWidth = 8;
  TSquareMetrics Metrics() const { return {FCellSize, FTextTop}; }
  void Celebrate();
  void MarkErrors();

  std::string FProgramPath;
  TGame FGame;

  // False when the puzzle was refused and while FormResize runs.
  bool FActive = true;
  std::string FTempDir;
  int FBaseCellSize = 0;
  int FCellSize = 0;
  int FTextTop = 0;
  int FDpi = BaseDpi;
  // The squares as screen readers see them, and what they were last told.
  TSquareGroup FDiagramSquares{*this, TSquareArea::Diagram};
  TSquareGroup FAuthorSquares{*this, TSquareArea::AuthorStrip};
  TSquareGroup FAnswerSquares{*this, TSquareArea::AnswerStrip};
  TSquareAnnouncer FAnnouncer;
  // Saves the letters while the player works, so that a crash costs at most
  // the last few seconds of them.
  TTimer FSaveTimer;
  int FSaveDelay = 2000;
};

extern TRunVorlixForm1 *RunVorlixForm1;
