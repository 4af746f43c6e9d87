#include "maker/formats/puzzle_file.h"

#include <cstring>
#include <optional>

#include "maker/formats/json_input.h"
#include "maker/formats/unzip.h"
#include "maker/formats/xml_tree.h"
#include "maker/model/text_util.h"

namespace maker {
namespace {

std::string_view Start(std::string_view start) {
  if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
  while (!start.empty() &&
         (start[0] == ' ' || start[0] == '\t' || start[0] == '\r' || start[0] == '\n'))
    start.remove_prefix(1);
  return start.substr(0, 512);
}

// The ASCII of the start of a UTF-16 file, known by its byte order mark or,
// without one, by a first '<' or '{' beside a zero byte; nothing for any
// other file. Windows' Notepad saves such files as "Unicode".
std::optional<std::string> Utf16Start(const std::string &bytes) {
  bool little = true;
  std::size_t at = 2;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() < 2) return std::nullopt;
  if (byte(0) == 0xFF && byte(1) == 0xFE) {
    little = true;
  } else if (byte(0) == 0xFE && byte(1) == 0xFF) {
    little = false;
  } else if ((bytes[0] == '<' || bytes[0] == '{') && bytes[1] == '\0') {
    at = 0;
  } else if (bytes[0] == '\0' && (bytes[1] == '<' || bytes[1] == '{')) {
    little = false;
    at = 0;
  } else {
    return std::nullopt;
  }
  std::string start;
  for (; at + 1 < bytes.size() && start.size() < 512; at += 2) {
    const unsigned low = little ? byte(at) : byte(at + 1);
    const unsigned high = little ? byte(at + 1) : byte(at);
    start += high == 0 && low < 0x80 ? static_cast<char>(low) : '?';
  }
  return start;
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

// What makes a file of each format: its root element and the children that
// carry the puzzle, or its JSON keys. A file that misses its format's marks
// is measured against each format for the message that names what it lacks.
struct Shape {
  SourceFormat format;
  std::vector<const char *> parts;
};

const Shape ApzShape{SourceFormat::Apz, {"puzzle", "solution", "answers", "clues"}};
const Shape JpzShape{SourceFormat::Jpz, {"rectangular-puzzle", "acrostic", "grid", "word"}};
const Shape IpuzShape{SourceFormat::Ipuz, {"version", "kind", "dimensions", "solution", "clues"}};
const Shape XWordInfoShape{SourceFormat::XWordInfo, {"answerKey", "clues", "clueData"}};

bool IsJpzRoot(const std::string &name) {
  return name == "crossword-compiler" || name == "crossword-compiler-applet" ||
         name == "rectangular-puzzle";
}

bool HasXmlPart(const XmlElement &root, const char *part) {
  return root.name == part || root.Find(part) != nullptr;
}

bool HasJsonPart(const Json &object, const char *part) { return object.contains(part); }

template <typename Document, typename HasPart>
Recognised Closest(const Document &document, HasPart hasPart, const Shape &first,
                   const Shape &second, const std::string &kind) {
  auto missing = [&](const Shape &shape) {
    std::vector<std::string> lacking;
    for (const char *part : shape.parts)
      if (!hasPart(document, part)) lacking.push_back(part);
    return lacking;
  };
  const auto firstLacks = missing(first);
  const auto secondLacks = missing(second);
  const bool firstCloser = firstLacks.size() <= secondLacks.size();
  const Shape &closest = firstCloser ? first : second;
  const bool xml = kind == "XML";
  std::string list;
  for (const std::string &part : firstCloser ? firstLacks : secondLacks)
    list += (list.empty() ? "" : ", ") + (xml ? "<" + part + ">" : "'" + part + "'");
  // Every part there: what is wrong is the mark the format is known by.
  const std::string lack =
      list.empty() ? "its 'version' and 'kind' name no ipuz.org address" : "lacks " + list;
  return {closest.format, "fits no acrostic format: this " + kind + " comes closest to " +
                              FormatName(closest.format) + ", but " + lack};
}

bool NamesIpuz(const Json &value) {
  if (value.is_string()) return value.get<std::string>().find("ipuz.org/") != std::string::npos;
  if (!value.is_array()) return false;
  for (const Json &entry : value)
    if (NamesIpuz(entry)) return true;
  return false;
}

Recognised RecogniseXml(const std::string &bytes) {
  XmlElement root;
  try {
    root = ParseXml(bytes);
  } catch (const ImportError &) {
    // Malformed: the reader of the likelier format names the fault.
    return {bytes.find("rectangular-puzzle") != std::string::npos ? SourceFormat::Jpz
                                                                  : SourceFormat::Apz,
            {}};
  }
  if (root.name == "puzzle") return {SourceFormat::Apz, {}};
  if (IsJpzRoot(root.name) || root.Find("rectangular-puzzle")) return {SourceFormat::Jpz, {}};
  return Closest(root, HasXmlPart, ApzShape, JpzShape, "XML");
}

Recognised RecogniseJson(const std::string &bytes) {
  Json object;
  try {
    object = ParseJson(bytes);
  } catch (const ImportError &) {
    return {
        bytes.find("ipuz.org/") != std::string::npos ? SourceFormat::Ipuz : SourceFormat::XWordInfo,
        {}};
  }
  if (!object.is_object()) return {SourceFormat::XWordInfo, {}};
  if (NamesIpuz(object.value("version", Json())) || NamesIpuz(object.value("kind", Json())))
    return {SourceFormat::Ipuz, {}};
  // XWordInfo serves its puzzle packed inside "data" (earlier "Data").
  if (object.contains("answerKey") || object.contains("data") || object.contains("Data"))
    return {SourceFormat::XWordInfo, {}};
  return Closest(object, HasJsonPart, IpuzShape, XWordInfoShape, "JSON");
}

}  // namespace

Recognised Recognise(const std::string &bytes) {
  if (IsZip(bytes)) return {SourceFormat::Jpz, {}};
  // XML says its encoding, and both XML readers read UTF-16; JSON and puzzle
  // texts are UTF-8 (or, a text, Windows-1252).
  if (const auto utf16 = Utf16Start(bytes)) {
    if (Start(*utf16).substr(0, 1) == "<") return RecogniseXml(bytes);
    return {Start(*utf16).substr(0, 1) == "{" ? SourceFormat::Ipuz : SourceFormat::Text,
            "the file is in UTF-16; save it as UTF-8"};
  }
  const std::string_view start = Start(bytes);
  if (start.substr(0, 1) == "<") return RecogniseXml(bytes);
  if (start.substr(0, 5) == "ipuz(") return {SourceFormat::Ipuz, {}};
  if (start.substr(0, 1) == "{") return RecogniseJson(bytes);
  return {SourceFormat::Text, {}};
}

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

SourceFormat DetectFormat(const std::string &bytes) { return Recognise(bytes).format; }

void RefuseOversizedSource(const std::string &bytes) {
  if (bytes.size() > MaxSourceSize) throw ImportError(TooLargeFor("a puzzle", MaxSourceSize));
}

CompileResult CompilePuzzleSource(const std::string &bytes, const ImportOptions &options) {
  RefuseOversizedSource(bytes);
  const Recognised recognised = Recognise(bytes);
  if (!recognised.misfit.empty()) throw ImportError(recognised.misfit);
  const SourceFormat format = recognised.format;
  if (format != SourceFormat::Text) return CompileImported(Read(format, bytes), options);
  if (options.columns == 0) return CompilePuzzleText(bytes, options.shortenClues);
  CompileResult refused;
  refused.diagnostics.push_back(
      {0, "a puzzle text gives its width with 'Columns:'; --columns is for files of other tools"});
  return refused;
}

bool ReadsBackAs(const std::string &bytes, const TPuzzleRecord &record) {
  ImportOptions options;
  options.shortenClues = true;
  try {
    const CompileResult result = CompilePuzzleSource(bytes, options);
    return result.record && std::memcmp(&*result.record, &record, sizeof record) == 0;
  } catch (const ImportError &) {
    return false;
  }
}

}  // namespace maker
