// Checks at any time, autocheck, the pencil, their marks kept beside the
// letters, and the notice of a diagram just solved or filled wrongly.
#include "tests/native/game_fixture.h"
#include "view/square_names.h"

namespace fixture {
namespace {

TGame PageGame(const std::string &entries = "") {
  TGame game = SmallGame(entries);
  game.SetEntryFlow(TEntryFlow::Page);
  return game;
}

TEST(Checks, CheckLetterAndCheckWordMarkWrongLettersUntilTheyChange) {
  TGame game = PageGame("XU.../.#.../.###.");
  game.PressDiagram({1, 1});
  EXPECT_EQ((Squares{{1, 1}}), game.CheckLetter().Squares);
  EXPECT_TRUE(game.MarkedWrong({1, 1}));
  EXPECT_EQ(", wrong", SquareMarkWords(game, {1, 1}));
  game.PressDiagram({2, 1});
  game.CheckLetter();
  EXPECT_FALSE(game.MarkedWrong({2, 1})) << "a right letter";
  EXPECT_EQ(2, game.CheckedCount());
  // Check Word judges the letters there are: N's square is empty.
  game.PressDiagram({1, 1});
  game.TypeChar('Q');
  EXPECT_FALSE(game.MarkedWrong({1, 1})) << "the mark goes with the letter";
  game.PressDiagram({3, 1});
  EXPECT_EQ((Squares{{1, 1}}), game.CheckWord().Squares);
  EXPECT_TRUE(game.MarkedWrong({1, 1}));
  EXPECT_FALSE(game.MarkedWrong({3, 1}));
  EXPECT_EQ(2, game.CheckedCount());
  // Checking again changes nothing, and a given-away square is not counted.
  EXPECT_TRUE(game.CheckWord().Squares.empty());
  game.PressDiagram({1, 1});
  game.FillLetter();
  EXPECT_FALSE(game.MarkedWrong({1, 1}));
  EXPECT_EQ(1, game.CheckedCount());
  EXPECT_EQ(", revealed", SquareMarkWords(game, {1, 1}));
  // In an answer, the answer-strip cursor's square.
  game.ChooseClueLine(1);
  game.ReleaseAnswerStrip(1);
  game.TypeChar('Z');
  game.ReleaseAnswerStrip(1);
  game.CheckLetter();
  EXPECT_TRUE(game.MarkedWrong({5, 1}));
  // Undo puts the letter back and takes the mark with it.
  game.Undo();
  EXPECT_FALSE(game.MarkedWrong({5, 1}));
}

TEST(Checks, AutocheckJudgesEachLetterTypedAndThoseThereWhenSwitchedOn) {
  TGame game = PageGame("X..../.#.../.###.");
  EXPECT_EQ((Squares{{1, 1}}), game.SetAutocheck(true).Squares);
  EXPECT_TRUE(game.MarkedWrong({1, 1}));
  game.PressDiagram({2, 1});
  game.TypeChar('Q');
  game.TypeChar('N');
  EXPECT_TRUE(game.MarkedWrong({2, 1}));
  EXPECT_FALSE(game.MarkedWrong({3, 1}));
  EXPECT_EQ(3, game.CheckedCount());
  game.SetAutocheck(false);
  game.PressDiagram({5, 1});
  game.TypeChar('Q');
  EXPECT_FALSE(game.MarkedWrong({5, 1}));
  EXPECT_EQ(3, game.CheckedCount());
}

TEST(Pencil, LettersInPencilAreMarkedUntilPenOrAHintReplacesThem) {
  TGame game = PageGame();
  game.SetPencil(true);
  game.PressDiagram({1, 1});
  game.TypeChar('S');
  game.TypeChar('X');
  EXPECT_TRUE(game.InPencil({1, 1}));
  EXPECT_EQ(", pencil", SquareMarkWords(game, {2, 1}));
  game.SetPencil(false);
  // The same letter in pen is a change of its own, undone as any other.
  game.PressDiagram({1, 1});
  EXPECT_TRUE(game.TypeChar('S').Letters);
  EXPECT_FALSE(game.InPencil({1, 1}));
  game.Undo();
  EXPECT_TRUE(game.InPencil({1, 1}));
  game.PressDiagram({2, 1});
  game.FillLetter();
  EXPECT_FALSE(game.InPencil({2, 1}));
  EXPECT_EQ("SU.../.#.../.###.", Entries(game));
  // Erased, a square holds no pencil either.
  game.SetPencil(true);
  game.PressDiagram({1, 1});
  game.PressDelete();
  EXPECT_FALSE(game.InPencil({1, 1}));
}

TEST(SquareMarks, AreKeptAsTextAndGivenBack) {
  TGame game = PageGame("XU.../.#.../.###.");
  game.SetPencil(true);
  game.PressDiagram({3, 1});
  game.TypeChar('N');
  game.PressDiagram({1, 1});
  game.CheckLetter();
  const std::string marks = game.SquareMarks();
  EXPECT_EQ("304000000000000", marks);
  TGame again = PageGame(Entries(game));
  again.SetSquareMarks(marks);
  EXPECT_TRUE(again.MarkedWrong({1, 1}));
  EXPECT_TRUE(again.InPencil({3, 1}));
  EXPECT_EQ(1, again.CheckedCount());
  for (const std::string &unread : {marks.substr(1), std::string(14, '0') + "9"}) {
    TGame other = PageGame(Entries(game));
    other.SetSquareMarks(unread);
    EXPECT_EQ(std::string(15, '0'), other.SquareMarks()) << unread;
  }
  // A mark on a square with no letter could not have been made; checked stays.
  TGame empty = PageGame();
  empty.SetSquareMarks(marks);
  EXPECT_EQ("100000000000000", empty.SquareMarks());
  // Letters loaded afresh are in pen and not judged.
  again.Start();
  EXPECT_FALSE(again.MarkedWrong({1, 1}));
  EXPECT_FALSE(again.InPencil({3, 1}));
  EXPECT_EQ(1, again.CheckedCount());
}

TEST(SolveNotice, ComesOnceWhenTheLastSquareIsFilled) {
  struct Case {
    const char *name;
    const char *before;
    TSquare at;
    char key;
    TSolveNotice notice;
  };
  for (const Case &c : {
           Case{"the last letter right", "SUN.D/O#SYA/W###.", {5, 3}, 'L', TSolveNotice::Solved},
           Case{"the last letter wrong",
                "SUN.D/O#SYA/W###.",
                {5, 3},
                'Q',
                TSolveNotice::FullButWrong},
           Case{"a letter short", "SUN.D/O#SYA/....", {5, 3}, 'L', TSolveNotice::None},
           Case{"a wrong letter put right", "SUN.D/O#SYA/Q###L", {1, 3}, 'W', TSolveNotice::Solved},
           Case{"a full wrong diagram stays wrong",
                "SUN.D/O#SYA/Q###L",
                {1, 3},
                'X',
                TSolveNotice::None},
       }) {
    SCOPED_TRACE(c.name);
    TGame game = PageGame(c.before);
    EXPECT_EQ(TSolveNotice::None, game.TakeSolveNotice()) << "letters at the start";
    game.PressDiagram(c.at);
    game.TypeChar(c.key);
    EXPECT_EQ(c.notice, game.TakeSolveNotice());
    EXPECT_EQ(TSolveNotice::None, game.TakeSolveNotice()) << "told once";
  }
  // Emptied and filled again wrongly, the diagram is told of again; undone
  // back to the right letter, it is solved.
  TGame game = PageGame("SUN.D/O#SYA/W###.");
  game.PressDiagram({5, 3});
  game.TypeChar('Q');
  game.TakeSolveNotice();
  game.PressDelete();
  game.TypeChar('Q');
  EXPECT_EQ(TSolveNotice::FullButWrong, game.TakeSolveNotice());
  game.TypeChar('L');
  EXPECT_EQ(TSolveNotice::Solved, game.TakeSolveNotice());
}

TEST(SquareNames, AuthorStripSquaresLeadWithTheirCluesLetter) {
  TGame game = PageGame("S..../O#.../.###.");
  game.SetPencil(true);
  game.PressDiagram({1, 2});
  game.TypeChar('O');
  EXPECT_EQ("clue A, column 1, letter S", AuthorStripSquareName(game, 1));
  EXPECT_EQ("clue B, column 2, empty", AuthorStripSquareName(game, 2));
  EXPECT_EQ("clue C, column 3, letter O, pencil", AuthorStripSquareName(game, 3));
}

}  // namespace
}  // namespace fixture
