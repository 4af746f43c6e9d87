// Problems found in a puzzle source. They are values, not output: the command
// line prints them, the tests read them.
#pragma once

#include <string>
#include <vector>

namespace maker {

struct Diagnostic {
  int line = 0;  // 0 when the problem belongs to the source as a whole
  std::string message;
};

using Diagnostics = std::vector<Diagnostic>;

// Where a problem lies: a line of a puzzle text, or an item of a file from
// another tool, which has no lines worth naming ("clue B").
struct Place {
  int line = 0;
  std::string item;
};

inline Diagnostic At(const Place &place, std::string message) {
  if (!place.item.empty()) message = place.item + ": " + message;
  return {place.line, std::move(message)};
}

}  // namespace maker
