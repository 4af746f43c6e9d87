#include "maker/formats/html_text.h"

#include <algorithm>
#include <optional>

#include "maker/model/text_util.h"

namespace maker {
namespace {

struct NamedCharacter {
  std::string_view name;
  char32_t code;
};

// Punctuation of typeset text, and Latin-1's letters that quotations and
// clues name people and places with.
constexpr NamedCharacter kNamedCharacters[] = {
    {"amp", U'&'},      {"lt", U'<'},       {"gt", U'>'},       {"quot", U'"'},
    {"apos", U'\''},    {"nbsp", 0x00A0},   {"ndash", 0x2013},  {"mdash", 0x2014},
    {"lsquo", 0x2018},  {"rsquo", 0x2019},  {"sbquo", 0x201A},  {"ldquo", 0x201C},
    {"rdquo", 0x201D},  {"bdquo", 0x201E},  {"hellip", 0x2026}, {"laquo", 0x00AB},
    {"raquo", 0x00BB},  {"deg", 0x00B0},    {"copy", 0x00A9},   {"reg", 0x00AE},
    {"trade", 0x2122},  {"frac12", 0x00BD}, {"frac14", 0x00BC}, {"frac34", 0x00BE},
    {"times", 0x00D7},  {"middot", 0x00B7}, {"iexcl", 0x00A1},  {"iquest", 0x00BF},
    {"agrave", 0x00E0}, {"aacute", 0x00E1}, {"acirc", 0x00E2},  {"atilde", 0x00E3},
    {"auml", 0x00E4},   {"aring", 0x00E5},  {"aelig", 0x00E6},  {"ccedil", 0x00E7},
    {"egrave", 0x00E8}, {"eacute", 0x00E9}, {"ecirc", 0x00EA},  {"euml", 0x00EB},
    {"igrave", 0x00EC}, {"iacute", 0x00ED}, {"icirc", 0x00EE},  {"iuml", 0x00EF},
    {"ntilde", 0x00F1}, {"ograve", 0x00F2}, {"oacute", 0x00F3}, {"ocirc", 0x00F4},
    {"otilde", 0x00F5}, {"ouml", 0x00F6},   {"oslash", 0x00F8}, {"ugrave", 0x00F9},
    {"uacute", 0x00FA}, {"ucirc", 0x00FB},  {"uuml", 0x00FC},   {"yacute", 0x00FD},
    {"yuml", 0x00FF},   {"szlig", 0x00DF},  {"Agrave", 0x00C0}, {"Aacute", 0x00C1},
    {"Acirc", 0x00C2},  {"Auml", 0x00C4},   {"Ccedil", 0x00C7}, {"Egrave", 0x00C8},
    {"Eacute", 0x00C9}, {"Ecirc", 0x00CA},  {"Iacute", 0x00CD}, {"Ntilde", 0x00D1},
    {"Oacute", 0x00D3}, {"Ouml", 0x00D6},   {"Uacute", 0x00DA}, {"Uuml", 0x00DC},
    {"oelig", 0x0153},  {"OElig", 0x0152},  {"scaron", 0x0161}, {"Scaron", 0x0160}};

std::optional<char32_t> NumericReference(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  if (digits.empty() || digits.size() > 7) return std::nullopt;
  char32_t code = 0;
  for (const char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  }
  // Nothing a text can hold: no NUL, no surrogate, nothing beyond Unicode.
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  return code;
}

std::optional<char32_t> Reference(std::string_view name) {
  if (!name.empty() && name[0] == '#') return NumericReference(name.substr(1));
  for (const NamedCharacter &named : kNamedCharacters)
    if (named.name == name) return named.code;
  return std::nullopt;
}

bool IsTagSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

bool BeginsTag(std::string_view html, std::size_t at) {
  if (at + 1 >= html.size() || html[at] != '<') return false;
  const std::size_t name = html[at + 1] == '/' ? at + 2 : at + 1;
  return name < html.size() && IsLetter(html[name]);
}

HtmlTag ReadTag(std::string_view html, std::size_t open) {
  HtmlTag tag;
  std::size_t at = open + 1;
  const std::size_t end = html.size();
  if (at < end && html[at] == '/') ++at;  // an end tag's name is read alike
  while (at < end && !IsTagSpace(html[at]) && html[at] != '>' && html[at] != '/')
    tag.name += ToLower(html[at++]);
  while (at < end && html[at] != '>') {
    if (IsTagSpace(html[at]) || html[at] == '/') {
      ++at;
      continue;
    }
    std::string attribute;
    while (at < end && !IsTagSpace(html[at]) && html[at] != '>' && html[at] != '=' &&
           html[at] != '/')
      attribute += ToLower(html[at++]);
    while (at < end && IsTagSpace(html[at])) ++at;
    std::string value;
    if (at < end && html[at] == '=') {
      ++at;
      while (at < end && IsTagSpace(html[at])) ++at;
      if (at < end && (html[at] == '"' || html[at] == '\'')) {
        const char quote = html[at++];
        const std::size_t close = std::min(html.find(quote, at), end);
        value = std::string(html.substr(at, close - at));
        at = close == end ? end : close + 1;
      } else {
        while (at < end && !IsTagSpace(html[at]) && html[at] != '>') value += html[at++];
      }
    }
    if (attribute == "id" && !tag.id) tag.id = value;
  }
  tag.closed = at < end;
  tag.end = std::min(at + 1, end);
  return tag;
}

std::string PlainTextOfHtml(std::string_view html) {
  std::string text;
  // A '<' whose tag never closes is more likely text than markup; nor does
  // any after it close, so they are not read again and again.
  bool tagsClose = true;
  while (!html.empty()) {
    if (tagsClose && BeginsTag(html, 0)) {
      const HtmlTag tag = ReadTag(html, 0);
      tagsClose = tag.closed;
      if (tag.closed) {
        if (tag.name == "br") text += ' ';
        html.remove_prefix(tag.end);
        continue;
      }
    }
    if (html[0] == '&') {
      const auto end = html.find(';');
      const auto code = end != std::string_view::npos && end <= 10
                            ? Reference(html.substr(1, end - 1))
                            : std::nullopt;
      if (code) {
        text += EncodeUtf8(std::u32string(1, *code));
        html.remove_prefix(end + 1);
        continue;
      }
    }
    text += html[0];
    html.remove_prefix(1);
  }
  return text;
}

}  // namespace maker
