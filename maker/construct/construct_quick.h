// The quick search: it finds most fills soonest, and proves nothing.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/construct/construct_candidates.h"

namespace maker {

struct SearchOutcome {
  bool found = false;
  std::vector<std::string> answers;  // the fill; or the closest partial fill
  LetterCounts left{};               // what the closest partial fill left over
};

// The quick search: by choosing each answer's likeliest word, then the
// last few exactly. It gives up after `mostWork` words looked at without a
// fill, proving nothing.
SearchOutcome SearchFill(const SearchSetup &setup, std::mt19937_64 &generator, long mostWork,
                         const ConstructControl &control);

}  // namespace maker
