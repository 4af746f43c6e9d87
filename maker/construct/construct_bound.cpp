#include "maker/construct/construct_bound.h"

#include "maker/construct/construct_merits.h"
#include "maker/model/text_util.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace maker {
namespace {

std::int64_t Weigh(const LetterWeights &weights, const LetterCounts &counts) {
  std::int64_t sum = 0;
  for (int c = 0; c < 26; ++c) sum += weights[c] * counts[c];
  return sum;
}

// "25 Q", "25 Q and 3 Z", "25 Q, 3 Z, 2 X and 4 other letters".
std::string Named(const std::vector<int> &letters, const LetterCounts &left) {
  constexpr std::size_t MostNamed = 3;
  const std::size_t named = std::min(letters.size(), MostNamed);
  std::vector<std::string> items;
  for (std::size_t i = 0; i < named; ++i)
    items.push_back(std::to_string(left[letters[i]]) + " " + static_cast<char>('A' + letters[i]));
  const std::size_t others = letters.size() - named;
  if (others > 0)
    items.push_back(std::to_string(others) + " other letter" + (others == 1 ? "" : "s"));
  return JoinWithAnd(items);
}

}  // namespace

std::string Explain(const Shortfall &shortfall) {
  const std::string letter(1, static_cast<char>('A' + shortfall.letter));
  switch (shortfall.kind) {
    case Shortfall::Kind::NoWord:
      return "no word of the list that begins with " + letter +
             " fits the letters the other answers leave";
    case Shortfall::Kind::TooMany:
      return "the quotation has " + std::to_string(shortfall.have) + " " + letter +
             " but the words that fit the answers can hold at most " +
             std::to_string(shortfall.high) + " of them together";
    case Shortfall::Kind::TooFew:
      return "the words that fit the answers need at least " + std::to_string(shortfall.low) + " " +
             letter + " together but the quotation has " + std::to_string(shortfall.have);
    case Shortfall::Kind::Lengths:
      return "the words that fit the answers hold " + std::to_string(shortfall.low) + " to " +
             std::to_string(shortfall.high) + " letters together but the quotation has " +
             std::to_string(shortfall.have);
    case Shortfall::Kind::Tied:  // below the root only, where no author is told of it
    case Shortfall::Kind::None:
      break;
  }
  return {};
}

LetterTie::LetterTie(const std::vector<Candidate> &candidates, const LetterCounts &open,
                     const LetterCounts &left, const LetterWeights &start)
    : left_(left), weights_(start) {
  std::array<std::vector<Shape>, 26> byInitial;
  entryOf_.fill(-1);
  for (const Candidate &candidate : candidates) {
    const int initial = (*candidate.word)[0] - 'A';
    if (open[initial] > 0) byInitial[initial].push_back({candidate.letterSet, candidate.counts});
  }
  // Anagrams weigh the same under any weights: one of them serves.
  const auto byCounts = [](const Shape &a, const Shape &b) { return a.counts < b.counts; };
  const auto sameCounts = [](const Shape &a, const Shape &b) { return a.counts == b.counts; };
  for (int c = 0; c < 26; ++c) {
    std::vector<Shape> &shapes = byInitial[c];
    if (shapes.empty()) continue;
    std::sort(shapes.begin(), shapes.end(), byCounts);
    shapes.erase(std::unique(shapes.begin(), shapes.end(), sameCounts), shapes.end());
    shapeCount_ += static_cast<std::int64_t>(shapes.size());
    entryOf_[c] = static_cast<int>(shapes_.size());
    uses_.emplace_back(shapes.size(), 0);
    shapes_.push_back(std::move(shapes));
    open_.push_back(open[c]);
  }
}

