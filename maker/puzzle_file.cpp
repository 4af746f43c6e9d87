#include "maker/puzzle_file.h"

#include "maker/text_util.h"
#include "maker/unzip.h"

namespace maker {
namespace {

std::string_view Start(const std::string &bytes) {
  std::string_view start(bytes);
  if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
  while (!start.empty() &&
         (start[0] == ' ' || start[0] == '\t' || start[0] == '\r' || start[0] == '\n'))
    start.remove_prefix(1);
  return start.substr(0, 512);
}

ImportedPuzzle Read(SourceFormat format, const std::string &bytes) {
  switch (format) {
    case SourceFormat::Apz:
      return ReadApz(bytes);
    case SourceFormat::Jpz:
      return ReadJpz(bytes);
    case SourceFormat::Ipuz:
      return ReadIpuz(bytes);
    case SourceFormat::XWordInfo:
    case SourceFormat::Text:
      break;
  }
  return ReadXWordInfo(bytes);
}

}  // namespace

const char *FormatName(SourceFormat format) {
  switch (format) {
    case SourceFormat::Apz:
      return "APZ";
    case SourceFormat::Jpz:
      return "JPZ";
    case SourceFormat::Ipuz:
      return "iPuz";
    case SourceFormat::XWordInfo:
      return "XWordInfo JSON";
    case SourceFormat::Text:
      break;
  }
  return "puzzle text";
}

SourceFormat DetectFormat(const std::string &bytes) {
  if (IsZip(bytes)) return SourceFormat::Jpz;
  const std::string_view start = Start(bytes);
  // APZ gives its version in <metadata>, after a title of any length.
  if (start.substr(0, 1) == "<")
    return bytes.find("apzversion") != std::string::npos ? SourceFormat::Apz : SourceFormat::Jpz;
  if (start.substr(0, 5) == "ipuz(") return SourceFormat::Ipuz;
  if (start.substr(0, 1) != "{") return SourceFormat::Text;
  // Every iPuz file gives its version and kind as ipuz.org addresses.
  return bytes.find("ipuz.org/") != std::string::npos ? SourceFormat::Ipuz
                                                      : SourceFormat::XWordInfo;
}

CompileResult CompilePuzzleSource(const std::string &bytes, const ImportOptions &options) {
  // Puzzles take kilobytes; the readers need not meet gigabytes.
  if (bytes.size() > MaxSourceSize) throw ImportError("too large for a puzzle (over 16 MiB)");
  const SourceFormat format = DetectFormat(bytes);
  if (format != SourceFormat::Text) return CompileImported(Read(format, bytes), options);
  if (options.columns == 0) return CompilePuzzleText(bytes, options.shortenClues);
  CompileResult refused;
  refused.diagnostics.push_back(
      {0, "a puzzle text gives its width with 'Columns:'; --columns is for files of other tools"});
  return refused;
}

}  // namespace maker
