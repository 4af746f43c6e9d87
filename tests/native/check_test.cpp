// Check Answers' three outcomes, the letters Show Solution reveals, and the
// punctuation the diagram enters itself.
#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

using Outcome = TCheckResult::Outcome;

// In these cases Check names wrong squares only once the diagram is full: XUN with an empty last
// square is Incomplete with an empty list, though the X is wrong. The hyphen is a square to fill
// like the letters, so without it the result is Incomplete, and a letter in its place is Wrong.
TEST(GameCheck, ReportsIncompleteWrongOrSolved) {
  struct Case {
    const char *name;
    const char *entries;
    Outcome outcome;
    // In row order: the Y square (4,2) comes before the W square (1,3), which a column order would
    // put first.
    Squares wrong;
  };
  for (const Case &c : {
           Case{"an empty square", "SUN-D/O#SYA/W###.", Outcome::Incomplete, {}},
           Case{"an empty square beside wrong ones", "XUN-D/O#SYA/W###.", Outcome::Incomplete, {}},
           Case{"the hyphen not yet entered", "SUN.D/O#SYA/W###L", Outcome::Incomplete, {}},
           Case{"two wrong letters, row by row",
                "SUN-D/O#SXA/Z###L",
                Outcome::Wrong,
                {{4, 2}, {1, 3}}},
           Case{"a letter on the hyphen", "SUNXD/O#SYA/W###L", Outcome::Wrong, {{4, 1}}},
           Case{"every letter right", "SUN-D/O#SYA/W###L", Outcome::Solved, {}},
       }) {
    SCOPED_TRACE(c.name);
    const TCheckResult result = SmallGame(c.entries).Check();
    EXPECT_EQ(c.outcome, result.Result);
    EXPECT_EQ(c.wrong, result.WrongSquares);
  }
}

// Called directly, WrongSquares lists the empty Y and L squares, where Check would answer
// Incomplete and list none.
TEST(GameCheck, WrongSquaresCountEmptyOnesToo) {
  EXPECT_EQ((Squares{{4, 2}, {5, 3}}), SmallGame("SUN-D/O#S.A/W###.").WrongSquares());
}

// The second start has an X on the hyphen's square, and the mark replaces it.
TEST(GameCheck, EnteringPunctuationFillsEveryMarkWhateverWasThere) {
  for (const char *entries : {"...../.#.../.###.", "...X./.#.../.###."}) {
    TGame game = SmallGame(entries);
    game.EnterPunctuation();
    EXPECT_EQ("...-./.#.../.###.", Entries(game)) << entries;
  }
}

TEST(GameReveal, ShowsTheSolutionWhereThePlayerHasNoLetter) {
  TGame game = SmallGame("S.N ./.#SYA/W###L");
  const TReveal reveal = game.Reveal();
  // Each item is column, row, letter, so 21U is the U at (2,1). The space on the hyphen's square
  // counts as no entry, which is why 41- is listed.
  std::string diagram;
  for (const TRevealedLetter &letter : reveal.Diagram)
    diagram += std::to_string(letter.Square.Col) + std::to_string(letter.Square.Row) +
               static_cast<char>(letter.Letter) + " ";
  EXPECT_EQ("21U 41- 51D 12O ", diagram);
  std::string strip;
  for (const TRevealedLetter &letter : reveal.AuthorStrip)
    strip += std::to_string(letter.Square.Col) + static_cast<char>(letter.Letter) + " ";
  // Word 1's first letter is entered; words 2 and 3 start on empty squares.
  EXPECT_EQ("2D 3O ", strip);
}

TEST(GameReveal, HintsCountEachSquareGivenAwayOnce) {
  TGame game = SmallGame("S.N ./.#SYA/W###L");
  game.PressDiagram({2, 1});
  game.FillLetter();  // U
  EXPECT_EQ(1, game.RevealedCount());
  game.MarkRevealed(game.Reveal());  // D and O; the hyphen is given
  EXPECT_EQ(3, game.RevealedCount());
  game.MarkRevealed(game.Reveal());
  EXPECT_EQ(3, game.RevealedCount());
  game.ReleaseAuthorStrip(1);
  game.FillWord();  // word 1 is whole: nothing changes
  EXPECT_EQ(3, game.RevealedCount());
  // One mark per square in row order, black squares included: indexes 1, 4 and 5 are U (2,1), D
  // (5,1) and O (1,2).
  EXPECT_EQ("010011000000000", game.RevealedMarks());

  TGame restored = SmallGame();
  restored.SetRevealedMarks("0100");  // another puzzle's marks
  EXPECT_EQ(0, restored.RevealedCount());
  restored.SetRevealedMarks(game.RevealedMarks());
  EXPECT_EQ(3, restored.RevealedCount());
}

TEST(GameReveal, AWordWithoutAFirstLetterShowsNothingInTheStrip) {
  TGame game = SmallGame();
  // Takes the square away from word 2's first letter. The strip then keeps columns 1 and 3 and
  // does not close the gap.
  game.Record().WordCell[WordKey(1, 2) - 1] = 0;
  const TReveal reveal = game.Reveal();
  ASSERT_EQ(2u, reveal.AuthorStrip.size());
  EXPECT_EQ(1, reveal.AuthorStrip[0].Square.Col);
  EXPECT_EQ(3, reveal.AuthorStrip[1].Square.Col);
}

}  // namespace
}  // namespace fixture