bool LetterTie::Refutes(const LetterWeights &weights, LetterCounts *heaviest,
                        std::vector<std::size_t> *chosen) const {
  std::int64_t most = 0;
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    const Shape *best = nullptr;
    std::int64_t bestWeight = 0;
    for (const Shape &shape : shapes_[i]) {
      std::int64_t weight = 0;
      for (std::uint32_t set = shape.letterSet; set != 0; set &= set - 1) {
        const int c = __builtin_ctz(set);
        weight += weights[c] * shape.counts[c];
      }
      if (best == nullptr || weight > bestWeight) {
        best = &shape;
        bestWeight = weight;
      }
    }
    if (best == nullptr) return true;  // an answer no word fits
    if (chosen) (*chosen)[i] = static_cast<std::size_t>(best - shapes_[i].data());
    most += open_[i] * bestWeight;
    if (heaviest)
      for (int c = 0; c < 26; ++c) (*heaviest)[c] += open_[i] * best->counts[c];
  }
  return most < Weigh(weights, left_);
}

bool LetterTie::Seek(std::int64_t work, std::int64_t &done) {
  if (proved_) return true;
  const std::int64_t perStep = StepWork();
  std::vector<std::size_t> chosen(shapes_.size());
  for (std::int64_t spent = 0; spent < work; spent += perStep) {
    done += perStep;
    LetterCounts heaviest{};
    if (Refutes(weights_, &heaviest, &chosen)) {
      proved_ = true;
      Simplify();
      return true;
    }
    ++steps_;
    for (std::size_t i = 0; i < shapes_.size(); ++i) ++uses_[i][chosen[i]];
    for (int c = 0; c < 26; ++c) weights_[c] += left_[c] - heaviest[c];
  }
  return false;
}

// The fewest letters the proof can rest on, for the author to be told of:
// the lightest weights dropped while the rest still prove it.
void LetterTie::Simplify() {
  std::vector<int> letters;
  for (int c = 0; c < 26; ++c)
    if (weights_[c] != 0) letters.push_back(c);
  std::stable_sort(letters.begin(), letters.end(),
                   [&](int a, int b) { return std::llabs(weights_[a]) < std::llabs(weights_[b]); });
  for (const int c : letters) {
    LetterWeights fewer = weights_;
    fewer[c] = 0;
    if (Refutes(fewer, nullptr)) weights_ = fewer;
  }
}

std::int64_t LetterTie::Share(const Candidate &word) const {
  const int entry = entryOf_[(*word.word)[0] - 'A'];
  if (entry < 0 || steps_ == 0) return 0;
  const std::vector<Shape> &shapes = shapes_[static_cast<std::size_t>(entry)];
  const auto at =
      std::lower_bound(shapes.begin(), shapes.end(), word.counts,
                       [](const Shape &shape, const std::array<std::uint8_t, 26> &counts) {
                         return shape.counts < counts;
                       });
  if (at == shapes.end() || at->counts != word.counts) return 0;
  return uses_[static_cast<std::size_t>(entry)][static_cast<std::size_t>(at - shapes.begin())] *
         MeritUnit / steps_;
}

std::string LetterTie::Explain() const {
  // The heavier letters are those the quotation has more of than the words
  // can hold; the lighter, those it has fewer of than they need.
  std::vector<int> more, fewer;
  for (int c = 0; c < 26; ++c) {
    if (weights_[c] > 0) more.push_back(c);
    if (weights_[c] < 0) fewer.push_back(c);
  }
  const auto heavierFirst = [&](int a, int b) {
    return std::llabs(weights_[a]) > std::llabs(weights_[b]);
  };
  std::stable_sort(more.begin(), more.end(), heavierFirst);
  std::stable_sort(fewer.begin(), fewer.end(), heavierFirst);
  const std::string words = "the words that fit the answers ";
  if (more.empty())
    return words + "need more than the quotation's " + Named(fewer, left_) + " together";
  if (fewer.empty())
    return words + "cannot hold the quotation's " + Named(more, left_) + " together";
  return words + "cannot hold the quotation's " + Named(more, left_) + " together with only its " +
         Named(fewer, left_);
}

}  // namespace maker
