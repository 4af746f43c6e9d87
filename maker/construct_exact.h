// A complete search for a fill: it finds one whenever the candidates allow
// it, or proves that none exists, within a fixed amount of work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "maker/construct.h"
#include "maker/construct_search.h"

namespace maker {

struct ExactOutcome {
  enum class Verdict { Found, NoFill, OutOfWork, Cancelled };
  Verdict verdict = Verdict::OutOfWork;
  std::vector<std::string> answers;  // the fill, per answer, when found
  std::string reason;                // for NoFill: what the answers cannot meet
};

ExactOutcome SearchExact(const SearchSetup &setup, std::uint64_t seed,
                         const ConstructControl &control);

}  // namespace maker
