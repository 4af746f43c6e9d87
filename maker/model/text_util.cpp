#include "maker/model/text_util.h"

#include <algorithm>
#include <array>

namespace maker {
namespace {

struct CharacterRange {
  char32_t first;
  char32_t last;
};

template <std::size_t Count>
bool InRanges(char32_t c, const CharacterRange (&ranges)[Count]) {
  for (const CharacterRange &range : ranges)
    if (c >= range.first && c <= range.last) return true;
  return false;
}

constexpr CharacterRange kSpaces[] = {{U' ', U' '},     {U'\t', U'\t'},   {0x00A0, 0x00A0},
                                      {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F},
                                      {0x205F, 0x205F}, {0x3000, 0x3000}};

constexpr CharacterRange kCombiningMarks[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F}};

// Unicode's blocks of punctuation and symbols, whole where they hold hardly a
// letter; Latin-1's piece by piece, as ª, µ and º are letters.
constexpr CharacterRange kPunctuationAndSymbols[] = {
    {0x00A1, 0x00A9}, {0x00AB, 0x00B4}, {0x00B6, 0x00B9}, {0x00BB, 0x00BF},   {0x00D7, 0x00D7},
    {0x00F7, 0x00F7}, {0x02B9, 0x02FF}, {0x2000, 0x2BFF}, {0x2E00, 0x2E7F},   {0x3000, 0x303F},
    {0xE000, 0xF8FF}, {0xFE00, 0xFE1F}, {0xFE30, 0xFE6F}, {0xFEFF, 0xFEFF},   {0xFF01, 0xFF20},
    {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFE0, 0xFFFF}, {0x1F000, 0x1FAFF}, {0xE0000, 0xE01EF}};

// Latin-1's letters and Latin Extended-A, from U+00C0: the alphabets of the
// languages whose words and names English quotations borrow. Thorn, kra, eng
// and the apostrophe n have no base letter to count as.
constexpr char32_t kFirstFolded = 0x00C0;
constexpr const char *kBaseLetters[] = {
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // U+00C0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "",  "SS",  // U+00D0
    "A", "A", "A",  "A",  "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // U+00E0
    "D", "N", "O",  "O",  "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "",  "Y",   // U+00F0
    "A", "A", "A",  "A",  "A", "A", "C",  "C", "C", "C", "C", "C", "C", "C", "D", "D",   // U+0100
    "D", "D", "E",  "E",  "E", "E", "E",  "E", "E", "E", "E", "E", "G", "G", "G", "G",   // U+0110
    "G", "G", "G",  "G",  "H", "H", "H",  "H", "I", "I", "I", "I", "I", "I", "I", "I",   // U+0120
    "I", "I", "IJ", "IJ", "J", "J", "K",  "K", "",  "L", "L", "L", "L", "L", "L", "L",   // U+0130
    "L", "L", "L",  "N",  "N", "N", "N",  "N", "N", "",  "",  "",  "O", "O", "O", "O",   // U+0140
    "O", "O", "OE", "OE", "R", "R", "R",  "R", "R", "R", "S", "S", "S", "S", "S", "S",   // U+0150
    "S", "S", "T",  "T",  "T", "T", "T",  "T", "U", "U", "U", "U", "U", "U", "U", "U",   // U+0160
    "U", "U", "U",  "U",  "W", "W", "Y",  "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "S",   // U+0170
};

// Invisible at the end of a line, so never meant to be there.
bool IsBlank(char32_t c) { return IsSpace(c) || IsControl(c) || c == 0x200B || c == 0xFEFF; }

// Windows-1252 bytes 0x80 to 0x9F; the rest are the code points of their numbers.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct Utf8Character {
  char32_t code;
  std::size_t size;
};

std::optional<Utf8Character> ReadUtf8Character(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Utf8Character{lead, 1};
  std::size_t size = 4;
  if ((lead & 0xE0) == 0xC0) {
    size = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    size = 3;
  } else if ((lead & 0xF8) != 0xF0) {
    return std::nullopt;
  }
  if (text.size() < size) return std::nullopt;
  char32_t code = lead & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  // A character written in more bytes than it needs would pass for another.
  constexpr char32_t kLeastOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeastOfSize[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  return Utf8Character{code, size};
}

// A byte that begins no well-formed character passes as one of its own, so
// text that is not UTF-8 still gets split and trimmed at its ASCII.
template <typename Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    const auto character = ReadUtf8Character(text.substr(at));
    const std::size_t size = character ? character->size : 1;
    visit(character ? character->code : char32_t{0xFFFD}, at, at + size);
    at += size;
  }
}

