#include "maker/construct/construct.h"

#include <algorithm>
#include <random>
#include <set>
#include <string_view>

#include "maker/construct/construct_exact.h"
#include "maker/construct/construct_search.h"
#include "puzzle/record.h"

namespace maker {
namespace {

std::string Plural(int count, const std::string &what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// The initials the quotation cannot give: each answer's first letter is one
// of its letters too.
std::string MissingInitials(const ConstructRequest &request) {
  const LetterCounts needed = CountLetters(request.initials);
  std::string missing;
  for (int c = 0; c < 26; ++c) {
    if (needed[c] <= request.quotation[c]) continue;
    const std::string letter(1, static_cast<char>('A' + c));
    if (!missing.empty()) missing += "; ";
    missing += request.quotation[c] == 0
                   ? "the quotation has no " + letter
                   : "the author-title text needs " + std::to_string(needed[c]) + " " + letter +
                         " but the quotation has " + std::to_string(request.quotation[c]);
  }
  return missing;
}

std::string OptionsInForce(const ConstructOptions &options) {
  std::string text = "at least " + std::to_string(options.minLength) + " letters";
  if (options.minScore > 0) text += ", score at least " + std::to_string(options.minScore);
  return text;
}

struct Prepared {
  SearchSetup setup;
  std::string refusal;
};

Prepared Prepare(const WordList &list, const ConstructRequest &request) {
  Prepared prepared;
  SearchSetup &setup = prepared.setup;
  const ConstructOptions &options = request.options;
  auto refuse = [&](std::string why) {
    prepared.refusal = std::move(why);
    return std::move(prepared);
  };
  const int answers = static_cast<int>(request.initials.size());
  if (answers == 0) return refuse("the author-title text has no letters to begin answers with");
  if (answers > MaxWords)
    return refuse("the author-title text has " + std::to_string(answers) +
                  " letters, one per answer, but a puzzle holds at most " +
                  std::to_string(MaxWords) + " answers; shorten it");
  const std::string missing = MissingInitials(request);
  if (!missing.empty())
    return refuse(missing + ", which the answers must begin with; change the author-title text");

  setup.initials = request.initials;
  setup.answers = request.answers;
  setup.answers.resize(request.initials.size());
  setup.minLength = options.minLength;
  setup.letters = request.quotation;
  std::vector<std::string> taken;
  for (const std::string &answer : setup.answers)
    if (!answer.empty()) taken.push_back(answer);
  for (const std::string &answer : taken) {
    const LetterCounts used = CountLetters(answer);
    for (int c = 0; c < 26; ++c) setup.letters[c] -= used[c];
  }
  const std::string overdrawn = ListCounts(Excess({}, setup.letters));
  if (!overdrawn.empty())
    return refuse("the answers written use letters the quotation lacks: " + overdrawn);

  // Words asked for go where a free answer has their initial.
  LetterCounts freeInitials{}, useInitials{}, useLetters{};
  for (std::size_t i = 0; i < setup.answers.size(); ++i)
    if (setup.answers[i].empty()) ++freeInitials[setup.initials[i] - 'A'];
  for (const std::string &word : options.use) {
    if (std::find(taken.begin(), taken.end(), word) != taken.end()) continue;
    if (++useInitials[word[0] - 'A'] > freeInitials[word[0] - 'A'])
      return refuse("--use " + word + ": no answer beginning with " + word[0] + " is left for it");
    for (const char c : word) ++useLetters[c - 'A'];
    setup.use.push_back(word);
    taken.push_back(word);
  }
  const LetterCounts beyond = Excess(useLetters, setup.letters);
  if (Total(beyond) > 0)
    return refuse("the words of --use need letters the quotation has no more of: " +
                  ListCounts(beyond));
  LetterCounts left = setup.letters;
  for (int c = 0; c < 26; ++c) left[c] -= useLetters[c];

  int open = 0;
  for (int c = 0; c < 26; ++c) open += freeInitials[c] - useInitials[c];
  const int letters = Total(left);
  if (open == 0 && letters > 0)
    return refuse("every answer is written, but these letters of the quotation are unused: " +
                  ListCounts(left));
  if (letters < open * options.minLength)
    return refuse(Plural(letters, "letter") + " of the quotation are left for " +
                  Plural(open, "answer") + " of at least " + std::to_string(options.minLength) +
                  " letters; lower --min-length or write shorter answers");
  const std::set<std::string> avoid(options.avoid.begin(), options.avoid.end());
  LetterCounts found{};
  for (const ListedWord &listed : list.words) {
    const std::string &word = listed.word;
    const int length = static_cast<int>(word.size());
    if (length < options.minLength || length > MaxWordLength || listed.score < options.minScore ||
        freeInitials[word[0] - 'A'] == 0 || avoid.count(word) != 0)
      continue;
    const Candidate candidate = MakeCandidate(word, listed.score);
    bool fits = true;
    for (int c = 0; c < 26 && fits; ++c) fits = candidate.counts[c] <= left[c];
    for (const std::string &other : taken) fits = fits && !GiveAway(word, other);
    if (!fits) continue;
    setup.candidates.push_back(candidate);
    ++found[word[0] - 'A'];
  }
  std::string bare;
  for (int c = 0; c < 26; ++c) {
    if (freeInitials[c] <= useInitials[c] || found[c] > 0) continue;
    if (!bare.empty()) bare += ", ";
    bare += static_cast<char>('A' + c);
  }
  if (!bare.empty())
    return refuse("no word of the list begins with " + bare +
                  " and fits the quotation's letters (" + OptionsInForce(options) + ")");

  return prepared;
}

}  // namespace

namespace {

bool Is(std::string_view word, std::string_view stem, std::string_view ending) {
  return word.size() == stem.size() + ending.size() && word.substr(0, stem.size()) == stem &&
         word.substr(stem.size()) == ending;
}

}  // namespace

bool IsInflectionOf(const std::string &longer, const std::string &shorter) {
  // Called for every pair of words the search weighs, so the cheap tests first.
  if (longer.size() <= shorter.size() || longer.size() > shorter.size() + 4 ||
      longer[0] != shorter[0])
    return false;
  const std::string_view word(longer), base(shorter);
  for (const std::string_view ending : {"S", "ES", "ED", "ING"})
    if (Is(word, base, ending)) return true;
  // The same endings as English spells them: BAKED, BAKING, TRIES, TRIED,
  // STOPPED, STOPPING.
  const char last = base.back();
  const std::string_view stem = base.substr(0, base.size() - 1);
  if (last == 'E' && (Is(word, base, "D") || Is(word, stem, "ING"))) return true;
  if (last == 'Y' && (Is(word, stem, "IES") || Is(word, stem, "IED"))) return true;
  if (word.size() > base.size() && word[base.size()] == last &&
      word.substr(0, base.size()) == base) {
    const std::string_view rest = word.substr(base.size() + 1);
    return rest == "ED" || rest == "ING";
  }
  return false;
}

bool GiveAway(const std::string &a, const std::string &b) {
  return a == b || IsInflectionOf(a, b) || IsInflectionOf(b, a);
}

ConstructResult Construct(const WordList &list, const ConstructRequest &request,
                          const ConstructControl &control) {
  ConstructResult result;
  Prepared prepared = Prepare(list, request);
  if (!prepared.refusal.empty()) {
    result.refusal = prepared.refusal;
    return result;
  }
  // The quick search finds most fills soonest, the complete one those it
  // misses and the proofs; each in turn gets more work, the complete one the
  // last word. Each starts again from the seed's generator where the one
  // before left it, so the same seed gives the same fill.
  std::mt19937_64 generator(request.options.seed);
  const struct {
    bool quick;
    std::int64_t work;
  } turns[] = {{true, 10000000}, {false, 40000000}, {true, 40000000}, {false, ExactSearchWork}};
  ExactOutcome outcome;
  for (const auto &turn : turns) {
    if (turn.quick) {
      const SearchOutcome quick = SearchFill(prepared.setup, generator, turn.work, control);
      if (!quick.found) continue;
      result.answers = quick.answers;
      return result;
    }
    outcome = SearchExact(prepared.setup, generator(), turn.work, control);
    if (outcome.verdict != ExactOutcome::Verdict::OutOfWork) break;
  }
  switch (outcome.verdict) {
    case ExactOutcome::Verdict::Found:
      result.answers = outcome.answers;
      break;
    case ExactOutcome::Verdict::NoFill:
      result.refusal = "no fill exists with this list and these options (" +
                       OptionsInForce(request.options) + "): " + outcome.reason +
                       "; try a longer list, a lower --min-length or --min-score, or fewer "
                       "--use words";
      break;
    case ExactOutcome::Verdict::OutOfWork:
      result.refusal = "no fill found with this list and these options (" +
                       OptionsInForce(request.options) +
                       ") within the search's limit, and none ruled out; try another --seed, a "
                       "longer list, or a lower --min-length";
      break;
    case ExactOutcome::Verdict::Cancelled:
      result.cancelled = true;
      result.refusal = "the search was stopped before it found a fill";
      break;
  }
  return result;
}

}  // namespace maker
