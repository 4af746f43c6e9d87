// What a screen reader says of each square, the same for any front end.
#pragma once

#include <string>

#include "core/game.h"
#include "view/notation.h"

struct TSquareSpeech {
  std::string Name;         // "row 3, column 7, letter K", "... empty", "... black square"
  std::string Value;        // the letter, or nothing
  std::string Description;  // "word 4, letter 2" for a square of a word
};

TSquareSpeech DiagramSquareSpeech(const TPuzzleRecord &record, TSquare square);
// A strip square (column 1, 2, ...) showing letter `position` of `word`.
TSquareSpeech StripSquareSpeech(const TPuzzleRecord &record, int column, int word, int position);

// A diagram square's name with its acrostic notation first: "square 12, clue C,
// row 3, column 7, letter K"; squares without a number keep the plain name.
std::string NotatedSquareName(const TPuzzleRecord &record, const TSquareNotation &notation,
                              TSquare square);

// What the game's marks add to a square's name: ", pencil", ", wrong",
// ", revealed" (a hint gave its letter away), each when it holds.
std::string SquareMarkWords(const TGame &game, TSquare square);

// An author-title strip square's name, led by its clue's letter:
// "clue A, column 1, letter T".
std::string AuthorStripSquareName(const TGame &game, int word);
