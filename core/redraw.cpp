#include "core/redraw.h"

#include <algorithm>

void TRedraw::Add(const TRedraw &other) {
  Squares.insert(Squares.end(), other.Squares.begin(), other.Squares.end());
  AuthorStrip = AuthorStrip || other.AuthorStrip;
  AnswerStrip = AnswerStrip || other.AnswerStrip;
  for (int word : other.ClueLines)
    if (std::find(ClueLines.begin(), ClueLines.end(), word) == ClueLines.end())
      ClueLines.push_back(word);
  if (other.SelectClueLine) SelectClueLine = other.SelectClueLine;
  HideClueCaret = HideClueCaret || other.HideClueCaret;
  Window = Window || other.Window;
  Letters = Letters || other.Letters;
}

bool TRedraw::Empty() const {
  return Squares.empty() && !AuthorStrip && !AnswerStrip && ClueLines.empty() && !SelectClueLine &&
         !HideClueCaret && !Window && !Letters;
}
