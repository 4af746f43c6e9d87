#include "maker/model/limits.h"

#include "maker/model/text_util.h"
#include "puzzle/record.h"

namespace maker {

Overflow QuotationOverflow(const QuotationLayout &layout) {
  Overflow overflow;
  for (std::size_t row = MaxRows; row < layout.diagram.rows.size(); ++row) {
    ++overflow.rows;
    for (const char cell : layout.diagram.rows[row]) overflow.letters += IsLetter(cell) ? 1 : 0;
  }
  return overflow;
}

std::vector<std::string> InitialsLimits(const std::string &initials,
                                        const LetterCounts &quotation) {
  std::vector<std::string> limits;
  const int count = static_cast<int>(initials.size());
  if (count > MaxWords)
    limits.push_back(std::to_string(count) + " initials, " + std::to_string(count - MaxWords) +
                     " more than the " + std::to_string(MaxWords) + " answers a puzzle holds");
  if (Total(quotation) == 0) return limits;
  const LetterCounts lacking = Excess(CountLetters(initials), quotation);
  for (std::size_t letter = 0; letter < lacking.size(); ++letter) {
    if (lacking[letter] == 0) continue;
    const std::string name(1, static_cast<char>('A' + letter));
    const int needed = lacking[letter] + quotation[letter];
    if (quotation[letter] == 0)
      limits.push_back(needed == 1
                           ? "an answer begins with " + name + ", and the quotation has no " + name
                           : std::to_string(needed) + " answers begin with " + name +
                                 ", and the quotation has no " + name);
    else
      limits.push_back(std::to_string(needed) + " answers begin with " + name +
                       ", and the quotation has only " + std::to_string(quotation[letter]));
  }
  return limits;
}

LetterCounts QuotationLetterCounts(const std::vector<QuotationWord> &words) {
  std::string letters;
  for (const QuotationWord &word : words) letters += word.cells;
  return CountLetters(letters);
}

}  // namespace maker
