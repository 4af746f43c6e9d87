// The player's main window. One class; each handler is defined in the folder
// of the subsystem whose behaviour it is (view/, solve/, commands/).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "toolkit/toolbar.h"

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

  // Start-up and closing (app/).
  void FormCreate(TObject *Sender);
  void FormShow(TObject *Sender);
  void CloseBtnClick(TObject *Sender);
  void FormClose(TObject *Sender, TCloseAction &Action);
  // Painting and sizing (view/).
  void GridBoxPaint(TObject *Sender);
  void AcrosticBoxPaint(TObject *Sender);
  void AnswerBoxPaint(TObject *Sender);
  void FormResize(TObject *Sender);
  // Selection and letter entry (solve/).
  void GridBoxMouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void AcrosticBoxMouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ClueListClick(TObject *Sender);
  void AnswerBoxMouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormKeyDown(TObject *Sender, std::uint16_t &Key, TShiftState Shift);
  void FormKeyPress(TObject *Sender, char &Key);
  void ClueListKeyDown(TObject *Sender, std::uint16_t &Key, TShiftState Shift);
  // Tool bar commands (commands/).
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
  bool PuzzleLoaded() const { return FPuzzleLoaded; }
  const std::string &TempDir() const { return FTempDir; }
  std::string ProgressPath() const;
  int WordCount() const { return FWordCount; }
  int TextTop() const { return FTextTop; }
  int AnswerPos() const { return FAnswerPos; }
  const std::optional<TGridPoint> &GridCursor() const { return FGridCursor; }

  // Square painting shared by the diagram, typing and the commands.
  void PaintEntryRun(int X, int Y, TColor Colour);
  void PaintSquare(int col, int row, TColor fill, std::uint8_t letter);
  void DrawLetter(TCanvas &canvas, int squareLeft, int squareTop, std::uint8_t letter);
  void RefreshClueLine(int Word);

  // The help window opened last; kept until the next one replaces it.
  std::unique_ptr<THelpForm> HelpForm;

 private:
  void LoadPuzzle();
  void StartPuzzle();
  void ArrangeControls();
  void PlaceControls();
  void SetupColors();
  void FillClueList();
  void WireEvents();
  void WireSolving();
  void WireCommands();
  void LocateInAcrostic(int Column, int Row);
  void PlaceGridCursor(int X, int Y);
  void TypeInGrid(char Key);
  void TypeInAnswer(char Key);
  bool IsGridComplete();
  void Celebrate();
  void MarkErrors();

  std::string FProgramPath;

  TColor FLineColor = clBlack;
  TColor FBackColor = clWhite;
  // False when the puzzle was refused and while FormResize runs.
  bool FActive = true;
  std::string FTempDir;
  std::optional<TGridPoint> FGridCursor;
  int FWordCount = 0;
  // 1..31: the answer-strip position that takes the next key; 0 or 32: none.
  int FAnswerPos = 32;
  int FTextTop = 0;

  // A save needs a puzzle to save; and a progress file we could not read
  // must not be overwritten unseen.
  bool FPuzzleLoaded = false;
  bool FProgressUnread = false;
};

extern TRunVorlixForm1 *RunVorlixForm1;
