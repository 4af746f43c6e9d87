#include "maker/record/web_page.h"

#include <array>
#include <cstdint>
#include <string>

#include "maker/formats/html_text.h"
#include "maker/formats/import.h"
#include "maker/model/dump.h"
#include "maker/model/text_util.h"
#include "maker/record/binding.h"
#include "maker/record/details_json.h"

namespace maker {

namespace {

// The page's script reads the record from its element (a script of type
// application/octet-stream, which the browser does not run), and the
// puzzle's texts whole from the one beside it (application/json), as the
// record keeps 80 characters of a text.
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

bool StartsWithNoCase(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - std::min(at, text.size()) < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (ToLower(text[at + i]) != word[i]) return false;
  return true;
}

// An element that carries an id, as a browser's parser finds it: where its
// content begins and how long it is (up to its end tag, for the elements
// whose text is raw: scripts and styles), and whether it stands inside a
// comment, where the page holds nothing. The text of a script, a style, a
// title or a text area is no markup, whatever it says.
struct IdElement {
  std::string id;
  bool script = false;
  bool commented = false;
  std::size_t begin = 0;
  std::size_t length = 0;
};

// The elements of one id, wherever they stand, so a page of many elements
// keeps only those.
class PageScan {
 public:
  PageScan(std::string_view page, std::string_view id) : page_(page), id_(id) {
    Scan(0, page.size(), false);
  }

  // The one element of that id the page plays; nothing when it has none.
  // Throws ImportError when the page holds it twice or in a comment, where
  // the maker would read what the browser does not.
  std::optional<IdElement> Only(const char *what) const {
    std::optional<IdElement> found;
    for (const IdElement &element : elements_) {
      if (element.commented)
        throw ImportError(std::string("the page holds ") + what +
                          " inside an HTML comment, which the browser does not read");
      if (found) throw ImportError(std::string("the page holds ") + what + " twice");
      found = element;
    }
    if (found && !found->script)
      throw ImportError(std::string("the page's ") + what + " is no <script> element");
    return found;
  }

  bool Holds() const { return !elements_.empty(); }

 private:
  void Scan(std::size_t at, std::size_t end, bool commented) {
    while (at < end) {
      const std::size_t open = page_.find('<', at);
      if (open >= end) return;
      if (!commented && page_.compare(open, 4, "<!--") == 0) {
        const std::size_t close = std::min(page_.find("-->", open + 4), end);
        Scan(open + 4, close, true);
        at = close == end ? end : close + 3;
      } else if (BeginsTag(page_.substr(0, end), open) && page_[open + 1] != '/') {
        at = ReadElement(open, end, commented);
      } else {
        // An end tag, a declaration, or a '<' that begins nothing.
        at = open + 1;
      }
    }
  }

  // Reads the element whose start tag is at open; returns where the page
  // goes on after it (after the element's raw text and end tag, for a script
  // or a style).
  std::size_t ReadElement(std::size_t open, std::size_t end, bool commented) {
    const HtmlTag tag = ReadTag(page_.substr(0, end), open);
    const std::string &name = tag.name;
    const std::size_t contentBegin = tag.end;
    const bool rawText =
        name == "script" || name == "style" || name == "title" || name == "textarea";
    std::size_t contentEnd = contentBegin;
    std::size_t after = contentBegin;
    if (rawText) {
      while (contentEnd < end && !StartsWithNoCase(page_, contentEnd, "</" + name))
        contentEnd = std::min(page_.find('<', contentEnd + 1), end);
      after = contentEnd;
    }
    if (tag.id == id_)
      elements_.push_back(
          {*tag.id, name == "script", commented, contentBegin, contentEnd - contentBegin});
    return after;
  }

  std::string_view page_;
  std::string_view id_;
  std::vector<IdElement> elements_;
};

constexpr char RecordId[] = "vorlix-record";
constexpr char DetailsId[] = "vorlix-puzzle";

// Where an element's content begins and how long it is.
std::optional<std::pair<std::size_t, std::size_t>> Element(const std::string &page,
                                                           std::string_view id, const char *what) {
  const auto element = PageScan(page, id).Only(what);
  if (!element) return std::nullopt;
  return std::make_pair(element->begin, element->length);
}

std::optional<std::pair<std::size_t, std::size_t>> RecordElement(const std::string &page) {
  return Element(page, RecordId, "a puzzle record");
}

}  // namespace

PuzzleDetails DetailsOfPage(const std::string &page) {
  const auto element = Element(page, DetailsId, "the puzzle's texts");
  if (!element) return {};
  return DetailsOfJson(page.substr(element->first, element->second));
}

std::optional<std::string> MakePage(const std::string &pageTemplate, const TPuzzleRecord &record,
                                    const PuzzleDetails &details) {
  const auto element = RecordElement(pageTemplate);
  if (!element || element->second != 0) return std::nullopt;
  std::string page = pageTemplate;
  page.insert(element->first, Base64(RecordBytes(record)));
  const auto detailsElement = Element(page, DetailsId, "the puzzle's texts");
  if (detailsElement && detailsElement->second == 0 &&
      details.HasMoreThanRecord(CluesOf(record, {})))
    page.insert(detailsElement->first, DetailsJson(details));
  return page;
}

bool IsPage(const std::string &bytes) { return PageScan(bytes, RecordId).Holds(); }

std::optional<std::string> RecordBytesOfPage(const std::string &page) {
  const auto element = RecordElement(page);
  if (!element) return std::nullopt;
  return FromBase64(page.substr(element->first, element->second));
}

bool FillEmptyElement(std::string &page, const std::string &id, const std::string &bytes) {
  const auto element = Element(page, id, "an element of bytes");
  if (!element || element->second != 0) return false;
  page.insert(element->first, Base64(bytes));
  return true;
}

}  // namespace maker
