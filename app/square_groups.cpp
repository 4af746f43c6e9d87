/*
 * Presents the diagram and the two strips to screen readers as groups of items counted from 1, and
 * reports what changes in them. A TSquareGroup works out its answers from the form's boxes, the
 * square size and the game at the moment it is asked. TSquareAnnouncer instead remembers the focus
 * and letters of its last call and notifies the tree of the differences. Both take the focus from
 * FocusedSquare, so a notification agrees with what Item then reports.
 */
#include "app/square_groups.h"

#include "app/main_form.h"
#include "view/square_names.h"

namespace {

// One pixel wider and higher than the step between squares, so neighbours share an edge. With
// squares of 20, column 3 starts 40 pixels into the box and its 21 pixels end on 60, where column
// 4 starts.
TArea SquareIn(const TControl &box, int cellSize, int col, int row) {
  return {box.Left() + (col - 1) * cellSize, box.Top() + (row - 1) * cellSize, cellSize + 1,
          cellSize + 1};
}

// Items run along the rows. With 15 columns, item 17 is column 16 % 15 + 1 = 2 of row 16 / 15 + 1
// = 2, and DiagramItem turns that back into 15 + 2 = 17. Cols must not be 0.
TSquare DiagramSquare(const TPuzzleRecord &record, int item) {
  return {(item - 1) % record.Cols + 1, (item - 1) / record.Cols + 1};
}

int DiagramItem(const TPuzzleRecord &record, TSquare square) {
  return (square.Row - 1) * record.Cols + square.Col;
}

}  // namespace

std::string TSquareGroup::Name() const {
  switch (area_) {
    case TSquareArea::Diagram:
      return "Diagram";
    case TSquareArea::AuthorStrip:
      return "Author and title";
    case TSquareArea::AnswerStrip:
      break;
  }
  return "Answer";
}

TAccessibleRole TSquareGroup::Role() const {
  return area_ == TSquareArea::Diagram ? TAccessibleRole::Table : TAccessibleRole::Row;
}

TArea TSquareGroup::Bounds() const {
  const TPaintBox &box = area_ == TSquareArea::Diagram       ? form_.GridBox
                         : area_ == TSquareArea::AuthorStrip ? form_.AcrosticBox
                                                             : form_.AnswerBox;
  return {box.Left(), box.Top(), box.Width(), box.Height()};
}

int TSquareGroup::ItemCount() const {
  const TGame &game = form_.Game();
  switch (area_) {
    case TSquareArea::Diagram:
      return game.Record().Cols * game.Record().Rows;
    case TSquareArea::AuthorStrip:
      return game.WordCount();
    case TSquareArea::AnswerStrip:
      break;
  }
  // The answer strip shows the current word; with none chosen it has no items, and no length is
  // asked for word 0.
  return game.CurrentWord() == 0 ? 0 : game.WordLength(game.CurrentWord());
}

TAccessibleItem TSquareGroup::Item(int item) const {
  const TGame &game = form_.Game();
  const TPuzzleRecord &record = game.Record();
  const int cellSize = form_.CellSize();
  TSquareSpeech speech;
  TAccessibleItem accessible;
  if (area_ == TSquareArea::Diagram) {
    const TSquare square = DiagramSquare(record, item);
    speech = DiagramSquareSpeech(record, square);
    accessible.Bounds = SquareIn(form_.GridBox, cellSize, square.Col, square.Row);
    accessible.Unavailable = record.IsBlack(square.Col, square.Row);
  } else {
    const bool author = area_ == TSquareArea::AuthorStrip;
    // Item n of the author strip stands for the first letter of word n; item n of the answer strip
    // is letter n of the current word.
    speech = author ? StripSquareSpeech(record, item, item, 1)
                    : StripSquareSpeech(record, item, game.CurrentWord(), item);
    accessible.Bounds = SquareIn(author ? form_.AcrosticBox : form_.AnswerBox, cellSize, item, 1);
  }
  accessible.Name = speech.Name;
  accessible.Value = speech.Value;
  accessible.Description = speech.Description;
  const TSpokenSquare focus = FocusedSquare(game);
  accessible.Focused = focus.Area == area_ && focus.Item == item;
  return accessible;
}

// A cursor in the diagram wins over the answer position. A position outside the word, such as 6 in
// a word of five letters, gives no focus, which callers see as item 0.
TSpokenSquare FocusedSquare(const TGame &game) {
  if (game.GridCursor())
    return {TSquareArea::Diagram, DiagramItem(game.Record(), *game.GridCursor())};
  const int position = game.AnswerPos();
  if (game.CurrentWord() != 0 && position >= 1 && position <= game.WordLength(game.CurrentWord()))
    return {TSquareArea::AnswerStrip, position, game.CurrentWord()};
  return {};
}

void TSquareAnnouncer::Announce(const TGame &game, TAccessibleTree &tree) {
  const TPuzzleRecord &record = game.Record();
  const TSpokenSquare focus = FocusedSquare(game);
  // Losing the focus is not announced but is still stored below, so a return to the same square is
  // announced again.
  if (!(focus == focus_) && focus.Item != 0)
    tree.NotifyFocus(static_cast<int>(focus.Area), focus.Item);
  focus_ = focus;
  const size_t count = static_cast<size_t>(record.Cols * record.Rows);
  // On the first call, or after a change of size, the letters are only noted. Otherwise all the
  // restored progress would be reported at start-up.
  const bool first = letters_.size() != count;
  letters_.resize(count);
  for (int item = 1; item <= record.Cols * record.Rows; ++item) {
    const TSquare square = DiagramSquare(record, item);
    // Punctuation is given by the diagram's paint, never typed.
    if (record.IsPunctuation(square.Col, square.Row)) continue;
    const std::uint8_t letter = record.EntryAt(square.Col, square.Row);
    std::uint8_t &spoken = letters_[static_cast<size_t>(item - 1)];
    if (letter == spoken) continue;
    // Noted before the test of first, so that the next call compares with these letters.
    spoken = letter;
    if (first) continue;
    tree.NotifyValueChange(static_cast<int>(TSquareArea::Diagram), item);
    const int key = record.CellWordAt(square.Col, square.Row);
    // A letter of the current word shows in the answer strip as well, so its change is reported
    // there too, at the position held in the key.
    if (game.CurrentWord() != 0 && WordOfKey(key) == game.CurrentWord())
      tree.NotifyValueChange(static_cast<int>(TSquareArea::AnswerStrip), PositionOfKey(key));
  }
}
