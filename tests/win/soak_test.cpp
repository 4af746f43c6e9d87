// Ten thousand random clicks, keys and tool bar commands through the real
// window. After every step the player's letters and the selection obey their
// rules; at the end the toolkit holds exactly the objects it held after
// start-up.
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "maker/model/compiler.h"
#include "puzzle/progress.h"
#include "tests/win/commands_fixture.h"
#include "toolkit/canvas.h"
#include "toolkit/gdi_count.h"

namespace fixture {
namespace {

constexpr unsigned Seed = 20240611;
constexpr int Steps = 10000;

// Black squares, a row that starts with an apostrophe, hyphens inside
// words and words running on over row ends. The answers are nonsense: only
// their letters matter here.
constexpr const char *FranklinText = R"(Columns: 13
Author: Franklin, Almanac
Quotation:
  It's a well-known rule: don't put off till tomorrow what you can do today,
  and a good night's sleep is a cure-all.
Words:
  FUIASD = Soak word 1
  ROCYTT = Soak word 2
  AIEUNO = Soak word 3
  NOSAPO = Soak word 4
  KAYTDS = Soak word 5
  LPWDNT = Soak word 6
  IUWODT = Soak word 7
  NHLGAR = Soak word 8
  AELETW = Soak word 9
  LGUOEO = Soak word 10
  MNWOE = Soak word 11
  ATLRT = Soak word 12
  NHLFI = Soak word 13
  ADLOS = Soak word 14
  CROOL = Soak word 15
)";

using Square = std::pair<int, int>;

bool IsLetter(std::uint8_t entry) { return entry >= 'A' && entry <= 'Z'; }

struct Snapshot {
  std::optional<Square> Cursor;
  int Word = 0;
  int AnswerPos = 32;
  TPuzzleRecord Record{};
};

// What a step may do to the letters, worked out from the state before it:
// these squares take these values, every other square keeps its letter.
// Any punctuation square may get its mark back, since every paint of the
// diagram puts it there again.
using Changes = std::map<Square, std::uint8_t>;

class SoakTest : public CommandsTest {
 protected:
  std::mt19937 random{Seed};
  bool revealHeld = false;

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }

  Snapshot Take() const {
    Snapshot now;
    if (form->GridCursor())
      now.Cursor =
          Square{form->GridCursor()->X / CellSize() + 1, form->GridCursor()->Y / CellSize() + 1};
    now.Word = CurrentWord();
    now.AnswerPos = form->AnswerPos();
    now.Record = Puzzle();
    return now;
  }

  // The square that typing acts on: the diagram cursor's, else the answer
  // strip cursor's when that position of the selected word has a letter.
  static std::optional<Square> KeySquare(const Snapshot &before) {
    if (before.Cursor) return before.Cursor;
    if (before.AnswerPos < 1 || before.AnswerPos > MaxWordLength) return {};
    int col = 0, row = 0;
    GetWordCell(before.Record, WordKey(before.AnswerPos, before.Word), col, row);
    if (col == 0) return {};
    return Square{col, row};
  }

  // Letters, '+' and Space (or Delete) change the key square; Enter and
  // Backspace only move the cursor; everything else is ignored.
  static Changes KeyChanges(const Snapshot &before, char typed) {
    const char key = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    const std::optional<Square> square = KeySquare(before);
    if (!square) return {};
    const auto [col, row] = *square;
    if (key == '+') return {{*square, before.Record.SolutionAt(col, row)}};
    if (key == ' ') return {{*square, 0}};
    if (key >= 'A' && key <= 'Z') return {{*square, static_cast<std::uint8_t>(key)}};
    return {};
  }

  // Fill Word: the rest of the entry run from the diagram cursor, or the
  // rest of the selected word from the answer-strip cursor, made correct.
  static Changes FillWordChanges(const Snapshot &before) {
    const TPuzzleRecord &record = before.Record;
    Changes changes;
    if (before.Word == 0 && before.Cursor) {
      auto [col, row] = *before.Cursor;
      while (row <= record.Rows && !record.IsBlack(col, row)) {
        changes[{col, row}] = record.SolutionAt(col, row);
        if (++col > record.Cols) {
          col = 1;
          ++row;
        }
      }
      return changes;
    }
    if (before.Word == 0) return KeyChanges(before, '+');
    if (before.AnswerPos < 1 || before.AnswerPos > MaxWordLength) return {};
    for (int position = before.AnswerPos; position <= MaxWordLength; ++position) {
      int col = 0, row = 0;
      GetWordCell(record, WordKey(position, before.Word), col, row);
      if (col == 0) break;
      changes[{col, row}] = record.SolutionAt(col, row);
    }
    return changes;
  }

