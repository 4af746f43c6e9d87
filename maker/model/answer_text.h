// A puzzle text whose answers are being written: its quotation's letters,
// its initials, and which initial each written answer takes.
#pragma once

#include <string>
#include <vector>

#include "maker/model/diagnostic.h"
#include "maker/model/letter_counts.h"
#include "maker/model/text_parser.h"

namespace maker {

struct AnswerDraft {
  PuzzleSource source;
  LetterCounts quotation{};
  std::string initials;              // the author-title text's letters
  std::vector<std::string> answers;  // per initial, the answer written for it, or empty
  std::vector<int> lines;            // per initial, the line of that answer, or 0
  Diagnostics problems;              // what stops the answers being counted or found
  Diagnostics misplaced;             // answers that take no initial
};

// Written answers take initials in their order, each the first free one of
// its letter after the answer before it, so a text may leave any answers out.
// Missing clues are no problem here.
AnswerDraft ReadAnswerDraft(const std::string &text);

// The quotation's words as written, in upper case and letters only: DON'T
// is DONT, and a hyphen parts words.
std::vector<std::string> QuotationWords(const AnswerDraft &draft);

// The tally of letters for the `letters` command; complete tells whether
// every letter is used exactly once and every initial answered.
std::string LetterTally(const AnswerDraft &draft, bool &complete);

// The text with these answers, one per initial, in its Words section. New
// answers get no clue: compile refuses the text until the author writes them.
std::string TextWithAnswers(const std::string &text, const AnswerDraft &draft,
                            const std::vector<std::string> &answers);

}  // namespace maker
