#include "maker/construct/construct.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "maker/construct/construct_exact.h"
#include "maker/construct/construct_local.h"
#include "maker/construct/construct_merits.h"
#include "maker/construct/construct_quick.h"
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

// Remedies the options leave no room for are not offered: no lower score
// than none, no fewer words to use than none.
unsigned OpenRemedies(const ConstructOptions &options) {
  unsigned open = AnotherSeed | LongerList | ShorterAnswersWritten | LongerAuthorTitle;
  if (options.minLength > 1) open |= LowerMinLength;
  if (options.minScore > 0) open |= LowerMinScore;
  if (!options.use.empty()) open |= FewerUseWords;
  return open;
}

struct Prepared {
  SearchSetup setup;
  ConstructRefusal refusal;
};

Prepared Prepare(const WordList &list, const ConstructRequest &request) {
  Prepared prepared;
  SearchSetup &setup = prepared.setup;
  const ConstructOptions &options = request.options;
  auto refuse = [&](std::string why, unsigned remedies = 0, std::string useWord = {}) {
    prepared.refusal = ConstructRefusal(std::move(why), remedies, std::move(useWord));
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
      return refuse(std::string("no answer beginning with ") + word[0] + " is left for it",
                    FewerUseWords, word);
    for (const char c : word) ++useLetters[c - 'A'];
    setup.use.push_back(word);
    taken.push_back(word);
  }
  const LetterCounts beyond = Excess(useLetters, setup.letters);
  if (Total(beyond) > 0)
    return refuse(
        "the words to use need letters the quotation has no more of: " + ListCounts(beyond),
        FewerUseWords);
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
                      " letters",
                  LowerMinLength | ShorterAnswersWritten);
  const std::set<std::string> avoid(options.avoid.begin(), options.avoid.end());
  const std::uint32_t available = LettersIn(left);
  StemTable stems(request.lexicon);
  std::vector<Candidate> takenWords;
  for (const std::string &word : taken) {
    takenWords.push_back(MakeCandidate(word, 0));
    takenWords.back().stems = stems.Of(word);
  }
  std::vector<StemIds> quotationStems;
  for (const std::string &word : request.quotationWords) quotationStems.push_back(stems.Of(word));
  const bool judgeFamiliarity = request.familiar != nullptr && !list.scoresSayFamiliarity;
  LetterCounts found{};
  for (const ListedWord &listed : list.words) {
    const std::string &word = listed.word;
    const int length = static_cast<int>(word.size());
    if (length < options.minLength || length > MaxWordLength || listed.score < options.minScore ||
        freeInitials[word[0] - 'A'] == 0 || avoid.count(word) != 0)
      continue;
    Candidate candidate = MakeCandidate(word, listed.score);
    if (!Fits(candidate, left, available)) continue;
    // The lemmas only of the words that fit, as they take most of the time here.
    const StemTable::Weighed weighed =
        stems.Weigh(listed.wordLengths.empty() ? word : WrittenWord(listed));
    candidate.stems = weighed.ids;
    if (weighed.familyUnfit ||
        std::any_of(takenWords.begin(), takenWords.end(),
                    [&](const Candidate &other) { return GiveAway(candidate, other); }))
      continue;
    auto lower = [&](int merit) {
      candidate.score = std::max(0, candidate.score - merit);
      candidate.merit -= merit;
    };
    if (std::any_of(quotationStems.begin(), quotationStems.end(),
                    [&](const StemIds &ids) { return ShareStem(candidate.stems, ids); }))
      lower(QuotationStemMerit);
    if (judgeFamiliarity && !request.familiar->Knows(listed)) lower(UnfamiliarMerit);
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
                      " and fits the quotation's letters (" + OptionsInForce(options) + ")",
                  LongerList | LowerMinLength | LowerMinScore | FewerUseWords);

  return prepared;
}

// The answers as a puzzle text writes them: a phrase of the list with its
// words parted, the answers written by the author as they are.
std::vector<std::string> WrittenAnswers(const WordList &list,
                                        const std::vector<std::string> &answers) {
  std::vector<std::string> written = answers;
  for (const ListedWord &listed : list.words) {
    if (listed.wordLengths.empty()) continue;
    for (std::string &answer : written)
      if (answer == listed.word) answer = WrittenWord(listed);
  }
  return written;
}

