// Typing as acrostic pages do: on through the quotation's letter squares,
// and from an answer on to the next clue still to fill; the cursor's word
// shown and marked.
#include <random>

#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

constexpr char Backspace = 8, Enter = 13;

TGame PageGame(const std::string &entries = "") {
  TGame game = SmallGame(entries);
  game.SetEntryFlow(TEntryFlow::Page);
  return game;
}

void Type(TGame &game, const std::string &keys) {
  for (char key : keys) game.TypeChar(key);
}

TEST(PageFlow, TheWholeQuotationGoesInFromTheFirstSquare) {
  TGame game = PageGame();
  game.PressDiagram({1, 1});
  // Over the hyphen, the row ends and the black squares, to the last square.
  Type(game, "sundosyawl");
  EXPECT_EQ("SUN.D/O#SYA/W###L", Entries(game));
  EXPECT_EQ((TSquare{5, 3}), Cursor(game));
  // The last square keeps the cursor: a further letter replaces its own.
  Type(game, "Q");
  EXPECT_EQ("SUN.D/O#SYA/W###Q", Entries(game));
  EXPECT_EQ((TSquare{5, 3}), Cursor(game));
}

TEST(PageFlow, KeysInTheDiagram) {
  struct Case {
    const char *name;
    const char *before;
    TSquare at;
    char key;
    const char *after;
    TSquare cursor;
  };
  for (const Case &c : {
           Case{"a letter before the hyphen", ".....", {3, 1}, 'n', "..N../.#.../.###.", {5, 1}},
           Case{"a row's last letter", ".....", {5, 1}, 'D', "....D/.#.../.###.", {1, 2}},
           Case{"over a black square", ".....", {1, 2}, 'O', "...../O#.../.###.", {3, 2}},
           Case{"over a row of black squares", ".....", {1, 3}, 'W', "...../.#.../W###.", {5, 3}},
           Case{"Enter keeps the letter", "SU...", {2, 1}, Enter, "SU.../.#.../.###.", {3, 1}},
           Case{"space erases", "SU...", {2, 1}, ' ', "S..../.#.../.###.", {3, 1}},
           Case{"Backspace back over a black square, changing no letter",
                "..N.D/O#S../.###.",
                {3, 2},
                Backspace,
                "..N.D/O#S../.###.",
                {1, 2}},
           Case{"Backspace back over a row's end",
                ".....",
                {1, 2},
                Backspace,
                "...../.#.../.###.",
                {5, 1}},
           Case{"Backspace back over the hyphen",
                ".....",
                {5, 1},
                Backspace,
                "...../.#.../.###.",
                {3, 1}},
           Case{"Backspace at the first square",
                ".....",
                {1, 1},
                Backspace,
                "...../.#.../.###.",
                {1, 1}},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = PageGame(c.before);
    game.PressDiagram(c.at);
    game.TypeChar(c.key);
    EXPECT_EQ(c.after, Entries(game));
    EXPECT_EQ(c.cursor, Cursor(game));
  }
}

TEST(PageFlow, AnAnswerRunsOnToTheNextClueWithAnEmptySquare) {
  // SUN has its U to fill; DAYS is full; OWL lacks its W.
  TGame game = PageGame("S.N.D/O#SYA/.###L");
  game.ChooseClueLine(0);
  EXPECT_EQ(1, game.CurrentWord());
  EXPECT_EQ(2, game.AnswerPos()) << "a chosen clue's first empty square";
  Type(game, "U");
  EXPECT_EQ(3, game.AnswerPos());
  Type(game, "N");
  // DAYS is full: on to OWL, on its W.
  EXPECT_EQ(3, game.CurrentWord());
  EXPECT_EQ(2, game.AnswerPos());
  EXPECT_EQ(2, game.SelectedClueLine());
  Type(game, "WL");
  EXPECT_EQ("SUN.D/O#SYA/W###L", Entries(game));
  // Nothing left to fill: the cursor stays on the last letter.
  EXPECT_EQ(3, game.CurrentWord());
  EXPECT_EQ(3, game.AnswerPos());
  // Backspace steps back, not past the first letter, changing none.
  Type(game, std::string(4, Backspace));
  EXPECT_EQ("SUN.D/O#SYA/W###L", Entries(game));
  EXPECT_EQ(1, game.AnswerPos());
}

TEST(PageFlow, AChosenWordTakesTheKeysOnItsFirstEmptySquare) {
  TGame game = PageGame("SUN.D/O#SYA/W###L");
  game.ChooseClueLine(1);
  EXPECT_EQ(1, game.AnswerPos()) << "a full word from its first letter";
  game = PageGame("....D/.#S.A/.###.");
  game.ReleaseAuthorStrip(2);
  EXPECT_EQ(3, game.AnswerPos());
  // The strip shows the diagram cursor's word: a release on it takes the keys there.
  game.PressDiagram({4, 2});
  game.ReleaseAnswerStrip(2);
  EXPECT_FALSE(game.GridCursor());
  EXPECT_EQ(2, game.CurrentWord());
  EXPECT_EQ(2, game.AnswerPos());
  // Tab keeps its meaning: the next word, on its first letter.
  game.SelectNextWord();
  EXPECT_EQ(3, game.CurrentWord());
  EXPECT_EQ(1, game.AnswerPos());
  // The Windows player's click gives no answer-strip cursor.
  TGame window = SmallGame();
  window.ChooseClueLine(0);
  EXPECT_EQ(NoAnswerPos, window.AnswerPos());
}

TEST(PageFlow, TheCursorsWordIsShownAndMarkedLighterThanTheCursor) {
  TGame game = PageGame();
  game.PressDiagram({5, 1});  // DAYS's D
  EXPECT_EQ(2, game.ShownWord());
  EXPECT_EQ(1, game.ShownPosition());
  EXPECT_EQ(1, game.ShownClueLine());
  EXPECT_EQ(0, game.CurrentWord()) << "the diagram cursor still has no selected word";
  EXPECT_EQ(THighlight::Cursor, game.HighlightOf({5, 1}));
  for (TSquare square : Squares{{5, 2}, {4, 2}, {3, 2}})
    EXPECT_EQ(THighlight::Word, game.HighlightOf(square));
  EXPECT_EQ(THighlight::None, game.HighlightOf({1, 2}));
  // On to O, of OWL: the squares whose marks change are drawn again, and the
  // typed one.
  const TRedraw redraw = game.TypeChar('D');
  EXPECT_EQ((Squares{{5, 1}, {5, 2}, {4, 2}, {3, 2}, {1, 2}, {1, 3}, {5, 3}, {5, 1}}),
            redraw.Squares);
  EXPECT_EQ(3, game.ShownWord());
  EXPECT_EQ(2, game.ShownClueLine());
  // A word chosen marks its squares, the answer-strip cursor's the strongest.
  game.ChooseClueLine(1);
  game.ReleaseAnswerStrip(3);
  EXPECT_EQ(THighlight::Cursor, game.HighlightOf({4, 2}));
  EXPECT_EQ(THighlight::Word, game.HighlightOf({5, 1}));
  // The hyphen has no word: only the cursor shows.
  game.PressDiagram({4, 1});
  EXPECT_EQ(0, game.ShownWord());
  EXPECT_EQ(-1, game.ShownClueLine());
  EXPECT_EQ(1u, game.Highlights().size());
  // The Windows player shows its run and no word.
  TGame window = SmallGame();
  window.PressDiagram({5, 1});
  EXPECT_EQ(0, window.ShownWord());
  EXPECT_EQ(-1, window.ShownClueLine());
  EXPECT_EQ(THighlight::Cursor, window.HighlightOf({1, 2}));
}

TEST(PageFlow, FillWordFillsTheShownWordWholeAndLeavesTheCursor) {
  TGame game = PageGame("X..../.#.../.###.");
  game.PressDiagram({3, 2});  // DAYS's S
  game.FillWord();
  EXPECT_EQ("X...D/.#SYA/.###.", Entries(game));
  EXPECT_EQ((TSquare{3, 2}), Cursor(game));
  EXPECT_EQ(4, game.RevealedCount());
  game.FillLetter();
  EXPECT_EQ((TSquare{4, 2}), Cursor(game)) << "Fill Letter moves on as typing does";
  game.PressDiagram({1, 1});
  game.FillWord();
  EXPECT_EQ("SUN.D/.#SYA/.###.", Entries(game)) << "a wrong letter is put right";
}

// Any mix of presses, keys, hints, checks and undos, in either flow, keeps
// every cursor on a square it may be on, and undoing all of it gives the
// letters back as they were.
TEST(PageFlow, AnyPlayKeepsTheCursorsOnTheirSquaresAndUndoesWhole) {
  const std::string keys = "SUNDAYOWLQ+ \b\r";
  for (TEntryFlow flow : {TEntryFlow::Window, TEntryFlow::Page}) {
    std::mt19937 random(7);
    const auto below = [&random](int n) {
      return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    TGame game = SmallGame("S..-./.#.Y./.###.");
    game.SetEntryFlow(flow);
    const std::string before = Entries(game);
    for (int step = 0; step < 20000; ++step) {
      switch (below(12)) {
        case 0:
          game.PressDiagram({below(7), below(5)});
          break;
        case 1:
          game.ReleaseAnswerStrip(below(6));
          break;
        case 2:
          game.ChooseClueLine(below(4) - 1);
          break;
        case 3:
          game.ReleaseAuthorStrip(below(5));
          break;
        case 4:
          game.MoveCursor(static_cast<TDirection>(below(4)));
          break;
        case 5:
          game.SelectNextWord();
          break;
        case 6:
          game.FillWord();
          break;
        case 7:
          game.SetPencil(below(2) == 0);
          break;
        case 8:
          below(2) == 0 ? game.CheckWord() : game.SetAutocheck(below(2) == 0);
          break;
        default:
          game.TypeChar(keys[static_cast<size_t>(below(static_cast<int>(keys.size())))]);
      }
      if (game.GridCursor()) {
        const TSquare at = *game.GridCursor();
        ASSERT_FALSE(game.Record().IsBlack(at.Col, at.Row)) << step;
        ASSERT_EQ(0, game.CurrentWord()) << step;
      }
      ASSERT_TRUE(game.AnswerPos() >= 0 && game.AnswerPos() <= NoAnswerPos) << step;
      ASSERT_TRUE(game.ShownWord() >= 0 && game.ShownWord() <= game.WordCount()) << step;
      for (const TGame::THighlighted &square : game.Highlights())
        ASSERT_FALSE(game.Record().IsBlack(square.Square.Col, square.Square.Row)) << step;
    }
    const std::string marks = game.SquareMarks();
    game.SetSquareMarks(marks);
    EXPECT_EQ(marks, game.SquareMarks());
    while (game.CanUndo()) game.Undo();
    // A letter typed on the hyphen is no step: the diagram puts the hyphen back.
    game.EnterPunctuation();
    EXPECT_EQ(before, Entries(game));
  }
}

}  // namespace
}  // namespace fixture
