// The acrostic files of tests/native/acrostics and what the maker makes of
// them: records compared byte for byte, details field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "maker/formats/puzzle_file.h"

namespace maker_test {

inline std::string Acrostic(const std::string &name) {
  std::ifstream in(VORLIX_SOURCE_DIR "/tests/native/acrostics/" + name, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Every fixture of every format; the Windows maker has no zip reader.
inline const char *const kAcrostics[] = {"ed.apz",          "ed-crosswordnexus.apz",
                                         "ed-kotwords.apz", "ed.jpz",
#ifndef _WIN32
                                         "ed-zipped.jpz",
#endif
                                         "ed-kotwords.jpz", "ed.ipuz",
                                         "ed-forkyz.ipuz",  "ed.json",
                                         "ed-wrapped.json"};

inline bool SameRecord(const TPuzzleRecord &a, const TPuzzleRecord &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// As html, dump and export read a source: clues whole in the details, cut for
// the record.
inline maker::CompileResult CompileWhole(const std::string &bytes) {
  maker::ImportOptions options;
  options.shortenClues = true;
  maker::CompileResult result = maker::CompilePuzzleSource(bytes, options);
  if (!result.record) throw std::runtime_error("not compiled: " + bytes.substr(0, 200));
  return result;
}

inline void ExpectSameDetails(const maker::PuzzleDetails &actual,
                              const maker::PuzzleDetails &expected, const std::string &what) {
  EXPECT_EQ(actual.title, expected.title) << what;
  EXPECT_EQ(actual.author, expected.author) << what;
  EXPECT_EQ(actual.copyright, expected.copyright) << what;
  EXPECT_EQ(actual.notes, expected.notes) << what;
  EXPECT_EQ(actual.completion, expected.completion) << what;
  EXPECT_EQ(actual.clues, expected.clues) << what;
  EXPECT_EQ(actual.byline, expected.byline) << what;
  EXPECT_EQ(actual.quotation, expected.quotation) << what;
}

}  // namespace maker_test
