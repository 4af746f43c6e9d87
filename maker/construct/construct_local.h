// The local search: every answer holds a word from the start, letters used
// too often or too seldom as may be, and one answer's word at a time is
// exchanged for the one that brings the letters nearest the quotation's;
// near a fill, two answers at a time are refilled exactly. Quotations of few,
// long answers have few fills, which the quick search, choosing answers one
// after another, seldom reaches; this one does. It proves nothing.
#pragma once

#include <random>

#include "maker/construct/construct.h"
#include "maker/construct/construct_candidates.h"
#include "maker/construct/construct_quick.h"

namespace maker {

// Gives up after `mostWork` words looked at without a fill.
SearchOutcome SearchLocal(const SearchSetup &setup, std::mt19937_64 &generator,
                          std::int64_t mostWork, const ConstructControl &control);

}  // namespace maker
