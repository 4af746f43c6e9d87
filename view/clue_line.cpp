/*
 * Builds a clue's line by cutting the padded clue and then appending the letters entered so far.
 */
#include "view/clue_line.h"

namespace {
constexpr int ClueWithGapLimit = 85;
}

std::string ClueLine(const TPuzzleRecord &record, int word) {
  std::string line = record.ClueText(word) + "     ";
  // Cutting before the letters are added spares them: an 82-character clue keeps 3 gap spaces.
  if (line.size() > ClueWithGapLimit) line.resize(ClueWithGapLimit);
  for (int position = 1; position <= MaxWordLength; ++position) {
    const int key = WordKey(position, word);
    if (record.WordCellOf(key) == 0) break;
    int col = 0, row = 0;
    GetWordCell(record, key, col, row);
    const std::uint8_t letter = record.EntryAt(col, row);
    if (letter == 0)
      line += "__ ";
    else
      line += {static_cast<char>(letter), ' '};
  }
  return line;
}
