// Proofs that no fill exists: by the letters' own counts, and by weighing
// letters together.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "maker/construct/construct_candidates.h"

namespace maker {

// Why the words that fit a state cannot use exactly its letters: one
// letter's count, or the letters in all, beyond what they can hold.
struct Shortfall {
  enum class Kind { None, NoWord, TooMany, TooFew, Lengths, Tied };
  Kind kind = Kind::None;
  int letter = 0;         // the letter, or for NoWord the initial
  int have = 0;           // the letters left of it, or in all for Lengths
  int low = 0, high = 0;  // what the words can hold together
};

// In an author's words.
std::string Explain(const Shortfall &shortfall);

// The words of any fill hold exactly the letters left, so under any weights
// per letter they weigh what those letters weigh. Weights under which the
// heaviest word of each open answer, added up, still weigh less than the
// letters left prove that no fill exists, even where every letter's count
// alone can be met: 25 Q but only 9 U, when every word with a Q has a U too.
using LetterWeights = std::array<std::int64_t, 26>;

// Looks for such weights by a perceptron's steps: weights that do not yet
// prove it move towards the letters left and away from the words that
// weigh most under them. Where the words' letters cannot add up to the
// letters left even in fractions of words, this finds weights that prove
// it, after a number of steps that grows as the case is closer to a fill;
// elsewhere it looks for ever. Whole numbers only, so every build takes the
// same steps.
class LetterTie {
 public:
  // `open`: the free answers per initial; `left`: the letters they share.
  LetterTie(const std::vector<Candidate> &candidates, const LetterCounts &open,
            const LetterCounts &left, const LetterWeights &start = {});

  // Goes on looking for about `work` more candidate words weighed; true once
  // the weights are found. Adds the words weighed to `work` done.
  bool Seek(std::int64_t work, std::int64_t &done);
  bool Proved() const { return proved_; }
  // Where the search has come: a state below takes them up from here.
  const LetterWeights &Weights() const { return weights_; }
  // The work of one step: every word weighed once.
  std::int64_t StepWork() const { return std::max<std::int64_t>(shapeCount_, 1); }

  // In an author's words, the letters the proof rests on.
  std::string Explain() const;

  // Until proved: the share of the steps so far, on the scale of MeritUnit,
  // in which a word of these letters was the heaviest of its answer. Those
  // steps' heaviest words add up, on average, to ever nearer the letters
  // left: shared in these fractions, the words make a fill in fractions of
  // words, the relaxation's answer, which a fill of whole words is likeliest
  // near.
  std::int64_t Share(const Candidate &word) const;

 private:
  struct Shape {
    std::uint32_t letterSet = 0;
    std::array<std::uint8_t, 26> counts{};
  };
  // A step: the heaviest words' letters under the weights, and whether they
  // weigh less than the letters left.
  bool Refutes(const LetterWeights &weights, LetterCounts *heaviest,
               std::vector<std::size_t> *chosen = nullptr) const;
  void Simplify();

  std::vector<std::vector<Shape>> shapes_;       // per open initial, each set of letters once
  std::vector<int> open_;                        // per entry of shapes_, its free answers
  std::vector<std::vector<std::int64_t>> uses_;  // per shape, the steps it was heaviest in
  std::array<int, 26> entryOf_{};                // per initial, its entry of shapes_, or -1
  std::int64_t steps_ = 0;
  LetterCounts left_{};
  std::int64_t shapeCount_ = 0;
  LetterWeights weights_{};
  bool proved_ = false;
};

}  // namespace maker
