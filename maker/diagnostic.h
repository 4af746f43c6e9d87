// Problems found in a puzzle text. They are values, not output: the command
// line prints them, the tests read them.
#pragma once

#include <string>
#include <vector>

namespace maker {

struct Diagnostic {
  int line = 0;  // 0 when the problem belongs to the text as a whole
  std::string message;
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace maker
