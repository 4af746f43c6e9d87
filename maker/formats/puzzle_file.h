// Any puzzle source the maker takes, told apart by its content: a puzzle
// text, or an acrostic file of another tool (APZ, JPZ zipped or not, iPuz,
// XWordInfo JSON).
#pragma once

#include <string>

#include "maker/formats/import.h"

namespace maker {

constexpr std::size_t MaxSourceSize = 4u << 20;

enum class SourceFormat { Text, Apz, Jpz, Ipuz, XWordInfo };

const char *FormatName(SourceFormat format);

struct Recognised {
  SourceFormat format = SourceFormat::Text;
  // Empty when the file is of that format; else it fits none, the format is
  // the one it comes closest to, and this says what it lacks.
  std::string misfit;
};

// Told by structure: an XML file by its root element (APZ's <puzzle>,
// Crossword Compiler's <crossword-compiler-applet>, <crossword-compiler> or
// <rectangular-puzzle>, or a <rectangular-puzzle> inside), a JSON file by its keys (an ipuz.org
// "version" or "kind"; XWordInfo's "answerKey", or its packed "data"). A malformed file is taken
// for the likelier format, so that its reader says what is wrong.
Recognised Recognise(const std::string &bytes);

SourceFormat DetectFormat(const std::string &bytes);

// Puzzles take kilobytes; the readers need not meet gigabytes. Throws
// ImportError for a source larger than MaxSourceSize.
void RefuseOversizedSource(const std::string &bytes);

// Throws ImportError for a file of another tool that is not of its form;
// everything else comes back as diagnostics. options.columns goes with files
// of other tools only: a puzzle text gives its width itself.
CompileResult CompilePuzzleSource(const std::string &bytes, const ImportOptions &options);

// Whether a file written from the record compiles back to it, byte for byte,
// its clues cut to the record's 80 characters as the record's were.
bool ReadsBackAs(const std::string &bytes, const TPuzzleRecord &record);

}  // namespace maker
