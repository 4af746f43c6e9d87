// The game: the puzzle, the player's letters, what is selected, and every rule
// of selecting, typing and checking. Portable, single-threaded and never
// waiting: each operation changes the state at once and reports what must be
// drawn again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/redraw.h"
#include "puzzle/loader.h"
#include "puzzle/progress.h"
#include "puzzle/record.h"

// The answer-strip position that means "none": the strip takes no key.
constexpr int NoAnswerPos = 32;

struct TCheckResult {
  enum class Outcome { Incomplete, Wrong, Solved };
  Outcome Result = Outcome::Incomplete;
  // The wrong squares, row by row, when Wrong.
  std::vector<TSquare> WrongSquares;
};

// A solution letter Show Solution shows where the player has none.
struct TRevealedLetter {
  TSquare Square;  // in the diagram; in the author-title strip Col is the word
  std::uint8_t Letter = 0;
};

// Where an arrow key moves a cursor.
enum class TDirection { Left, Right, Up, Down };

// How typing moves the cursor on. Window: as the Windows player does, along
// the highlighted run to its black square, and in an answer to its last
// letter. Page: as acrostic pages do, through every letter square of the
// quotation to the last one, and from an answer's last letter on to the next
// clue with an empty square.
enum class TEntryFlow { Window, Page };

// How a diagram square stands out: the cursor (the Windows player's whole
// highlighted run), or, on a page, a square of the cursor's word.
enum class THighlight { None, Cursor, Word };

// What a change of letters made of the diagram, told once: every letter
// right, or every square filled while some are wrong.
enum class TSolveNotice { None, Solved, FullButWrong };

struct TReveal {
  std::vector<TRevealedLetter> Diagram;
  std::vector<TRevealedLetter> AuthorStrip;
};

class TGame {
 public:
  TPuzzleRecord &Record() { return record_; }
  const TPuzzleRecord &Record() const { return record_; }

  // Loading and the progress file. A progress file that could not be read
  // is set aside rather than overwritten at the next save.
  LoadResult Load(const std::string &programPath);
  bool Loaded() const { return loaded_; }
  ProgressResult RestoreProgress(const std::string &path);
  ProgressResult SaveProgress(const std::string &path);
  // Counts the words and lines the clue list shows; nothing selected.
  void Start();

  TEntryFlow EntryFlow() const { return flow_; }
  void SetEntryFlow(TEntryFlow flow) { flow_ = flow; }

  int WordCount() const { return wordCount_; }
  const std::optional<TSquare> &GridCursor() const { return gridCursor_; }
  // 1..word count; 0 when no word is selected.
  int CurrentWord() const { return currentWord_; }
  // 1..31: the answer-strip position that takes the next key; 0 or 32: none.
  int AnswerPos() const { return answerPos_; }
  // The clue list's lines are the words with a clue, in order; a line
  // outside them cannot be selected, and asking leaves the selection as it was.
  int ClueLineCount() const { return clueLineCount_; }
  // The words the clue list shows a line for, in order.
  std::vector<int> ClueWords() const;
  int SelectedClueLine() const { return selectedClueLine_; }
  // How many letters a word has: its answer strip's length.
  int WordLength(int word) const;
  // The highlighted run: from the diagram cursor on, across row ends, up to
  // the first black square; empty without a cursor.
  std::vector<TSquare> CursorRun() const;
  bool InCursorRun(TSquare square) const;
  // The word the clue bar and the answer strip show, and the position in it
  // that the cursor is on: the selected word; on a page with the diagram
  // cursor set, the word of the cursor's square (0 on punctuation).
  int ShownWord() const;
  int ShownPosition() const;
  // The clue line of the shown word; -1 for none.
  int ShownClueLine() const;
  THighlight HighlightOf(TSquare square) const;
  struct THighlighted {
    TSquare Square;
    THighlight Kind = THighlight::None;
  };
  // Every square that does not show the plain face: the cursor's first.
  std::vector<THighlighted> Highlights() const;

  // Selection. Squares and positions are 1-based and may lie outside.
  TRedraw PressDiagram(TSquare square);
  TRedraw LocateInAcrostic(TSquare square);
  TRedraw ReleaseAuthorStrip(int word);
  TRedraw ReleaseAnswerStrip(int position);
  TRedraw ChooseClueLine(int line);
  TRedraw DropGridCursor();
  TRedraw ClearSelection();

  // Letter entry: a typed character (any case; others are ignored), the
  // Delete key, and the plus key pressed once or to the end of the word. On
  // a page the cursor moves on as its entry flow says, Backspace goes back
  // the same way, and Fill Word fills the shown word whole.
  TRedraw TypeChar(char key);
  TRedraw PressDelete();
  TRedraw FillLetter();
  TRedraw FillWord();

  // Keyboard moves. The arrows move the diagram cursor to the neighbouring
  // open square (Left and Right in reading order, Up and Down in the column),
  // as a left press there would; with a word selected, Left and Right move
  // the answer-strip cursor within it; with neither, Right and Down start
  // at the first open square. Where there is nowhere to go, nothing changes.
  TRedraw MoveCursor(TDirection direction);
  // Tab and Shift+Tab: the next or previous clue line's word, as a click on
  // the line selects it, with the answer-strip cursor on its first letter.
  TRedraw SelectNextWord();
  TRedraw SelectPreviousWord();

  // Each letter-entry call above that changed letters is one step; undoing
  // it puts its letters back and the cursor where it was typed, on the
  // first square it changed. The history lasts as long as the game.
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  TRedraw Undo();
  TRedraw Redo();

