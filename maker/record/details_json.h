// The details as JSON, the one form the page and the puzzle program carry
// them in beside their record.
#pragma once

#include <string>

#include "maker/model/puzzle_details.h"

namespace maker {

// One JSON object, every key left out that has nothing to say; no "<" in
// it, so it cannot end the element of a page it is in.
std::string DetailsJson(const PuzzleDetails &details);

// Nothing of them when the text is no JSON object; clues only when all are texts.
PuzzleDetails DetailsOfJson(const std::string &json);

}  // namespace maker
