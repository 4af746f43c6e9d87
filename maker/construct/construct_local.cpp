#include "maker/construct/construct_local.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "maker/construct/construct_tables.h"
#include "puzzle/record.h"

namespace maker {
namespace {

// A letter used too often or too seldom weighs this much at first, and more
// each time the search stands where no exchange brings the letters nearer
// while it is wrong: the letters that stay wrong come to weigh most, and
// what is near for them leads out of where the search stands. Past the most,
// all are halved, so that old troubles fade.
constexpr std::int64_t FirstWeight = 8;
constexpr std::int64_t MostWeight = std::int64_t{1} << 16;
// A word taken out of an answer stays out of the answers of its initial for
// this many exchanges and up to as many more by chance, so that the search
// does not step straight back.
constexpr long TabuExchanges = 5;
// Two answers are refilled exactly, from the letters they and the others
// leave, once this few letters are wrong.
constexpr int RefillReach = 12;
// Without a nearer state in this many exchanges, the search starts afresh.
constexpr long ExchangesPerStart = 4000;
// Of two words equally near, the better merit, give or take chance; a
// letter wrong counts for more than the best merit over the worst.
constexpr int NoiseMerit = 32;
constexpr std::int64_t NearnessUnit = 64;
// Weighing an answer's words, or refilling two answers, costs this much
// beside the words looked at, so that the work stays a measure of time on a
// short list too.
constexpr long StepWork = 64;

class LocalSearch {
 public:
  LocalSearch(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
              const ConstructControl &control)
      : setup_(setup),
        generator_(generator),
        mostWork_(mostWork),
        control_(control),
        anagrams_(setup.candidates),
        tabuUntil_(setup.candidates.size(), 0) {}

  SearchOutcome Run() {
    SearchOutcome outcome;
    if (!PlaceWordsAskedFor()) return outcome;
    MakeBand();
    while (!OutOfWork()) {
      Start();
      long sinceNearer = 0;
      int nearest = std::numeric_limits<int>::max();
      while (!OutOfWork() && sinceNearer < ExchangesPerStart) {
        const int wrong = Wrong();
        if (wrong == 0 || (wrong <= RefillReach && Refill())) {
          Polish();
          outcome.found = true;
          outcome.answers = answers_;
          return outcome;
        }
        if (wrong < nearest) {
          nearest = wrong;
          sinceNearer = 0;
        }
        if (!Exchange()) break;
        ++sinceNearer;
      }
    }
    return outcome;
  }

 private:
  const Candidate &At(int index) const { return setup_.candidates[index]; }
  int InitialOf(std::size_t place) const { return setup_.initials[places_[place]] - 'A'; }
  bool OutOfWork() const {
    if (control_.cancel && control_.cancel->load()) return true;
    return work_ >= mostWork_;
  }

  // Words asked for take a free answer of their initial each, drawn by chance;
  // the other free answers are the search's.
  bool PlaceWordsAskedFor() {
    answers_ = setup_.answers;
    left_ = setup_.letters;
    for (const std::string &word : setup_.use) {
      std::vector<std::size_t> free;
      for (std::size_t i = 0; i < answers_.size(); ++i)
        if (answers_[i].empty() && setup_.initials[i] == word[0]) free.push_back(i);
      if (free.empty()) return false;
      answers_[free[generator_() % free.size()]] = word;
      for (const char c : word) --left_[c - 'A'];
    }
    for (std::size_t i = 0; i < answers_.size(); ++i)
      if (answers_[i].empty()) places_.push_back(i);
    return !places_.empty();
  }

  // Answers are kept within 3 letters or half of the letters per answer, as
  // an author would have them; an initial with no word so near takes any of
  // its own.
  void MakeBand() {
    const int perAnswer = Total(left_) / static_cast<int>(places_.size());
    const int spread = std::max(3, perAnswer / 2);
    const int lo = std::max(setup_.minLength, perAnswer - spread);
    const int hi = std::min(MaxWordLength, perAnswer + spread);
    for (std::size_t i = 0; i < setup_.candidates.size(); ++i) {
      const Candidate &candidate = At(static_cast<int>(i));
      if (candidate.length >= lo && candidate.length <= hi)
        byInitial_[(*candidate.word)[0] - 'A'].push_back(static_cast<int>(i));
    }
    for (std::size_t place = 0; place < places_.size(); ++place) {
      auto &words = byInitial_[InitialOf(place)];
      if (!words.empty()) continue;
      for (std::size_t i = 0; i < setup_.candidates.size(); ++i)
        if ((*At(static_cast<int>(i)).word)[0] - 'A' == InitialOf(place))
          words.push_back(static_cast<int>(i));
    }
  }

