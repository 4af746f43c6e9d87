#include "maker/model/answer_text.h"

#include <algorithm>
#include <optional>

#include "maker/model/diagram.h"
#include "maker/model/field_checks.h"
#include "maker/model/layout.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

void PlaceAnswers(AnswerDraft &draft) {
  const std::size_t count = draft.initials.size();
  draft.answers.assign(count, "");
  draft.lines.assign(count, 0);
  std::size_t next = 0;
  for (const SourceWord &word : draft.source.words) {
    if (word.answer.empty() || !AllLetters(word.answer)) continue;
    std::size_t place = next;
    while (place < count && draft.initials[place] != word.answer[0]) ++place;
    if (place == count) {
      draft.misplaced.push_back(
          {word.line, word.answer + " takes no initial: the author-title text " + draft.initials +
                          " has no " + word.answer[0] + " after the " + std::to_string(next) +
                          " before it"});
      continue;
    }
    draft.answers[place] = word.answer;
    draft.lines[place] = word.line;
    next = place + 1;
  }
}

std::string Column(const std::string &text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

}  // namespace

std::vector<std::string> QuotationWords(const AnswerDraft &draft) {
  // The words as the diagram lays them out, so that typographic apostrophes
  // and accented letters read as they do there.
  std::vector<std::string> words;
  for (const QuotationWord &word : SplitQuotation(draft.source.quotation)) {
    std::string letters;
    for (const char cell : word.cells + '-') {
      if (cell != '-') {
        if (cell != '\'') letters += cell;
      } else if (!letters.empty()) {
        words.push_back(std::move(letters));
        letters.clear();
      }
    }
  }
  return words;
}

AnswerDraft ReadAnswerDraft(const std::string &text) {
  AnswerDraft draft;
  Diagnostics diagnostics;
  // Clue lengths are the Windows record's business, named where one is made.
  draft.source = ParsePuzzleText(text, diagnostics, true);
  if (draft.source.authorLine == 0) diagnostics.push_back({1, "the text has no 'Author:'"});
  const std::optional<Diagram> diagram = BuildDiagram(draft.source, diagnostics);
  for (Diagnostic &diagnostic : diagnostics) {
    const bool clueMissing =
        std::any_of(draft.source.words.begin(), draft.source.words.end(), [&](const auto &word) {
          return word.line == diagnostic.line && diagnostic.message == NoClueMessage(word.answer);
        });
    if (!clueMissing) draft.problems.push_back(std::move(diagnostic));
  }
  if (diagram) {
    std::string rows;
    for (const std::string &row : diagram->rows) rows += row;
    draft.quotation = CountLetters(rows);
  }
  draft.initials = LetterSpelling(draft.source.author);
  PlaceAnswers(draft);
  return draft;
}

std::string LetterTally(const AnswerDraft &draft, bool &complete) {
  std::string answers;
  for (const SourceWord &word : draft.source.words) answers += word.answer;
  const LetterCounts used = CountLetters(answers);
  const LetterCounts left = Excess(draft.quotation, used),
                     overdrawn = Excess(used, draft.quotation);
  std::string table = "letter  quotation  answers  left\n";
  for (int c = 0; c < 26; ++c) {
    if (draft.quotation[c] == 0 && used[c] == 0) continue;
    table += "     " + std::string(1, static_cast<char>('A' + c)) +
             Column(std::to_string(draft.quotation[c]), 11) + Column(std::to_string(used[c]), 9) +
             Column(std::to_string(draft.quotation[c] - used[c]), 6) +
             (overdrawn[c] > 0 ? "  overdrawn\n" : "\n");
  }
  table += " total" + Column(std::to_string(Total(draft.quotation)), 11) +
           Column(std::to_string(Total(used)), 9) +
           Column(std::to_string(Total(draft.quotation) - Total(used)), 6) + "\n\n";
  std::string unanswered;
  for (std::size_t i = 0; i < draft.initials.size(); ++i) {
    if (!draft.answers[i].empty()) continue;
    if (!unanswered.empty()) unanswered += ", ";
    unanswered += draft.initials[i] + std::string(" (") + std::to_string(i + 1) + ")";
  }
  const int answered = static_cast<int>(std::count_if(draft.answers.begin(), draft.answers.end(),
                                                      [](auto &a) { return !a.empty(); }));
  table += std::to_string(answered) + " of " + std::to_string(draft.initials.size()) +
           " initials answered (" + draft.initials + ")\n";
  table += "left over: " + (Total(left) ? ListCounts(left) : "none") + "\n";
  table += "overdrawn: " + (Total(overdrawn) ? ListCounts(overdrawn) : "none") + "\n";
  table += "initials still unanswered: " + (unanswered.empty() ? "none" : unanswered) + "\n";
  complete =
      Total(left) == 0 && Total(overdrawn) == 0 && unanswered.empty() && draft.misplaced.empty();
  return table;
}

std::string TextWithAnswers(const std::string &text, const AnswerDraft &draft,
                            const std::vector<std::string> &answers) {
  const std::vector<std::string> lines = PuzzleTextLines(text);
  std::vector<bool> wordLine(lines.size() + 1, false);
  int insertBefore = 0;  // a line number; 0: at the end, under a new Words header
  for (const SourceWord &word : draft.source.words) {
    wordLine[static_cast<std::size_t>(word.line)] = true;
    if (insertBefore == 0) insertBefore = word.line;
  }
  if (insertBefore == 0 && draft.source.wordsLine != 0) insertBefore = draft.source.wordsLine + 1;
  std::string block;
  bool newAnswers = false;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (draft.lines[i] != 0) {
      block += lines[static_cast<std::size_t>(draft.lines[i] - 1)] + "\n";
    } else {
      block += "  " + answers[i] + " =\n";
      newAnswers = true;
    }
  }
  if (newAnswers)
    block =
        "# Found by vorlix-make construct: write a clue after each '=' that has none.\n" + block;
  std::string out;
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    if (static_cast<int>(number) == insertBefore) out += block;
    if (!wordLine[number]) out += lines[number - 1] + "\n";
  }
  if (insertBefore == 0 || insertBefore > static_cast<int>(lines.size())) {
    if (draft.source.wordsLine == 0) out += "Words:\n";
    out += block;
  }
  return out;
}

}  // namespace maker
