// The diagram, the strips, the error crosses and the letters of the hints,
// drawn from the game through the drawing interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "view/surface.h"

// Sizes every drawing follows: the square size, and the letters' offset
// below a square's top.
struct TSquareMetrics {
  int CellSize = 0;
  int TextTop = 0;
};

// The diagram's colours: lines and black squares, the empty face, letters.
constexpr TColor LineColour = clBlack;
constexpr TColor BackColour = clWhite;
constexpr TColor LetterColour = clNavy;
constexpr TColor HighlightColour = clYellow;
constexpr TColor RevealColour = clGray;

class TPainter {
 public:
  TPainter(TSurface &surface, TSquareMetrics metrics) : surface_(surface), metrics_(metrics) {}

  // A letter centred across a square, below its top by the text offset.
  void Letter(int squareLeft, int squareTop, std::uint8_t letter, TColor colour);
  // The same in a diagram square, or a strip's (row 1).
  void SquareLetter(TSquare square, std::uint8_t letter, TColor colour);
  // One diagram square as the game's state shows it.
  void Square(const TGame &game, TSquare square);
  void Diagram(const TGame &game);
  void AuthorStrip(const TGame &game);
  void AnswerStrip(const TGame &game);
  void Cross(TSquare square);
  // The grey letters of Show Solution: the diagram's, or the author-title
  // strip's (row 1, Col the word).
  void RevealedLetters(const std::vector<TRevealedLetter> &letters);

 private:
  void Fill(TSquare square, TColor fill, std::uint8_t letter);
  int LetterLeft(int squareLeft, const std::string &letter);
  // The letters of one diagram row, in the highlighted run or outside it.
  void RowLetters(const TPuzzleRecord &record, int row, const std::vector<bool> &inRun,
                  bool ofTheRun);
  TSurface &surface_;
  TSquareMetrics metrics_;
};