  // Checks at any time: the letter under the cursor, every letter of the
  // shown word, or, with autocheck on, each letter as it is typed. A wrong
  // letter is marked until it changes; every letter judged counts as
  // checked. Empty squares and punctuation are not judged.
  TRedraw CheckLetter();
  TRedraw CheckWord();
  // Switched on, every letter already there is judged as well.
  TRedraw SetAutocheck(bool on);
  bool Autocheck() const { return autocheck_; }
  bool MarkedWrong(TSquare square) const;
  // The squares judged by a check, each once, leaving out those a hint gave away.
  int CheckedCount() const;

  // Letters typed while the pencil is on are kept as pencil letters until a
  // letter typed in pen, or a hint, replaces them.
  void SetPencil(bool on) { pencil_ = on; }
  bool Pencil() const { return pencil_; }
  bool InPencil(TSquare square) const;
  // A hint gave the square's letter away.
  bool Revealed(TSquare square) const;

  // The checks' and the pencil's marks, one character a square row by row,
  // to be kept beside the letters and given back; marks of another size or
  // with other characters are ignored.
  std::string SquareMarks() const;
  void SetSquareMarks(std::string_view marks);

  // Told once after the change of letters that brought it, then None.
  TSolveNotice TakeSolveNotice();

  TCheckResult Check() const;
  // The open squares whose letter is not the solution's, empty ones too.
  std::vector<TSquare> WrongSquares() const;
  TReveal Reveal() const;

  // The squares a hint gave away, each counted once: the letters Fill Letter
  // and Fill Word entered, and the empty squares Show Solution showed.
  int RevealedCount() const;
  // Show Solution's squares, as Reveal() gives them, marked as given away.
  void MarkRevealed(const TReveal &reveal);
  // The marks as '0' and '1', one a square, row by row, to be kept and
  // given back; marks of another size are ignored.
  std::string RevealedMarks() const;
  void SetRevealedMarks(std::string_view marks);
  // Punctuation is given, not solved: it counts as entered whenever the
  // whole diagram is drawn.
  void EnterPunctuation();

 private:
  struct TLetterChange {
    TSquare Square;
    std::uint8_t Before = 0, After = 0;
    bool PencilBefore = false, PencilAfter = false;
  };
  enum TMark : std::uint8_t { Checked = 1, Wrong = 2, InPencilMark = 4 };
  struct TStep {
    std::vector<TLetterChange> Changes;
    // The word whose answer strip took the keys; 0: the diagram cursor did.
    int Word = 0;
  };

  TRedraw TypeKey(char key);
  void SetEntry(TSquare square, std::uint8_t entry);
  // Puts the letter in, with its marks, outside any step.
  void PutEntry(TSquare square, std::uint8_t entry, bool pencil);
  size_t SquareIndex(TSquare square) const;
  std::uint8_t *MarksOf(TSquare square);
  std::uint8_t MarksAt(TSquare square) const;
  void SetPencilMark(TSquare square, bool on);
  bool Judge(TSquare square);
  TRedraw JudgeAll(const std::vector<TSquare> &squares);
  std::vector<TSquare> WordSquares(int word) const;
  TCheckResult::Outcome SolveState() const;
  void NoteSolveState();
  // Page flow.
  std::optional<TSquare> NextLetterSquare(TSquare from, int step) const;
  TRedraw TypeInGridFlowing(char key);
  TRedraw TypeInAnswerFlowing(char key);
  std::optional<TSquare> KeySquare() const;
  TRedraw WithHighlightChanges(const std::vector<THighlighted> &before, TRedraw redraw) const;
  int FirstEmptyPosition(int word) const;
  int StartPosition(int word) const;
  bool SelectNextWordWithEmptySquare();
  TRedraw AsOneStep(const TRedraw &redraw);
  TRedraw Replay(std::vector<TStep> &from, std::vector<TStep> &to, bool backwards);
  TRedraw ReturnTo(const TStep &step);
  std::optional<TSquare> NextOpenSquare(TSquare from, TDirection direction) const;
  TRedraw MoveAnswerCursor(TDirection direction);
  TRedraw SelectWordBy(int lines);
  TRedraw TypeInGrid(char key);
  TRedraw TypeInAnswer(char key);
  TRedraw StepBackInGrid();
  bool AnswerCursorSet() const;
  void SelectLine(int line);
  TRedraw RefreshClueLine(int word);
  bool Open(TSquare square) const;
  TRedraw AsHint(const TRedraw &redraw);
  void MarkRevealed(TSquare square);

  TPuzzleRecord record_{};
  bool loaded_ = false;
  bool progressUnread_ = false;
  int wordCount_ = 0;
  int clueLineCount_ = 0;
  std::optional<TSquare> gridCursor_;
  int currentWord_ = 0;
  int answerPos_ = NoAnswerPos;
  int selectedClueLine_ = -1;
  std::vector<TStep> done_, undone_;
  std::vector<bool> revealed_;       // by square, row by row; empty until a hint
  std::vector<std::uint8_t> marks_;  // TMark by square, row by row; empty until a mark
  TStep typing_;
  TEntryFlow flow_ = TEntryFlow::Window;
  bool autocheck_ = false;
  bool pencil_ = false;
  // Set while a typed key enters letters, so that they go in pencil.
  bool typingInPencil_ = false;
  TCheckResult::Outcome solveState_ = TCheckResult::Outcome::Incomplete;
  TSolveNotice notice_ = TSolveNotice::None;
};
