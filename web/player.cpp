// The calls the page's script makes into the game. The script handles input,
// storage and the page's elements; every rule and every drawing decision is
// the game's and the painter's, reached from here. Results that are lists or
// text are left in this module's memory for the script to read at once.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "puzzle/progress.h"
#include "puzzle/validate.h"
#include "resources/help_text.h"
#include "view/celebration.h"
#include "view/corner_marks.h"
#include "view/layout.h"
#include "view/notation.h"
#include "view/painter.h"
#include "view/square_names.h"
#include "web/canvas_surface.h"

namespace {

TGame game;
TSquareMetrics metrics;
std::string progressKey;
std::vector<TSquareNotation> notation;  // the diagram's, row by row, fixed by the record
std::vector<std::uint8_t> input;
std::string text;
std::vector<int> redrawWords;
std::mt19937 celebrationRandom;

// What the script is told after an action: which parts it must bring up to
// date besides the canvases, already painted here.
enum TRedrawFlag {
  AuthorStripChanged = 1,
  AnswerStripChanged = 2,
  WindowChanged = 4,
  ClueLineSelected = 8,
  // The change just made solved the diagram, or filled it with wrong letters.
  SolvedNotice = 16,
  FullButWrongNotice = 32
};

const char *Text(std::string value) {
  text = std::move(value);
  return text.c_str();
}

TCanvasSurface diagramSurface(TCanvasId::Diagram), authorSurface(TCanvasId::AuthorStrip),
    answerSurface(TCanvasId::AnswerStrip);

TPainter DiagramPainter() { return TPainter(diagramSurface, metrics); }
TPainter AuthorPainter() { return TPainter(authorSurface, metrics); }
TPainter AnswerPainter() { return TPainter(answerSurface, metrics); }

void PaintAll() {
  game.EnterPunctuation();
  DiagramPainter().Diagram(game);
  AuthorPainter().AuthorStrip(game);
  AnswerPainter().AnswerStrip(game);
}

// Paints what changed, as the Windows window does, and leaves the rest to the
// script as [flags, selected clue line, square count, col, row, ..., word
// count, word, ...].
const int *Apply(const TRedraw &redraw) {
  static std::vector<int> result;
  TPainter diagram = DiagramPainter();
  for (const TSquare &square : redraw.Squares) diagram.Square(game, square);
  if (redraw.Window) {
    PaintAll();
  } else {
    if (redraw.AuthorStrip) AuthorPainter().AuthorStrip(game);
    if (redraw.AnswerStrip) AnswerPainter().AnswerStrip(game);
  }
  int flags = (redraw.AuthorStrip ? AuthorStripChanged : 0) |
              (redraw.AnswerStrip ? AnswerStripChanged : 0) | (redraw.Window ? WindowChanged : 0) |
              (redraw.SelectClueLine ? ClueLineSelected : 0);
  const TSolveNotice notice = game.TakeSolveNotice();
  if (notice == TSolveNotice::Solved) flags |= SolvedNotice;
  if (notice == TSolveNotice::FullButWrong) flags |= FullButWrongNotice;
  result = {flags, redraw.SelectClueLine.value_or(-1), static_cast<int>(redraw.Squares.size())};
  for (const TSquare &square : redraw.Squares) {
    result.push_back(square.Col);
    result.push_back(square.Row);
  }
  result.push_back(static_cast<int>(redraw.ClueLines.size()));
  result.insert(result.end(), redraw.ClueLines.begin(), redraw.ClueLines.end());
  return result.data();
}

// A name for the letters that follows the puzzle, not the page's file name:
// FNV-1a over the record as made, before any letters are put into it.
std::string KeyOf(const TPuzzleRecord &record) {
  std::uint64_t hash = 14695981039346656037ull;
  const auto *bytes = reinterpret_cast<const std::uint8_t *>(&record);
  for (std::size_t i = 0; i < sizeof record; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string NotatedName(TSquare square) {
  const size_t index = static_cast<size_t>((square.Row - 1) * game.Record().Cols + square.Col - 1);
  if (index >= notation.size()) return DiagramSquareSpeech(game.Record(), square).Name;
  return NotatedSquareName(game.Record(), notation[index], square) + SquareMarkWords(game, square);
}

std::string_view InputText(int size) {
  return {reinterpret_cast<const char *>(input.data()),
          static_cast<std::size_t>(std::clamp<int>(size, 0, static_cast<int>(input.size())))};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t *vx_buffer(int size) {
  input.assign(static_cast<std::size_t>(std::max(size, 0)), 0);
  return input.data();
}

EMSCRIPTEN_KEEPALIVE int vx_text_size() { return static_cast<int>(text.size()); }

// The record in the input buffer; the validator's message names the page as
// the Windows player names its own file.
EMSCRIPTEN_KEEPALIVE const char *vx_load(const char *pageName) {
  const std::string damaged = std::string("The puzzle in \"") + pageName + "\" is damaged: ";
  if (input.size() != PuzzleRecordSize)
    return Text(damaged + "its record is " + std::to_string(input.size()) + " bytes, not " +
                std::to_string(PuzzleRecordSize) + ".");
  TPuzzleRecord record;
  std::memcpy(&record, input.data(), sizeof record);
  if (const auto fault = ValidateRecord(record)) return Text(damaged + *fault);
  game.Record() = record;
  progressKey = KeyOf(record);
  game.Start();
  // The page types as acrostic pages do: on through the whole quotation.
  game.SetEntryFlow(TEntryFlow::Page);
  notation = DiagramNotation(game.Record());
  return Text("");
}

EMSCRIPTEN_KEEPALIVE const char *vx_progress_key() { return Text(progressKey); }
EMSCRIPTEN_KEEPALIVE const char *vx_author() { return Text(game.Record().AuthorText()); }
EMSCRIPTEN_KEEPALIVE int vx_cols() { return game.Record().Cols; }
EMSCRIPTEN_KEEPALIVE int vx_rows() { return game.Record().Rows; }
EMSCRIPTEN_KEEPALIVE int vx_word_count() { return game.WordCount(); }

EMSCRIPTEN_KEEPALIVE int vx_longest_word() {
  int longest = 0;
  for (int word = 1; word <= game.WordCount(); ++word)
    longest = std::max(longest, game.WordLength(word));
  return longest;
}

// Returns the letters' cell height, for the page's font. The page's squares
// carry the notation in their top corners, so the letter is smaller than the
// Windows player's and sits in the square's lower part.
EMSCRIPTEN_KEEPALIVE int vx_set_cell_size(int cellSize) {
  const int fontHeight = cellSize * 3 / 5;
  metrics = {cellSize, cellSize - fontHeight};
  return fontHeight;
}

// Where a square's number and clue letter go, from their ink per pixel of
// type and how far down the typed letter leaves room, in 64ths of a pixel:
// [size, number left, number baseline, letter left, letter baseline].
EMSCRIPTEN_KEEPALIVE const int *vx_corner_marks(double numberWidth, double letterWidth,
                                                double inkHeight, double freeHeight) {
  static int place[5];
  const TCornerMarks marks =
      FitCornerMarks(metrics.CellSize, freeHeight, {numberWidth, letterWidth, inkHeight});
  const double values[] = {marks.Size, marks.NumberLeft, marks.NumberBaseline, marks.LetterLeft,
                           marks.LetterBaseline};
  for (int i = 0; i < 5; ++i) place[i] = static_cast<int>(values[i] * 64);
  return place;
}

EMSCRIPTEN_KEEPALIVE int vx_clue_line_count() { return game.ClueLineCount(); }
EMSCRIPTEN_KEEPALIVE int vx_clue_word(int line) {
  const std::vector<int> words = game.ClueWords();
  return line >= 0 && line < static_cast<int>(words.size()) ? words[line] : 0;
}
EMSCRIPTEN_KEEPALIVE int vx_selected_clue_line() { return game.ShownClueLine(); }

// The help text, one line each, headings led by '#'. A browser tab cannot be
// closed from inside, so the page has no Close button and no line for it.
// Show Solution shows only while it is held, which nothing on a page says.
EMSCRIPTEN_KEEPALIVE const char *vx_help() {
  std::string lines;
  for (const THelpLine &line : HelpLines()) {
    if (line.Text.rfind("CLOSE", 0) == 0) continue;
    const bool held = line.Text.rfind("SHOW SOLUTION", 0) == 0;
    lines += (line.Heading ? "#" : "") + line.Text +
             (held ? " while HELD down (a LONG PRESS on touch)" : "") + "\n";
  }
  return Text(lines);
}

EMSCRIPTEN_KEEPALIVE void vx_paint_all() { PaintAll(); }

EMSCRIPTEN_KEEPALIVE const int *vx_press_diagram(int x, int y, int right) {
  const TSquare square{SquareIndexOf(x, metrics.CellSize), SquareIndexOf(y, metrics.CellSize)};
  return Apply(right ? game.LocateInAcrostic(square) : game.PressDiagram(square));
}
EMSCRIPTEN_KEEPALIVE const int *vx_release_author_strip(int x) {
  return Apply(game.ReleaseAuthorStrip(StripIndexOf(x, metrics.CellSize)));
}
EMSCRIPTEN_KEEPALIVE const int *vx_release_answer_strip(int x) {
  return Apply(game.ReleaseAnswerStrip(StripIndexOf(x, metrics.CellSize)));
}
EMSCRIPTEN_KEEPALIVE const int *vx_choose_clue_line(int line) {
  return Apply(game.ChooseClueLine(line));
}
EMSCRIPTEN_KEEPALIVE const int *vx_type(int key) {
  return Apply(game.TypeChar(static_cast<char>(key)));
}
EMSCRIPTEN_KEEPALIVE const int *vx_delete() { return Apply(game.PressDelete()); }
EMSCRIPTEN_KEEPALIVE const int *vx_fill_letter() { return Apply(game.FillLetter()); }
EMSCRIPTEN_KEEPALIVE const int *vx_fill_word() { return Apply(game.FillWord()); }
// 0 left, 1 right, 2 up, 3 down.
EMSCRIPTEN_KEEPALIVE const int *vx_move(int direction) {
  return Apply(game.MoveCursor(static_cast<TDirection>(direction)));
}
EMSCRIPTEN_KEEPALIVE const int *vx_next_word(int backwards) {
  return Apply(backwards ? game.SelectPreviousWord() : game.SelectNextWord());
}
EMSCRIPTEN_KEEPALIVE const int *vx_undo() { return Apply(game.Undo()); }
EMSCRIPTEN_KEEPALIVE int vx_can_undo() { return game.CanUndo(); }
EMSCRIPTEN_KEEPALIVE int vx_can_redo() { return game.CanRedo(); }
EMSCRIPTEN_KEEPALIVE const int *vx_redo() { return Apply(game.Redo()); }
EMSCRIPTEN_KEEPALIVE const int *vx_clear_selection() { return Apply(game.ClearSelection()); }

EMSCRIPTEN_KEEPALIVE const int *vx_check_letter() { return Apply(game.CheckLetter()); }
EMSCRIPTEN_KEEPALIVE const int *vx_check_word() { return Apply(game.CheckWord()); }
EMSCRIPTEN_KEEPALIVE const int *vx_set_autocheck(int on) {
  return Apply(game.SetAutocheck(on != 0));
}
EMSCRIPTEN_KEEPALIVE int vx_autocheck() { return game.Autocheck(); }
EMSCRIPTEN_KEEPALIVE void vx_set_pencil(int on) { game.SetPencil(on != 0); }
EMSCRIPTEN_KEEPALIVE int vx_pencil() { return game.Pencil(); }
EMSCRIPTEN_KEEPALIVE int vx_checked_count() { return game.CheckedCount(); }
EMSCRIPTEN_KEEPALIVE const char *vx_square_marks() { return Text(game.SquareMarks()); }
EMSCRIPTEN_KEEPALIVE void vx_set_square_marks(int size) { game.SetSquareMarks(InputText(size)); }

// 0: not complete, 1: wrong letters, 2: solved.
EMSCRIPTEN_KEEPALIVE int vx_check() { return static_cast<int>(game.Check().Result); }

// Where the letters are wrong now: they may have changed while the message
// was open.
EMSCRIPTEN_KEEPALIVE void vx_mark_errors() {
  TPainter painter = DiagramPainter();
  for (const TSquare &square : game.WrongSquares()) painter.Cross(square);
}

// Show Solution pressed: what it shows is given away.
EMSCRIPTEN_KEEPALIVE void vx_mark_reveal() { game.MarkRevealed(game.Reveal()); }
EMSCRIPTEN_KEEPALIVE int vx_revealed_count() { return game.RevealedCount(); }
EMSCRIPTEN_KEEPALIVE const char *vx_revealed_marks() { return Text(game.RevealedMarks()); }
EMSCRIPTEN_KEEPALIVE void vx_set_revealed_marks(int size) {
  game.SetRevealedMarks(InputText(size));
}

EMSCRIPTEN_KEEPALIVE void vx_paint_reveal() {
  const TReveal reveal = game.Reveal();
  DiagramPainter().RevealedLetters(reveal.Diagram);
  AuthorPainter().RevealedLetters(reveal.AuthorStrip);
}

EMSCRIPTEN_KEEPALIVE void vx_celebration_seed(unsigned seed) { celebrationRandom.seed(seed); }
EMSCRIPTEN_KEEPALIVE void vx_celebration_batch() {
  TPainter painter = DiagramPainter();
  FlashLetters(painter, game.Record(), celebrationRandom);
}

EMSCRIPTEN_KEEPALIVE const char *vx_diagram_square_name(int col, int row) {
  return Text(NotatedName({col, row}));
}
// Every diagram square's name, row by row, one a line: one call at the start.
EMSCRIPTEN_KEEPALIVE const char *vx_diagram_square_names() {
  std::string names;
  for (int row = 1; row <= game.Record().Rows; ++row)
    for (int col = 1; col <= game.Record().Cols; ++col) names += NotatedName({col, row}) + "\n";
  return Text(names);
}
// Every diagram square's number and clue letter, row by row, one a line:
// "12 C", or an empty line for a square without a number.
EMSCRIPTEN_KEEPALIVE const char *vx_diagram_notation() {
  std::string lines;
  for (const TSquareNotation &square : notation)
    lines += (square.Number ? std::to_string(square.Number) + " " + square.ClueLetter : "") + "\n";
  return Text(lines);
}
EMSCRIPTEN_KEEPALIVE const char *vx_clue_letter(int word) { return Text(ClueLetterOf(word)); }
EMSCRIPTEN_KEEPALIVE const char *vx_clue_text(int word) {
  return Text(game.Record().ClueText(word));
}
// A word's squares, letter by letter, as "number letter" lines; a space for
// an empty square.
EMSCRIPTEN_KEEPALIVE const char *vx_word_blanks(int word) {
  std::string lines;
  const TPuzzleRecord &record = game.Record();
  const std::vector<int> numbers = WordSquareNumbers(record, notation, word);
  for (size_t position = 1; position <= numbers.size(); ++position) {
    int col = 0, row = 0;
    GetWordCell(record, WordKey(static_cast<int>(position), word), col, row);
    const std::uint8_t letter = record.EntryAt(col, row);
    lines += std::to_string(numbers[position - 1]) + " " +
             static_cast<char>(letter == 0 ? ' ' : letter) + "\n";
  }
  return Text(lines);
}
// The word the bar and the answer strip show.
EMSCRIPTEN_KEEPALIVE int vx_current_word() { return game.ShownWord(); }
// The solution for its printed page: the diagram's rows, one a line, '#' for
// a black square; then each word's answer, one a line.
EMSCRIPTEN_KEEPALIVE const char *vx_solution() {
  const TPuzzleRecord &record = game.Record();
  std::string lines;
  for (int row = 1; row <= record.Rows; ++row) {
    for (int col = 1; col <= record.Cols; ++col)
      lines += record.IsBlack(col, row) ? '#' : static_cast<char>(record.SolutionAt(col, row));
    lines += '\n';
  }
  for (int word = 1; word <= game.WordCount(); ++word) {
    for (int position = 1; position <= game.WordLength(word); ++position) {
      int col = 0, row = 0;
      GetWordCell(record, WordKey(position, word), col, row);
      lines += static_cast<char>(record.SolutionAt(col, row));
    }
    lines += '\n';
  }
  return Text(lines);
}
EMSCRIPTEN_KEEPALIVE const char *vx_author_square_name(int word) {
  return Text(AuthorStripSquareName(game, word));
}
// The answer strip's squares lead with their diagram square's number.
EMSCRIPTEN_KEEPALIVE const char *vx_answer_square_name(int position) {
  const int word = game.ShownWord();
  const std::string name = StripSquareSpeech(game.Record(), position, word, position).Name;
  const std::vector<int> numbers = WordSquareNumbers(game.Record(), notation, word);
  if (position < 1 || position > static_cast<int>(numbers.size())) return Text(name);
  int col = 0, row = 0;
  GetWordCell(game.Record(), WordKey(position, word), col, row);
  return Text("square " + std::to_string(numbers[static_cast<size_t>(position - 1)]) + ", " + name +
              SquareMarkWords(game, {col, row}));
}

// The square that takes the keys: 10000 + column * 100 + row in the diagram,
// 20000 + position in the answer strip, 0 for none.
EMSCRIPTEN_KEEPALIVE int vx_key_square() {
  if (const auto &cursor = game.GridCursor()) return 10000 + cursor->Col * 100 + cursor->Row;
  const int word = game.CurrentWord(), position = game.AnswerPos();
  if (word != 0 && position >= 1 && position <= game.WordLength(word)) return 20000 + position;
  return 0;
}

EMSCRIPTEN_KEEPALIVE const char *vx_progress_text() { return Text(FormatProgress(game.Record())); }

// Stored letters are readable when they are exactly what this page writes
// for them; anything else is kept aside, not applied.
EMSCRIPTEN_KEEPALIVE int vx_progress_readable(int size) {
  const std::string_view stored = InputText(size);
  TPuzzleRecord record = game.Record();
  ApplyProgress(stored, record);
  return FormatProgress(record) == stored;
}

// Letters from storage or a progress file; the history and the selection
// start afresh with them.
EMSCRIPTEN_KEEPALIVE void vx_apply_progress(int size) {
  ApplyProgress(InputText(size), game.Record());
  game.Start();
}

}  // extern "C"
