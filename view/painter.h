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
// On a page: the squares of the cursor's word, lighter than the cursor, and
// letters in pencil, lighter than those in pen.
constexpr TColor WordHighlightColour = RGBColor(255, 255, 176);
constexpr TColor PencilColour = RGBColor(112, 128, 176);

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
  void Fill(TSquare square, TColor fill, std::uint8_t letter, TColor letterColour);
  int LetterLeft(int squareLeft, const std::string &letter);
  // The letters of one diagram row, on highlighted squares or the others,
  // in pencil or in pen.
  void RowLetters(const TGame &game, int row, const std::vector<THighlight> &highlights,
                  bool highlighted, bool pencil);
  TSurface &surface_;
  TSquareMetrics metrics_;
};