  // A pixel along one side of a box: mostly inside a square, sometimes on
  // the closing line, a little outside, or far away.
  int Coordinate(int squares) {
    const int size = squares * CellSize();
    switch (Pick(0, 9)) {
      case 0:
        return size;  // the closing line
      case 1:
        return Pick(-2 * CellSize(), -1);
      case 2:
        return Pick(size + 1, size + 2 * CellSize());
      case 3:
        return Chance(50) ? -30000 : 30000;
      default:
        return Pick(0, size - 1);
    }
  }

  // One random step through the real window; returns what it did and what
  // it may change in the letters.
  std::string Step(const Snapshot &before, Changes &changes) {
    std::ostringstream what;
    const int kind = Pick(1, 100);
    if (kind <= 25) {
      const TMouseButton buttons[] = {TMouseButton::mbLeft, TMouseButton::mbRight,
                                      TMouseButton::mbMiddle};
      const TMouseButton button = buttons[Pick(0, 2)];
      const int x = Coordinate(Puzzle().Cols), y = Coordinate(Puzzle().Rows);
      what << "press " << static_cast<int>(button) << " on the diagram at " << x << "," << y;
      Press(form->GridBox, x, y, button);
      Release(form->GridBox, x, y, button);
    } else if (kind <= 45) {
      // Strips act on the release, which may be dragged off the strip.
      TPaintBox &strip = kind <= 35 ? form->AcrosticBox : form->AnswerBox;
      const int squares = kind <= 35 ? form->WordCount() : MaxWordLength;
      const int pressX = Pick(0, squares * CellSize()), releaseX = Coordinate(squares);
      const int releaseY = Chance(80) ? CellSize() / 2 : Pick(-3 * CellSize(), 3 * CellSize());
      what << (kind <= 35 ? "author-title" : "answer") << " strip from " << pressX << " to "
           << releaseX << "," << releaseY;
      Press(strip, pressX, CellSize() / 2);
      Release(strip, releaseX, releaseY);
    } else if (kind <= 52) {
      const int y = Pick(0, form->ClueList.ClientHeight() - 1);
      what << "click on the clue list at y " << y;
      Click(form->ClueList, 20, y);
    } else if (kind <= 84) {
      static const std::string keys =
          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz    \r\r\b\b\b++++0123456789\x1b-'";
      const char key = keys[static_cast<size_t>(Pick(0, static_cast<int>(keys.size()) - 1))];
      HWND targets[] = {form->Handle(), form->ClueList.Handle(), WindowOf(form->GridBox)};
      what << "character " << static_cast<int>(static_cast<unsigned char>(key));
      changes = KeyChanges(before, key);
      TypeChars(std::string(1, key), targets[Pick(0, 2)]);
    } else if (kind <= 90) {
      const WORD keys[] = {VK_DELETE, VK_DELETE, VK_UP,   VK_DOWN,  VK_LEFT,
                           VK_RIGHT,  VK_PRIOR,  VK_NEXT, VK_HOME,  VK_END,
                           VK_ESCAPE, VK_RETURN, VK_BACK, VK_SPACE, VK_F1};
      const WORD key = keys[Pick(0, static_cast<int>(std::size(keys)) - 1)];
      const bool toList = Chance(60);
      what << "key down " << key << (toList ? " on the clue list" : " on the window");
      if (key == VK_DELETE) changes = KeyChanges(before, ' ');
      KeyDown(key, toList ? form->ClueList.Handle() : form->Handle());
    } else if (kind <= 94) {
      what << "Fill Letter";
      changes = KeyChanges(before, '+');
      ClickToolButton(form->LetterBtn);
    } else if (kind <= 97) {
      what << "Fill Word";
      changes = FillWordChanges(before);
      ClickToolButton(form->WordBtn);
    } else if (kind <= 99) {
      what << (revealHeld ? "Show Solution released" : "Show Solution held");
      if (revealHeld)
        ReleaseToolButton(form->RevealBtn);
      else
        PressToolButton(form->RevealBtn);
      revealHeld = !revealHeld;
    } else {
      // Its message boxes are closed by the watcher.
      what << "Check Answers";
      ClickToolButton(form->ScoreBtn);
    }
    return what.str();
  }

