// Where a square's number and clue letter go in its top corners: one type
// size for both, the number at the left and the letter at the right, clear
// of each other, of the square's lines and of the letter typed below them.
// A pair too wide for one line at a legible size (a three-digit number
// beside a doubled clue letter in a small square) is set smaller, or the
// letter goes on a line of its own under the number, as printed acrostics
// set them, whichever keeps the larger type.
#pragma once

// The marks' ink per pixel of type size, as the page's font measures it:
// each text's advance width and the height of digits and capitals.
struct TMarkInk {
  double NumberWidth = 0;
  double LetterWidth = 0;
  double Height = 0;
};

// In pixels from the square's top left corner: each text's left edge and
// the baseline it stands on (digits and capitals have no descenders).
struct TCornerMarks {
  double Size = 0;
  double NumberLeft = 0, NumberBaseline = 0;
  double LetterLeft = 0, LetterBaseline = 0;
  bool Stacked = false;
};

// The type size of the marks where nothing crowds them.
int StandardMarkSize(int cellSize);

// `freeHeight` is how far down the square the marks may reach: the top of
// the typed letter's ink.
TCornerMarks FitCornerMarks(int cellSize, double freeHeight, const TMarkInk &ink);
