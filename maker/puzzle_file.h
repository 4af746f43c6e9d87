// Any puzzle source the maker takes, told apart by its content: a puzzle
// text, or an acrostic file of another tool (APZ, JPZ zipped or not, iPuz,
// XWordInfo JSON).
#pragma once

#include <string>

#include "maker/import.h"

namespace maker {

constexpr std::size_t MaxSourceSize = 16u << 20;

enum class SourceFormat { Text, Apz, Jpz, Ipuz, XWordInfo };

const char *FormatName(SourceFormat format);

// Looks at the first bytes only; a malformed file of a format is still that
// format, so its reader can say what is wrong with it.
SourceFormat DetectFormat(const std::string &bytes);

// Throws ImportError for a file of another tool that is not of its form;
// everything else comes back as diagnostics. options.columns goes with files
// of other tools only: a puzzle text gives its width itself.
CompileResult CompilePuzzleSource(const std::string &bytes, const ImportOptions &options);

}  // namespace maker
