// The game: the puzzle, the player's letters, what is selected, and every rule
// of selecting, typing and checking. Portable, single-threaded and never
// waiting: each operation changes the state at once and reports what must be
// drawn again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
  // Whether a square lies in the highlighted run from the diagram cursor.
  bool InCursorRun(TSquare square) const;

  // Selection. Squares and positions are 1-based and may lie outside.
  TRedraw PressDiagram(TSquare square);
  TRedraw LocateInAcrostic(TSquare square);
  TRedraw ReleaseAuthorStrip(int word);
  TRedraw ReleaseAnswerStrip(int position);
  TRedraw ChooseClueLine(int line);
  TRedraw DropGridCursor();
  TRedraw ClearSelection();

  // Letter entry: a typed character (any case; others are ignored), the
  // Delete key, and the plus key pressed once or to the end of the word.
  TRedraw TypeChar(char key);
  TRedraw PressDelete();
  TRedraw FillLetter();
  TRedraw FillWord();

  TCheckResult Check() const;
  // The open squares whose letter is not the solution's, empty ones too.
  std::vector<TSquare> WrongSquares() const;
  TReveal Reveal() const;
  // Punctuation is given, not solved: it counts as entered whenever the
  // whole diagram is drawn.
  void EnterPunctuation();

 private:
  TRedraw TypeKey(char key);
  TRedraw TypeInGrid(char key);
  TRedraw TypeInAnswer(char key);
  TRedraw StepBackInGrid();
  bool AnswerCursorSet() const;
  void SelectLine(int line);
  TRedraw RefreshClueLine(int word);
  std::vector<TSquare> CursorRun() const;
  bool Open(TSquare square) const;

  TPuzzleRecord record_{};
  bool loaded_ = false;
  bool progressUnread_ = false;
  int wordCount_ = 0;
  int clueLineCount_ = 0;
  std::optional<TSquare> gridCursor_;
  int currentWord_ = 0;
  int answerPos_ = NoAnswerPos;
  int selectedClueLine_ = -1;
};