  // Every answer its word, each answer in turn the best of the length that
  // shares the letters left evenly among the answers left.
  void Start() {
    weights_.fill(FirstWeight);
    residual_ = left_;
    chosen_.assign(places_.size(), -1);
    stateKey_ = 0;
    std::vector<std::size_t> order(places_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), generator_);
    int lettersLeft = Total(left_);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int target = lettersLeft / static_cast<int>(order.size() - k);
      const int word = Best(order[k], target);
      if (word < 0) continue;
      Put(order[k], word);
      lettersLeft -= At(word).length;
    }
  }

  // The word that brings the letters nearest, for an answer with none yet,
  // of about the length given.
  int Best(std::size_t place, int target) {
    int best = -1;
    std::int64_t bestValue = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t salt = generator_();
    for (const int index : byInitial_[InitialOf(place)]) {
      const Candidate &candidate = At(index);
      const std::int64_t value =
          (Change(candidate, residual_) + FirstWeight * std::abs(candidate.length - target)) *
              NearnessUnit -
          Taste(index, salt);
      if (value >= bestValue || Clashes(index, place, place)) continue;
      best = index;
      bestValue = value;
    }
    work_ += StepWork + static_cast<long>(byInitial_[InitialOf(place)].size());
    return best;
  }

  // How much the weighted wrong letters change when the word is added to
  // what these letters are short of.
  std::int64_t Change(const Candidate &candidate, const LetterCounts &residual) const {
    std::int64_t change = 0;
    for (std::uint32_t set = candidate.letterSet; set != 0; set &= set - 1) {
      const int c = __builtin_ctz(set);
      change += weights_[c] * (std::abs(residual[c] - candidate.counts[c]) - std::abs(residual[c]));
    }
    return change;
  }

  std::int64_t Taste(int index, std::uint64_t salt) const {
    return At(index).merit +
           static_cast<std::int64_t>(Mix(salt ^ static_cast<std::uint64_t>(index)) % NoiseMerit);
  }

  // The one exchange of an answer's word that brings the letters nearest;
  // where none does, the letters still wrong weigh more, and the best is
  // taken all the same.
  bool Exchange() {
    std::size_t bestPlace = 0;
    int best = -1;
    std::int64_t bestChange = 0;
    std::int64_t bestValue = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t salt = generator_();
    for (std::size_t place = 0; place < places_.size(); ++place) {
      const int old = chosen_[place];
      LetterCounts without = residual_;
      std::int64_t removed = 0;
      if (old >= 0) {
        const Candidate &word = At(old);
        for (std::uint32_t set = word.letterSet; set != 0; set &= set - 1) {
          const int c = __builtin_ctz(set);
          without[c] += word.counts[c];
          removed += weights_[c] * (std::abs(without[c]) - std::abs(residual_[c]));
        }
      }
      const auto &words = byInitial_[InitialOf(place)];
      work_ += StepWork + static_cast<long>(words.size());
      for (const int index : words) {
        if (index == old || tabuUntil_[index] > exchanges_) continue;
        const std::int64_t change = removed + Change(At(index), without);
        const std::int64_t value = change * NearnessUnit - Taste(index, salt);
        if (value >= bestValue || Clashes(index, place, place)) continue;
        bestPlace = place;
        best = index;
        bestChange = change;
        bestValue = value;
      }
    }
    if (best < 0) return false;
    if (bestChange >= 0) Weigh();
    const int old = chosen_[bestPlace];
    if (old >= 0) {
      tabuUntil_[old] =
          exchanges_ + TabuExchanges + static_cast<long>(generator_() % (TabuExchanges + 1));
      Remove(bestPlace);
    }
    Put(bestPlace, best);
    ++exchanges_;
    return true;
  }

  void Weigh() {
    bool halve = false;
    for (int c = 0; c < 26; ++c)
      if (residual_[c] != 0) halve = (++weights_[c] >= MostWeight) || halve;
    if (halve)
      for (std::int64_t &weight : weights_) weight = std::max(FirstWeight, weight / 2);
  }