// The familiar words alone, for the first turns of the quick and the local
// search; all of them where an answer's initial begins none.
SearchSetup FamiliarOnly(const SearchSetup &setup) {
  SearchSetup familiar = setup;
  familiar.candidates.clear();
  std::uint32_t initials = 0;
  for (const Candidate &candidate : setup.candidates)
    if (candidate.score >= FamiliarScore) {
      familiar.candidates.push_back(candidate);
      initials |= 1u << ((*candidate.word)[0] - 'A');
    }
  for (std::size_t i = 0; i < setup.answers.size(); ++i)
    if (setup.answers[i].empty() && (initials & (1u << (setup.initials[i] - 'A'))) == 0)
      return setup;
  return familiar;
}

// Past this many letters per answer the search finds few fills, and those
// slowly, as long words are few: most acrostics' answers are shorter.
constexpr int LongAnswerLetters = 12;

bool LongAnswers(const SearchSetup &setup) {
  const int open = Total(OpenAfterUse(setup));
  return open > 0 && Total(LeftAfterUse(setup)) > LongAnswerLetters * open;
}

// The first turn's words: each seed leaves a share of them out, so that the
// words that take the hardest letters best are not in every seed's fill
// unless the letters need them; the later turns have them all. An initial
// left with none keeps all of its own.
constexpr int LeftOutOfFour = 1;

