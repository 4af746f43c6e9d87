// What a game operation changed on screen, so that a front end draws exactly
// that and nothing more.
#pragma once

#include <optional>
#include <vector>

// A diagram square, 1-based.
struct TSquare {
  int Col = 0;
  int Row = 0;
  bool operator==(const TSquare &other) const { return Col == other.Col && Row == other.Row; }
  bool operator!=(const TSquare &other) const { return !(*this == other); }
};

struct TRedraw {
  // Diagram squares, in the order they are to be drawn.
  std::vector<TSquare> Squares;
  bool AuthorStrip = false;
  bool AnswerStrip = false;
  // Words whose clue line text may have changed.
  std::vector<int> ClueLines;
  // The clue list is asked to select this line (-1: none), as the game's
  // own selection was.
  std::optional<int> SelectClueLine;
  // The clue list is to show no focus line until the player moves it.
  bool HideClueCaret = false;
  // The diagram, both strips and the window face.
  bool Window = false;
  // The player's letters changed: the progress file no longer holds them.
  bool Letters = false;

  void Add(const TRedraw &other);
  bool Empty() const;
};
