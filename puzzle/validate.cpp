/*
 * Checks a record in stages and returns the first fault as a sentence, or nothing when all stages
 * pass. The size check comes first, because the later checks use Cols and Rows as bounds for table
 * lookups. The word key table and the squares' own keys are then compared in both directions, so
 * that each letter square and its key name one another. Last come the checks that words have no
 * gaps and that words and clues are numbered alike.
 */
#include "puzzle/validate.h"

namespace {

using Fault = std::optional<std::string>;

std::string Num(int value) { return std::to_string(value); }

std::string Square(int col, int row) { return "square (" + Num(col) + ", " + Num(row) + ")"; }

// A WordCell entry may hold any 16-bit value, so its square is only named, never looked up.
std::string Target(int code) {
  if (code == 0) return "no square";
  // Division keeps the sign, so -105 would otherwise read as square (-1, -5).
  if (code < 0) return "square code " + Num(code);
  return Square(code / 100, code % 100);
}

bool IsWordNumber(int word) { return word >= 1 && word <= MaxWords; }

// Keys run from 101 to 3130, with holes: 131 fails for word 31, 200 for word 0, and 3201 for
// position 32.
bool IsLetterKey(int key) {
  const int position = PositionOfKey(key);
  return key > 0 && position >= 1 && position <= MaxWordLength && IsWordNumber(WordOfKey(key));
}

// Takes any numbers, but keeps lookups inside the arrays only once CheckSize has passed.
bool InArea(const TPuzzleRecord &record, int col, int row) {
  return col >= 1 && col <= record.Cols && row >= 1 && row <= record.Rows;
}

// Solution 0 marks squares outside the puzzle area, so it is no letter either.
bool IsLetterSquare(const TPuzzleRecord &record, int col, int row) {
  const std::uint8_t solution = record.SolutionAt(col, row);
  return solution != 0 && !record.IsBlack(col, row) && !record.IsPunctuation(col, row);
}

Fault CheckSize(const TPuzzleRecord &record) {
  if (record.Cols < 1 || record.Cols > MaxCols)
    return "the diagram is " + Num(record.Cols) + " columns wide; 1 to " + Num(MaxCols) +
           " are allowed";
  if (record.Rows < 1 || record.Rows > MaxRows)
    return "the diagram is " + Num(record.Rows) + " rows high; 1 to " + Num(MaxRows) +
           " are allowed";
  return {};
}

Fault CheckTextLength(const std::uint8_t (&text)[TextEntrySize], const std::string &name) {
  if (text[0] <= MaxTextLength) return {};
  return name + " is " + Num(text[0]) + " characters long; at most " + Num(MaxTextLength) +
         " are allowed";
}

Fault CheckTextLengths(const TPuzzleRecord &record) {
  for (int word = 1; word <= MaxWords; ++word)
    if (auto fault = CheckTextLength(record.Clue[word - 1], "clue " + Num(word))) return fault;
  return CheckTextLength(record.Author, "the author-title text");
}

// Every walk that starts from a word key ends on the square this entry names.
Fault CheckWordCellEntry(const TPuzzleRecord &record, int key) {
  const int code = record.WordCellOf(key);
  if (code == 0) return {};
  const std::string entry = "word key " + Num(key) + " points to " + Target(code);
  // The table also has entries for keys that name no word, such as 100 or 145; these must stay 0.
  // Key 5 (position 0, word 5) gets past this test, but the square it names must then carry key 5,
  // which CheckSquare rejects.
  if (!IsWordNumber(WordOfKey(key))) return entry + ", but there is no word " + Num(WordOfKey(key));
  const int col = code / 100;
  const int row = code % 100;
  // Must come before the lookups below, which index without checking: code 532 means row 32,
  // beyond the 21 rows of the arrays.
  if (code < 0 || !InArea(record, col, row))
    return entry + ", outside the " + Num(record.Cols) + " x " + Num(record.Rows) + " diagram";
  if (!IsLetterSquare(record, col, row)) return entry + ", which is not a letter square";
  // A square carries one key, so two keys pointing to the same square cannot both pass.
  if (record.CellWordAt(col, row) != key)
    return entry + ", which carries word key " + Num(record.CellWordAt(col, row));
  return {};
}

Fault CheckWordCells(const TPuzzleRecord &record) {
  for (int key = 1; key <= WordKeyCount; ++key)
    if (auto fault = CheckWordCellEntry(record, key)) return fault;
  return {};
}

Fault CheckSquare(const TPuzzleRecord &record, int col, int row) {
  const int key = record.CellWordAt(col, row);
  const std::string square = Square(col, row);
  if (record.SolutionAt(col, row) == 0)
    return square + " lies inside the diagram but has no solution";
  if (record.IsBlack(col, row)) return {};
  if (record.IsPunctuation(col, row)) {
    if (key == 0) return {};
    return "punctuation " + square + " carries word key " + Num(key) +
           "; punctuation belongs to no word";
  }
  if (key == 0) return square + " holds a letter of no word";
  if (!IsLetterKey(key))
    return square + " carries word key " + Num(key) + ", which names no word and position";
  const int code = record.WordCellOf(key);
  // The reverse of the test in CheckWordCellEntry. An unset entry fails here too, since the
  // smallest square code is 101.
  if (code != SquareCode(col, row))
    return square + " carries word key " + Num(key) + ", but word key " + Num(key) + " points to " +
           Target(code);
  return {};
}

Fault CheckSquares(const TPuzzleRecord &record) {
  // Squares beyond Cols and Rows are not looked at.
  for (int col = 1; col <= record.Cols; ++col)
    for (int row = 1; row <= record.Rows; ++row)
      if (auto fault = CheckSquare(record, col, row)) return fault;
  return {};
}

bool HasLetter(const TPuzzleRecord &record, int word, int position) {
  return record.WordCellOf(WordKey(position, word)) != 0;
}

// Walks along a word stop at the first empty entry, so a later letter would never be seen.
Fault CheckWordGaps(const TPuzzleRecord &record, int word) {
  int length = 0;
  while (length < MaxWordLength && HasLetter(record, word, length + 1)) ++length;
  // Position length + 1 is already known to be empty, so the search starts after it. With letters
  // at 1, 2 and 4, length is 2 and position 4 reveals the gap; a full word of 31 skips the loop.
  for (int position = length + 2; position <= MaxWordLength; ++position) {
    if (!HasLetter(record, word, position)) continue;
    if (length == 0)
      return "word " + Num(word) + " has no first letter but a letter at position " + Num(position);
    return "word " + Num(word) + " has a gap after letter " + Num(length);
  }
  return {};
}

// The strip counts first letters and the clue list counts clues; both must mean words 1..N.
Fault CheckWordNumbering(const TPuzzleRecord &record) {
  // Word 1 has no predecessor, so it starts as if one had letters.
  bool previousHasLetters = true;
  for (int word = 1; word <= MaxWords; ++word) {
    const bool hasLetters = HasLetter(record, word, 1);
    const bool hasClue = record.Clue[word - 1][0] != 0;
    if (hasLetters && !previousHasLetters)
      return "word " + Num(word) + " has letters but word " + Num(word - 1) + " has none";
    if (hasLetters && !hasClue) return "word " + Num(word) + " has letters but no clue";
    if (!hasLetters && hasClue)
      return "clue " + Num(word) + " is set but word " + Num(word) + " has no letters";
    previousHasLetters = hasLetters;
  }
  return {};
}

Fault CheckWords(const TPuzzleRecord &record) {
  for (int word = 1; word <= MaxWords; ++word)
    if (auto fault = CheckWordGaps(record, word)) return fault;
  return CheckWordNumbering(record);
}

}  // namespace

std::optional<std::string> ValidateRecord(const TPuzzleRecord &record) {
  // Order matters: CheckSize guards the bounds that CheckWordCells and CheckSquares rely on.
  for (auto check : {CheckSize, CheckTextLengths, CheckWordCells, CheckSquares, CheckWords})
    if (auto fault = check(record)) return fault;
  return {};
}
