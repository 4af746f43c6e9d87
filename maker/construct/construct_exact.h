// A complete search for a fill: it finds one whenever the candidates allow
// it, or proves that none exists, within a fixed amount of work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/construct/construct_candidates.h"

namespace maker {

struct ExactOutcome {
  enum class Verdict { Found, NoFill, OutOfWork, Cancelled };
  Verdict verdict = Verdict::OutOfWork;
  std::vector<std::string> answers;  // the fill, per answer, when found
  std::string reason;                // for NoFill: what the answers cannot meet
};

// The most work a search of these many letters does before it gives up
// unsettled, candidate words weighed: what the author's wait (ShortQuotation)
// leaves after the other searches' turns.
std::int64_t ExactSearchWork(int letters);

// Gives up after `mostWork`, proving nothing, so a caller may try another way
// first; with ExactSearchWork, the search as complete as it gets.
ExactOutcome SearchExact(const SearchSetup &setup, std::uint64_t seed, std::int64_t mostWork,
                         const ConstructControl &control);

}  // namespace maker
