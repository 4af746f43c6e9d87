#include "maker/record/web_page.h"

#include <array>
#include <cstdint>
#include <string>

#include "maker/model/dump.h"
#include "maker/model/text_util.h"
#include "maker/record/binding.h"
#include "maker/record/details_json.h"

namespace maker {

namespace {

// The page's script reads the record from here; the browser runs nothing of
// a script element of this type.
constexpr char RecordOpening[] = "<script type=\"application/octet-stream\" id=\"vorlix-record\">";
constexpr char RecordClosing[] = "</script>";
// The puzzle's texts whole, beside the record, which keeps its 80 characters.
constexpr char DetailsOpening[] = "<script type=\"application/json\" id=\"vorlix-puzzle\">";
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t LineLength = 76;

std::string Base64(const std::string &bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    if (i != 0 && i % (LineLength / 4 * 3) == 0) text += '\n';
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    text += Alphabet[group >> 18 & 63];
    text += Alphabet[group >> 12 & 63];
    text += i + 1 < bytes.size() ? Alphabet[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? Alphabet[group & 63] : '=';
  }
  return text;
}

// Line breaks and spaces may come and go in a page an editor touched.
std::optional<std::string> FromBase64(const std::string &text) {
  std::array<int, 256> values;
  values.fill(-1);
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(Alphabet[i])] = i;
  std::string bytes;
  std::uint32_t group = 0;
  int bits = 0, padding = 0;
  for (char character : text) {
    if (character == ' ' || character == '\n' || character == '\r' || character == '\t') continue;
    if (character == '=') {
      ++padding;
      continue;
    }
    const int value = values[static_cast<unsigned char>(character)];
    if (value < 0 || padding != 0) return std::nullopt;
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>(group >> bits & 0xFF);
    }
  }
  if (padding > 2 || bits >= 6) return std::nullopt;
  return bytes;
}

// Where an element's content begins and how long it is.
std::optional<std::pair<std::size_t, std::size_t>> Element(const std::string &page,
                                                           std::string_view opening) {
  const std::size_t start = page.find(opening);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t begin = start + opening.size();
  const std::size_t end = page.find(RecordClosing, begin);
  if (end == std::string::npos) return std::nullopt;
  return std::make_pair(begin, end - begin);
}

std::optional<std::pair<std::size_t, std::size_t>> RecordElement(const std::string &page) {
  return Element(page, RecordOpening);
}

}  // namespace

PuzzleDetails DetailsOfPage(const std::string &page) {
  const auto element = Element(page, DetailsOpening);
  if (!element) return {};
  return DetailsOfJson(page.substr(element->first, element->second));
}

std::optional<std::string> MakePage(const std::string &pageTemplate, const TPuzzleRecord &record,
                                    const PuzzleDetails &details) {
  const auto element = RecordElement(pageTemplate);
  if (!element || element->second != 0) return std::nullopt;
  std::string page = pageTemplate;
  page.insert(element->first, Base64(RecordBytes(record)));
  const auto detailsElement = Element(page, DetailsOpening);
  if (detailsElement && detailsElement->second == 0 &&
      details.HasMoreThanRecord(CluesOf(record, {})))
    page.insert(detailsElement->first, DetailsJson(details));
  return page;
}

bool IsPage(const std::string &bytes) { return RecordElement(bytes).has_value(); }

std::optional<std::string> RecordBytesOfPage(const std::string &page) {
  const auto element = RecordElement(page);
  if (!element) return std::nullopt;
  return FromBase64(page.substr(element->first, element->second));
}

bool FillEmptyElement(std::string &page, const std::string &id, const std::string &bytes) {
  const auto element =
      Element(page, "<script type=\"application/octet-stream\" id=\"" + id + "\">");
  if (!element || element->second != 0) return false;
  page.insert(element->first, Base64(bytes));
  return true;
}

}  // namespace maker