void AppendUtf8(std::string &text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  const int size = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  constexpr char32_t kLeadOfSize[] = {0, 0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeadOfSize[size] | (c >> (6 * (size - 1))));
  for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
    text += static_cast<char>(0x80 | ((c >> shift) & 0x3F));
}

std::string CodePoint(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (; c != 0 || hex.size() < 4; c >>= 4) hex.insert(hex.begin(), kDigits[c & 0xF]);
  return "U+" + hex;
}

}  // namespace

bool IsSpace(char32_t c) { return InRanges(c, kSpaces); }

bool IsCombiningMark(char32_t c) { return InRanges(c, kCombiningMarks); }

bool IsOtherLetter(char32_t c) {
  return c >= 0x80 && !IsControl(c) && !IsSpace(c) && !IsCombiningMark(c) &&
         !InRanges(c, kPunctuationAndSymbols);
}

std::string_view BaseLetters(char32_t c) {
  if (IsLetter(c)) {
    static constexpr char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::string_view(kUpper + (ToUpper(static_cast<char>(c)) - 'A'), 1);
  }
  const char32_t at = c - kFirstFolded;
  if (c < kFirstFolded || at >= std::size(kBaseLetters)) return {};
  return kBaseLetters[at];
}

std::string Trim(std::string_view text) {
  std::size_t first = std::string_view::npos;
  std::size_t end = 0;
  ForEachCharacter(text, [&](char32_t c, std::size_t begin, std::size_t next) {
    if (IsBlank(c)) return;
    if (first == std::string_view::npos) first = begin;
    end = next;
  });
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, end - first));
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char &c : upper) c = ToUpper(c);
  return upper;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char &c : lower) c = ToLower(c);
  return lower;
}

bool AllLetters(std::string_view text) {
  for (const char c : text)
    if (!IsLetter(c)) return false;
  return true;
}

bool IsAscii(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t wordStart = std::string_view::npos;
  ForEachCharacter(text, [&](char32_t c, std::size_t begin, std::size_t) {
    if (!IsSpace(c)) {
      if (wordStart == std::string_view::npos) wordStart = begin;
      return;
    }
    if (wordStart != std::string_view::npos)
      words.emplace_back(text.substr(wordStart, begin - wordStart));
    wordStart = std::string_view::npos;
  });
  if (wordStart != std::string_view::npos) words.emplace_back(text.substr(wordStart));
  return words;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  ForEachLine(text, [&](std::string_view line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

std::vector<std::string> NonBlankLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    std::string line = Trim(text.substr(0, end));
    if (!line.empty()) lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<int> ReadNumber(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto character = ReadUtf8Character(text);
    if (!character) return std::nullopt;
    decoded += character->code;
    text.remove_prefix(character->size);
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t c : text) AppendUtf8(encoded, c);
  return encoded;
}

std::string DescribeCharacter(std::u32string_view character) {
  std::string codes;
  for (const char32_t c : character) codes += (codes.empty() ? "" : " ") + CodePoint(c);
  if (!character.empty() && IsControl(character[0])) return codes;
  return "'" + EncodeUtf8(character) + "' (" + codes + ")";
}

std::string JoinWithAnd(const std::vector<std::string> &items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i)
    list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return list;
}

std::string Excerpt(std::string_view text, std::size_t max) {
  std::string excerpt;
  std::size_t count = 0;
  bool cut = false;
  // No character takes more than four bytes: the rest need not be looked at.
  ForEachCharacter(text.substr(0, 4 * max + 4), [&](char32_t c, std::size_t, std::size_t) {
    if (cut) return;
    if (++count > max) {
      cut = true;
      return;
    }
    AppendUtf8(excerpt, IsControl(c) ? U' ' : c);
  });
  return cut || text.size() > 4 * max + 4 ? excerpt + "..." : excerpt;
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string utf8;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    AppendUtf8(utf8, code >= 0x80 && code <= 0x9F ? kWindows1252High[code - 0x80] : code);
  }
  return utf8;
}

std::optional<char> ToWindows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kWindows1252High.size(); ++i)
    if (kWindows1252High[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

std::optional<std::string> Utf8ToWindows1252(std::string_view text) {
  const auto characters = DecodeUtf8(text);
  if (!characters) return std::nullopt;
  std::string converted;
  for (const char32_t c : *characters) {
    const auto byte = ToWindows1252(c);
    if (!byte) return std::nullopt;
    converted += *byte;
  }
  return converted;
}

}  // namespace maker
