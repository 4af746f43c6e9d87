/*
 * Runs the search for answers on a draft and writes its result back into the draft's rows. Another
 * fill empties the rows an earlier search filled and runs the same search again, up to four times
 * with new seeds and then up to six times with one old answer barred. The searches only read the
 * caller's draft. Taking a fill works on its own copy and moves clues between the rows and
 * cluesAside, keyed by the letters of their answers.
 */
#include "studio/fill.h"

#include "maker/formats/import.h"
#include "maker/model/answer_text.h"
#include "maker/model/text_util.h"

namespace studio {
namespace {

// How many seeds another fill tries, and then how many of the found answers
// it leaves out one at a time, before it gives the fill it had: a small
// quotation may have one fill whatever the seed.
constexpr int AnotherFillSeeds = 4;
constexpr std::size_t AnotherFillAvoided = 6;

// Compares letters only, so a change of spacing is no difference. Rows not marked found are passed
// over, as are rows beyond the shorter list.
bool SameFoundAnswers(const Draft &draft, const std::vector<std::string> &answers) {
  for (std::size_t row = 0; row < draft.rows.size() && row < answers.size(); ++row)
    if (draft.rows[row].found &&
        AnswerLetters(RowAnswer(draft, row)) != AnswerLetters(answers[row]))
      return false;
  return true;
}

}  // namespace

maker::ConstructResult FindAnswers(const Draft &draft, const maker::WordList &list,
                                   const maker::ConstructOptions &options,
                                   const maker::ConstructControl &control,
                                   const maker::Lexicon *lexicon,
                                   const maker::FamiliarWords *familiar) {
  Draft question;  // the draft without its answers, which are counted apart
  question.author = draft.author;
  question.quotation = draft.quotation;
  question.columns = draft.columns;
  const maker::AnswerDraft written = maker::ReadAnswerDraft(PuzzleText(question));
  // A draft that cannot be read comes back as a refusal with the first problem's message, before
  // any search.
  if (!written.problems.empty()) return {{}, written.problems.front().message};
  maker::ConstructRequest request{written.quotation, written.initials, {}, options};
  request.lexicon = lexicon;
  request.familiar = familiar;
  request.quotationWords = maker::QuotationWords(written);
  for (std::size_t row = 0; row < written.initials.size(); ++row) {
    const std::string answer = RowAnswer(draft, row);
    // An empty answer passes through and leaves its row open to the search; a written one must fit
    // its row's initial.
    if (!answer.empty() && (!maker::AllLetters(answer) || answer[0] != written.initials[row]))
      return {{},
              "the answer " + answer + " for " + maker::ClueLetter(row) +
                  " must be letters A to Z"
                  " beginning with " +
                  written.initials[row] + "; mend it first"};
    request.answers.push_back(answer);
  }
  return maker::Construct(list, request, control);
}

AnotherFillResult AnotherFill(const Draft &draft, const maker::WordList &list,
                              const maker::ConstructOptions &options,
                              const maker::ConstructControl &control, const maker::Lexicon *lexicon,
                              const maker::FamiliarWords *familiar) {
  // Emptied rows look unwritten to FindAnswers, while the untouched draft keeps the old answers
  // for comparison.
  Draft question = draft;
  std::vector<std::string> found;
  for (DraftRow &row : question.rows)
    if (row.found && !AnswerOf(row.answer).empty()) {
      found.push_back(AnswerOf(row.answer));
      row.answer.clear();
    }
  AnotherFillResult another{{}, options.seed};
  maker::ConstructOptions tried = options;
  // With seed 7 given, the loop below tries 8, 9, 10 and 11.
  ++tried.seed;
  // Nothing found before: any fill is another.
  if (found.empty())
    return {FindAnswers(question, list, tried, control, lexicon, familiar), tried.seed};
  for (int attempt = 0; attempt < AnotherFillSeeds; ++attempt, ++tried.seed) {
    another = {FindAnswers(question, list, tried, control, lexicon, familiar), tried.seed};
    // Another seed searches the same words: a refusal stands for them all.
    if (another.result.Refused() || !SameFoundAnswers(draft, another.result.answers))
      return another;
  }
  const AnotherFillResult same = another;
  for (std::size_t left = 0; left < found.size() && left < AnotherFillAvoided; ++left) {
    // Starting afresh from the options bars one answer at a time and returns to the first seed.
    tried = options;
    tried.avoid.push_back(found[left]);
    another = {FindAnswers(question, list, tried, control, lexicon, familiar), options.seed};
    // A refusal here may come from the barred word alone, so the next one is still tried.
    if (!another.result.Refused() && !SameFoundAnswers(draft, another.result.answers))
      return another;
  }
  return same;
}

Draft TakeFill(Draft draft, const std::vector<std::string> &answers, bool another) {
  // Rows are added but never dropped.
  if (draft.rows.size() < answers.size()) draft.rows.resize(answers.size());
  for (std::size_t index = 0; index < answers.size(); ++index) {
    DraftRow &row = draft.rows[index];
    const std::string before = AnswerLetters(row.answer), after = AnswerLetters(answers[index]);
    if (!before.empty() && !(another && row.found)) continue;
    // Equal letters leave the row's spelling, clue and mark untouched.
    if (before == after) continue;
    const std::string clueFor = AnswerLetters(row.clueFor);
    // A clue with no recorded answer stays in the row, as there is no key to set it aside under.
    if (!row.clue.empty() && !clueFor.empty() && clueFor != after) {
      draft.cluesAside[clueFor] = row.clue;
      row.clue.clear();
      row.clueFor.clear();
    }
    row.answer = answers[index];
    row.found = true;
    // Looked up after the step above, so a row whose clue was just set aside can receive another.
    const auto aside = draft.cluesAside.find(after);
    if (row.clue.empty() && aside != draft.cluesAside.end()) {
      row.clue = aside->second;
      row.clueFor = answers[index];
      draft.cluesAside.erase(aside);
    }
  }
  return draft;
}

std::string RefusalText(const maker::ConstructRefusal &refusal) {
  // The terms are matched by position, so their order matters.
  static const maker::RemedyTerms fields{"another Seed",
                                         "a longer Word list",
                                         "a lower Minimum length",
                                         "a lower Minimum score",
                                         "fewer Words to use",
                                         "shorter answers written",
                                         "a longer Author and title (more, shorter answers)",
                                         "%s in Words to use"};
  return maker::PhraseRefusal(refusal, fields);
}

}  // namespace studio
