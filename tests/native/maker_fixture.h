// A small puzzle text shared by the maker tests: an apostrophe, a hyphen, a
// word that runs on into the next row, and a black rest of the last row.
#pragma once

#include <string>

#include "maker/model/compiler.h"

namespace maker_test {

// Laid out in 5 columns:  ED'S.
//                         DEAD-
//                         END..
inline const std::string kFixture =
    "# Fixture\n"
    "Columns: 5\n"
    "Author: Ed\n"
    "Quotation:\n"
    "  Ed's dead-end.\n"
    "Words:\n"
    "  EDS = Short names\n"
    "  DEADEND = Cul-de-sac\n";

// The least a player can be: "MZ", the pointer to its PE header there, and
// the header of an executable image with no sections.
inline std::string SmallWindowsProgram() {
  std::string program(0x40 + 24, '\0');
  program.replace(0, 2, "MZ");
  program[0x3C] = 0x40;
  program.replace(0x40, 4, std::string("PE\0\0", 4));
  program[0x40 + 22] = 0x02;  // an executable image
  return program;
}

inline TPuzzleRecord CompileOrDie(const std::string &text) {
  maker::CompileResult result = maker::CompilePuzzleText(text);
  if (!result.record) {
    std::string report;
    for (const auto &d : result.diagnostics)
      report += std::to_string(d.line) + ": " + d.message + "\n";
    throw std::runtime_error("fixture does not compile:\n" + report);
  }
  return *result.record;
}

}  // namespace maker_test
