// What a screen reader is told of each square of the small puzzle.
#include "view/square_names.h"
#include "tests/native/game_fixture.h"

namespace fixture {
namespace {

// A TSquare has its column first, while the spoken name has the row first: {3, 1} is row 1, column
// 3. Value is the bare letter, empty where none is written, and a square of no word gets no
// description.
TEST(SquareNames, DiagramSquaresTellTheirPlaceContentsAndWord) {
  struct Case {
    TSquare square;
    const char *name, *value, *description;
  };
  // Rows are parted by '/', '#' is a black square and '.' a square without a letter, here also the
  // hyphen in column 4.
  TGame game = SmallGame("SX..D/O#.YA/W###L");
  for (const Case &c : {
           Case{{1, 1}, "row 1, column 1, letter S", "S", "word 1, letter 1"},
           Case{{3, 1}, "row 1, column 3, empty", "", "word 1, letter 3"},
           Case{{4, 1}, "row 1, column 4, hyphen", "", ""},
           Case{{2, 2}, "row 2, column 2, black square", "", ""},
           Case{{4, 2}, "row 2, column 4, letter Y", "Y", "word 2, letter 3"},
           Case{{5, 3}, "row 3, column 5, letter L", "L", "word 3, letter 3"},
       }) {
    const TSquareSpeech speech = DiagramSquareSpeech(game.Record(), c.square);
    EXPECT_EQ(c.name, speech.Name);
    EXPECT_EQ(c.value, speech.Value) << c.name;
    EXPECT_EQ(c.description, speech.Description) << c.name;
  }
}

TEST(SquareNames, StripSquaresTellTheirColumnAndTheWordsLetter) {
  TGame game = SmallGame("S...D/O#SYA/W###L");
  struct Case {
    int column, word, position;
    const char *name, *value, *description;
  };
  // The column is only spoken; word and position find the letter. Position 4 of word 2 is the
  // diagram's (3, 2), which holds S. That word has four letters, so position 5 is empty and
  // undescribed.
  for (const Case &c : {
           Case{2, 2, 1, "column 2, letter D", "D", "word 2, letter 1"},
           Case{3, 1, 3, "column 3, empty", "", "word 1, letter 3"},
           Case{4, 2, 4, "column 4, letter S", "S", "word 2, letter 4"},
           Case{5, 2, 5, "column 5, empty", "", ""},
       }) {
    const TSquareSpeech speech = StripSquareSpeech(game.Record(), c.column, c.word, c.position);
    EXPECT_EQ(c.name, speech.Name);
    EXPECT_EQ(c.value, speech.Value) << c.name;
    EXPECT_EQ(c.description, speech.Description) << c.name;
  }
}

TEST(SquareNames, NotatedNamesLeadWithNumberAndClueLetter) {
  TGame game = SmallGame("SX..D/O#.YA/W###L");
  const std::vector<TSquareNotation> notation = DiagramNotation(game.Record());
  struct Case {
    TSquare square;
    const char *name;
  };
  for (const Case &c : {
           Case{{1, 1}, "square 1, clue A, row 1, column 1, letter S"},
           Case{{3, 1}, "square 3, clue A, row 1, column 3, empty"},
           Case{{4, 1}, "row 1, column 4, hyphen"},
           Case{{2, 2}, "row 2, column 2, black square"},
           Case{{4, 2}, "square 7, clue B, row 2, column 4, letter Y"},
       }) {
    // The notation runs row by row, so (4, 2) is entry 1 * 5 + 4 - 1 = 8. Its spoken number is 7,
    // because the hyphen and the black square before it take none.
    const size_t index = static_cast<size_t>((c.square.Row - 1) * 5 + c.square.Col - 1);
    EXPECT_EQ(c.name, NotatedSquareName(game.Record(), notation[index], c.square));
  }
}

}  // namespace
}  // namespace fixture