  // Two answers' words exchanged at once for two whose letters are exactly
  // what the two and the rest leave: each word of the first that fits, and a
  // look-up of the rest among the words of the second's initial.
  bool Refill() {
    if (!tried_.insert(stateKey_).second) return false;
    const std::size_t count = places_.size();
    const std::size_t offset = generator_() % count;
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t j = i + 1; j < count; ++j) {
        const std::size_t a = (i + offset) % count, b = (j + offset) % count;
        if (RefillPair(a, b)) return true;
        if (OutOfWork()) return false;
      }
    return false;
  }

  bool RefillPair(std::size_t a, std::size_t b) {
    work_ += StepWork;
    LetterCounts letters = residual_;
    for (const std::size_t place : {a, b})
      for (int c = 0; c < 26; ++c) letters[c] += At(chosen_[place]).counts[c];
    for (const int count : letters)
      if (count < 0) return false;
    const auto [first, second] = BestPair(a, b, letters);
    if (first < 0) return false;
    Replace(a, first);
    Replace(b, second);
    return true;
  }

  // A fill found, every two answers take the best scored two words of just
  // their letters.
  void Polish() {
    for (std::size_t a = 0; a < places_.size(); ++a)
      for (std::size_t b = a + 1; b < places_.size(); ++b) {
        LetterCounts letters{};
        for (const std::size_t place : {a, b})
          for (int c = 0; c < 26; ++c) letters[c] += At(chosen_[place]).counts[c];
        const auto [first, second] = BestPair(a, b, letters);
        if (first < 0 ||
            At(first).merit + At(second).merit <= At(chosen_[a]).merit + At(chosen_[b]).merit)
          continue;
        Replace(a, first);
        Replace(b, second);
      }
  }

  // The best scored words for two answers whose letters are just these: each
  // word of the first's initial that fits, and a look-up of the rest among
  // those of the second's; none gives away one of the other answers.
  std::pair<int, int> BestPair(std::size_t a, std::size_t b, const LetterCounts &letters) {
    const std::uint64_t key = LetterKey(letters);
    const std::uint32_t available = LettersIn(letters);
    const int secondInitial = InitialOf(b);
    const auto &words = byInitial_[InitialOf(a)];
    work_ += StepWork + static_cast<long>(words.size());
    std::pair<int, int> best{-1, -1};
    int bestMerit = std::numeric_limits<int>::min();
    for (const int first : words) {
      const Candidate &word = At(first);
      if (!Fits(word, letters, available)) continue;
      LetterCounts rest = letters;
      for (int c = 0; c < 26; ++c) rest[c] -= word.counts[c];
      for (const int second : anagrams_.Find(key - word.letterKey)) {
        const Candidate &other = At(second);
        if ((*other.word)[0] - 'A' != secondInitial || word.merit + other.merit <= bestMerit ||
            !SameLetters(other, rest) || GiveAway(word, other) || Clashes(first, a, b) ||
            Clashes(second, a, b))
          continue;
        best = {first, second};
        bestMerit = word.merit + other.merit;
      }
    }
    return best;
  }

  void Replace(std::size_t place, int index) {
    if (chosen_[place] >= 0) Remove(place);
    Put(place, index);
  }

  // The word would give away one of the other answers the search chose.
  bool Clashes(int index, std::size_t except, std::size_t alsoExcept) const {
    for (std::size_t place = 0; place < places_.size(); ++place)
      if (place != except && place != alsoExcept && chosen_[place] >= 0 &&
          GiveAway(At(index), At(chosen_[place])))
        return true;
    return false;
  }

  void Put(std::size_t place, int index) {
    const Candidate &word = At(index);
    chosen_[place] = index;
    answers_[places_[place]] = *word.word;
    for (int c = 0; c < 26; ++c) residual_[c] -= word.counts[c];
    stateKey_ += Mix(place * setup_.candidates.size() + static_cast<std::size_t>(index));
  }

  void Remove(std::size_t place) {
    const int index = chosen_[place];
    const Candidate &word = At(index);
    for (int c = 0; c < 26; ++c) residual_[c] += word.counts[c];
    chosen_[place] = -1;
    answers_[places_[place]].clear();
    stateKey_ -= Mix(place * setup_.candidates.size() + static_cast<std::size_t>(index));
  }

  // Letters used too often or too seldom, each once, answers with no word
  // counted as none.
  int Wrong() const {
    int wrong = 0;
    for (const int count : residual_) wrong += std::abs(count);
    for (const int index : chosen_)
      if (index < 0) return std::numeric_limits<int>::max();
    return wrong;
  }

  const SearchSetup &setup_;
  std::mt19937_64 &generator_;
  const long mostWork_;
  const ConstructControl &control_;
  const AnagramIndex anagrams_;
  long work_ = 0;
  long exchanges_ = 0;
  std::vector<long> tabuUntil_;  // per candidate
  std::array<std::vector<int>, 26> byInitial_;

  std::vector<std::string> answers_;
  LetterCounts left_{};              // the letters the search's answers share
  std::vector<std::size_t> places_;  // the answers the search fills
  std::vector<int> chosen_;          // per place, the candidate there, or -1
  LetterCounts residual_{};          // left less the chosen words' letters
  std::array<std::int64_t, 26> weights_{};
  std::uint64_t stateKey_ = 0;
  std::unordered_set<std::uint64_t> tried_;  // states whose pairs were refilled in vain
};

}  // namespace

SearchOutcome SearchLocal(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
                          const ConstructControl &control) {
  return LocalSearch(setup, generator, mostWork, control).Run();
}

}  // namespace maker
