// The diagram and the two strips as screen readers see them: groups of
// squares, named by the view's words, placed where the boxes draw them.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/accessible.h"

class TRunVorlixForm1;
class TGame;

// The groups' object ids, in the order the window lists them.
enum class TSquareArea { Diagram = 1, AuthorStrip = 2, AnswerStrip = 3 };

class TSquareGroup : public TAccessibleGroupSource {
 public:
  TSquareGroup(const TRunVorlixForm1 &form, TSquareArea area) : form_(form), area_(area) {}

  std::string Name() const override;
  TAccessibleRole Role() const override;
  TArea Bounds() const override;
  int ItemCount() const override;
  TAccessibleItem Item(int item) const override;

 private:
  const TRunVorlixForm1 &form_;
  TSquareArea area_;
};

// The square a screen reader is to follow: under the diagram cursor, else
// under the answer-strip cursor; Item 0 when there is none.
struct TSpokenSquare {
  TSquareArea Area = TSquareArea::Diagram;
  int Item = 0;
  int Word = 0;  // whose letters the answer strip shows
  bool operator==(const TSpokenSquare &other) const {
    return Area == other.Area && Item == other.Item && Word == other.Word;
  }
};
TSpokenSquare FocusedSquare(const TGame &game);

// Tells screen readers what moved and what changed since they were last
// told: the focused square, and every square whose letter changed.
class TSquareAnnouncer {
 public:
  void Announce(const TGame &game, TAccessibleTree &tree);

 private:
  TSpokenSquare focus_;
  std::vector<std::uint8_t> letters_;
};