SearchSetup SomeLeftOut(const SearchSetup &setup, std::mt19937_64 &generator) {
  SearchSetup some = setup;
  some.candidates.clear();
  std::array<int, 26> kept{};
  for (const Candidate &candidate : setup.candidates)
    if (generator() % 4 >= LeftOutOfFour) {
      some.candidates.push_back(candidate);
      ++kept[(*candidate.word)[0] - 'A'];
    }
  for (const Candidate &candidate : setup.candidates)
    if (kept[(*candidate.word)[0] - 'A'] == 0) some.candidates.push_back(candidate);
  return some;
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
  // Every ending below keeps all of the shorter word but its last letter.
  if (word.substr(0, base.size() - 1) != base.substr(0, base.size() - 1)) return false;
  using namespace std::string_view_literals;
  for (const std::string_view ending : {"S"sv, "ES"sv, "ED"sv, "ING"sv})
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

bool GiveAway(const Candidate &a, const Candidate &b) {
  if (ShareStem(a.stems, b.stems) || *a.word == *b.word) return true;
  const std::string &x = *a.word, &y = *b.word;
  return x[0] == y[0] && (IsInflectionOf(x, y) || IsInflectionOf(y, x));
}

std::string PhraseRefusal(const ConstructRefusal &refusal, const RemedyTerms &terms) {
  std::string text = refusal.reason;
  if (!refusal.useWord.empty()) {
    std::string named = terms.useWord;
    const std::size_t at = named.find("%s");
    if (at != std::string::npos) named.replace(at, 2, refusal.useWord);
    text = named + ": " + text;
  }
  const std::pair<Remedy, const std::string *> names[] = {
      {AnotherSeed, &terms.anotherSeed},
      {LongerList, &terms.longerList},
      {LowerMinLength, &terms.lowerMinLength},
      {LowerMinScore, &terms.lowerMinScore},
      {FewerUseWords, &terms.fewerUseWords},
      {ShorterAnswersWritten, &terms.shorterAnswersWritten},
      {LongerAuthorTitle, &terms.longerAuthorTitle}};
  std::vector<std::string> remedies;
  for (const auto &[remedy, name] : names)
    if ((refusal.remedies & remedy) != 0) remedies.push_back(*name);
  for (std::size_t i = 0; i < remedies.size(); ++i) {
    const bool last = i + 1 == remedies.size();
    text += i == 0 ? "; try " : last ? (remedies.size() > 2 ? ", or " : " or ") : ", ";
    text += remedies[i];
  }
  return text;
}

ConstructResult Construct(const WordList &list, const ConstructRequest &request,
                          const ConstructControl &control) {
  ConstructResult result;
  Prepared prepared = Prepare(list, request);
  if (!prepared.refusal.reason.empty()) {
    result.refusal = prepared.refusal;
    result.refusal.remedies &= OpenRemedies(request.options);
    return result;
  }
  // The quick search finds most fills soonest; the local search those of
  // few, long answers, first from the familiar words only, as it finds them
  // about as often among those alone; the complete one the proofs. The
  // complete one's first turn is short, and comes before the local search's,
  // as it settles small requests at once and most proofs soon; past it, a
  // fill the others missed is found far sooner by the local search over all
  // the words than by more of the complete one, so that has most of the
  // author's wait, and the complete one the last word. Each starts again
  // from the seed's generator where the one before left it, so the same
  // seed gives the same fill.
  std::mt19937_64 generator(request.options.seed);
  AddTaste(prepared.setup.candidates, generator);
  const SearchSetup familiar = FamiliarOnly(prepared.setup);
  const SearchSetup firstWords = SomeLeftOut(familiar, generator);
  enum class Search { Quick, Local, Exact };
  const int letters = Total(prepared.setup.letters);
  const bool isShort = letters <= ShortQuotation;
  const struct {
    Search search;
    const SearchSetup &setup;
    std::int64_t work;
  } turns[] = {{Search::Quick, firstWords, 20000000},
               {Search::Exact, prepared.setup, 20000000},
               {Search::Local, familiar, isShort ? 160000000 : 800000000},
               {Search::Quick, prepared.setup, 20000000},
               {Search::Local, prepared.setup, isShort ? 240000000 : 1700000000},
               {Search::Exact, prepared.setup, ExactSearchWork(letters)}};
  // The front end hears of the whole, not of one turn: the work of the turns
  // before, and the most answers placed together in any.
  std::int64_t allWork = 0, workBefore = 0;
  for (const auto &turn : turns) allWork += turn.work;
  int mostPlaced = 0;
  ConstructControl turnControl;
  turnControl.cancel = control.cancel;
  if (control.progress)
    turnControl.progress = [&](const ConstructProgress &progress) {
      mostPlaced = std::max(mostPlaced, progress.mostPlaced);
      control.progress({workBefore + std::min(progress.work, progress.workLimit), allWork,
                        progress.answers, mostPlaced});
    };
  ExactOutcome outcome;
  for (const auto &turn : turns) {
    SearchOutcome found;
    switch (turn.search) {
      case Search::Quick:
        found = SearchFill(turn.setup, generator, turn.work, turnControl);
        break;
      case Search::Local:
        found = SearchLocal(turn.setup, generator, turn.work, turnControl);
        break;
      case Search::Exact:
        outcome = SearchExact(turn.setup, generator(), turn.work, turnControl);
        break;
    }
    if (found.found) {
      result.answers = found.answers;
      result.written = WrittenAnswers(list, result.answers);
      return result;
    }
    if (turn.search == Search::Exact && outcome.verdict != ExactOutcome::Verdict::OutOfWork) break;
    workBefore += turn.work;
  }
  switch (outcome.verdict) {
    case ExactOutcome::Verdict::Found:
      result.answers = outcome.answers;
      result.written = WrittenAnswers(list, result.answers);
      break;
    case ExactOutcome::Verdict::NoFill:
      result.refusal =
          ConstructRefusal("no fill exists with this list and these options (" +
                               OptionsInForce(request.options) + "): " + outcome.reason,
                           LongerList | LowerMinLength | LowerMinScore | FewerUseWords);
      break;
    case ExactOutcome::Verdict::OutOfWork:
      result.refusal = ConstructRefusal("no fill found with this list and these options (" +
                                            OptionsInForce(request.options) +
                                            ") within the search's limit, and none ruled out",
                                        AnotherSeed | LongerList | LowerMinLength);
      break;
    case ExactOutcome::Verdict::Cancelled:
      result.cancelled = true;
      result.refusal = ConstructRefusal("the search was stopped before it found a fill");
      break;
  }
  if (result.Refused() && !result.cancelled && LongAnswers(prepared.setup))
    result.refusal.remedies |= LongerAuthorTitle;
  result.refusal.remedies &= OpenRemedies(request.options);
  return result;
}

}  // namespace maker