  // Empty when every rule holds, else the first one broken.
  std::string Broken(const Snapshot &before, const Changes &changes) const {
    std::ostringstream fault;
    const TPuzzleRecord &record = Puzzle();
    for (int col = 1; col <= MaxCols; ++col)
      for (int row = 1; row <= MaxRows; ++row) {
        const std::uint8_t entry = record.EntryAt(col, row);
        const bool inArea = col <= record.Cols && row <= record.Rows;
        const bool punctuation = inArea && record.IsPunctuation(col, row);
        const auto change = changes.find({col, row});
        const std::uint8_t expected =
            change != changes.end() ? change->second : before.Record.EntryAt(col, row);
        bool kindHolds = entry == 0;
        if (inArea && punctuation)
          kindHolds = entry == 0 || IsLetter(entry) || entry == record.SolutionAt(col, row);
        else if (inArea && !record.IsBlack(col, row))
          kindHolds = entry == 0 || IsLetter(entry);
        const bool stepHolds =
            entry == expected || (punctuation && entry == record.SolutionAt(col, row));
        if (kindHolds && stepHolds) continue;
        fault << "square (" << col << ", " << row << ") holds " << int{entry} << ", expected "
              << int{expected};
        return fault.str();
      }
    if (const auto &cursor = form->GridCursor()) {
      const int col = cursor->X / CellSize() + 1, row = cursor->Y / CellSize() + 1;
      if (CurrentWord() != 0) fault << "a diagram cursor and word " << CurrentWord() << " at once";
      if (col < 1 || col > record.Cols || row < 1 || row > record.Rows || record.IsBlack(col, row))
        fault << "the diagram cursor on square (" << col << ", " << row << ")";
    }
    if (CurrentWord() < 0 || CurrentWord() > form->WordCount())
      fault << "selected word " << CurrentWord();
    const int answerPos = form->AnswerPos();
    if (answerPos < 0 || answerPos > 32) fault << "answer-strip cursor " << answerPos;
    const int line = form->ClueList.ItemIndex();
    if (line != CurrentWord() - 1)
      fault << "selected clue line " << line << " with word " << CurrentWord();
    return fault.str();
  }
};

TPuzzleRecord FranklinPuzzle() {
  const maker::CompileResult compiled = maker::CompilePuzzleText(FranklinText);
  EXPECT_TRUE(compiled.record) << "the soak puzzle does not compile";
  return compiled.record.value_or(SmallPuzzle());
}

TEST_F(SoakTest, RandomSessionsKeepLettersSelectionAndObjectCountsInOrder) {
  for (const TPuzzleRecord &record : {SmallPuzzle(), FranklinPuzzle()}) {
    SCOPED_TRACE("a puzzle of " + std::to_string(record.Cols) + " x " +
                 std::to_string(record.Rows));
    StartPlayerAfresh(record);
    // The form keeps one off-screen image from its first repaint on.
    RepaintWindow();
    // Surfaces lent to drawing between paints go back after each message.
    TCanvas::ReleaseScreenSurfaces();
    const TObjectCounts started = LiveObjectCounts();

    std::string broken;
    for (int step = 1; step <= Steps / 2 && broken.empty(); ++step) {
      const Snapshot before = Take();
      Changes changes;
      const std::string what = Step(before, changes);
      broken = Broken(before, changes);
      if (!broken.empty()) ADD_FAILURE() << "step " << step << ", " << what << ": " << broken;
    }
    if (revealHeld) ReleaseToolButton(form->RevealBtn);
    revealHeld = false;
    // F1 may have left Help open; it goes as its button would send it.
    if (form->HelpBtn.Hint() == "Close Help") ClickToolButton(form->HelpBtn);
    RepaintWindow();
    // A paint of the whole diagram puts every punctuation mark back.
    for (int col = 1; col <= Puzzle().Cols; ++col)
      for (int row = 1; row <= Puzzle().Rows; ++row) {
        if (!Puzzle().IsPunctuation(col, row)) continue;
        EXPECT_EQ(Puzzle().SolutionAt(col, row), Puzzle().EntryAt(col, row)) << col << "," << row;
      }

    TCanvas::ReleaseScreenSurfaces();
    const TObjectCounts ended = LiveObjectCounts();
    std::printf(
        "[ soak     ] %dx%d seed %u: GDI %ld after start-up, %ld at the end; USER %ld, %ld\n",
        Puzzle().Cols, Puzzle().Rows, Seed, started.Gdi, ended.Gdi, started.User, ended.User);
    EXPECT_EQ(started.Gdi, ended.Gdi);
    EXPECT_EQ(started.User, ended.User);

    // The letters in memory are the letters saved.
    const std::string expected = FormatProgress(Puzzle());
    ClosePlayer();
    EXPECT_EQ(expected, ReadFile(form->ProgressPath()));
    // The next puzzle is another diagram under the same program name.
    DeleteFileA(form->ProgressPath().c_str());
  }
}

}  // namespace
}  // namespace fixture
