// The notation of printed acrostics: each letter square of the quotation is
// numbered in reading order and marked with the letter of the clue whose
// answer holds it, so letters can be carried between clues and diagram.
#pragma once

#include <string>
#include <vector>

#include "puzzle/record.h"

struct TSquareNotation {
  int Number = 0;          // 1.. among the letter squares; 0 for black and punctuation
  std::string ClueLetter;  // "A".."Z", then "AA", "BB", ...; empty outside every word
};

// A clue's letter: words 1 to 26 are A to Z, word 27 is AA, 28 BB, and so on.
std::string ClueLetterOf(int word);

// Every diagram square's notation, row by row.
std::vector<TSquareNotation> DiagramNotation(const TPuzzleRecord &record);

// The numbers of a word's squares, letter by letter.
std::vector<int> WordSquareNumbers(const TPuzzleRecord &record,
                                   const std::vector<TSquareNotation> &notation, int word);
