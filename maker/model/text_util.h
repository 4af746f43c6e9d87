// Small text helpers of the maker. They ignore the locale, so a puzzle
// compiles to the same record everywhere. Texts inside the maker are UTF-8;
// the record's texts are Windows-1252, the code page its player draws them in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maker {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsLetter(char32_t c) { return c < 0x80 && IsLetter(static_cast<char>(c)); }
inline char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Tab and line ends included: none of them belongs inside a text.
inline bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
// The code points Unicode keeps from ever being characters (U+FFFE, U+FFFF
// and their like in every plane, U+FDD0 to U+FDEF): XML cannot hold the
// first two, and none of them means anything in a puzzle.
inline bool IsNoncharacter(char32_t c) {
  return (c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF);
}
// Spaces of every width, the non-breaking ones too: all part words alike.
bool IsSpace(char32_t c);
// Accents written as characters of their own, after the letter they go on.
bool IsCombiningMark(char32_t c);
// Letters other than A to Z: accented ones, other alphabets and scripts. A
// character outside ASCII is taken for a letter unless it is a space, a
// control, a mark or one of the punctuation marks and symbols of Unicode's
// blocks for them, so no script is missed for want of a table.
bool IsOtherLetter(char32_t c);
// The letters of A to Z a letter counts as wherever letters are counted, in
// upper case: itself, or for a Latin letter with a diacritic its base letter
// (É and é are E, Ł is L), and for ß, Æ and Œ the letters they are written
// for (SS, AE, OE), as acrostics have always spelled them. Empty for a
// character that is no letter and for a letter no spelling in A to Z stands
// for (Ω, Þ): IsOtherLetter tells the two apart.
std::string_view BaseLetters(char32_t c);

// Blanks and control characters go from both ends.
std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool AllLetters(std::string_view text);
bool IsAscii(std::string_view text);
// Splits at spaces (IsSpace); no empty pieces.
std::vector<std::string> SplitWords(std::string_view text);
// CR, LF and CR LF each end a line; a last line end starts no further line.
std::vector<std::string_view> Lines(std::string_view text);
// The same lines one at a time, without a list of them: visit returns false
// to stop.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    if (!visit(text.substr(0, end)) || end == std::string_view::npos) return;
    const bool crLf = text.substr(end, 2) == "\r\n";
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
}
// The lines of a text, trimmed, without the blank ones.
std::vector<std::string> NonBlankLines(std::string_view text);
// Decimal digits only, at most four of them.
std::optional<int> ReadNumber(std::string_view text);

// Nothing unless the whole text is well-formed UTF-8: no overlong forms, no
// surrogates, nothing beyond U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// A character for a message: itself in quotes and its code points, which
// show what an invisible character or a separate accent is.
std::string DescribeCharacter(std::u32string_view character);

// "a", "a and b", "a, b and c": a list as a message names it.
std::string JoinWithAnd(const std::vector<std::string> &items);

// A text quoted in a message: on one line, its control characters shown as
// spaces, and cut after max characters, so that no message echoes a whole
// input.
std::string Excerpt(std::string_view text, std::size_t max = 40);

// The five bytes Windows-1252 leaves undefined stand for the control
// characters of the same number, as in Windows' own conversion, so that any
// text of the record converts back to its very bytes.
std::string Windows1252ToUtf8(std::string_view text);
std::optional<char> ToWindows1252(char32_t c);
// Nothing when the text is not UTF-8 or holds a character Windows-1252 lacks.
std::optional<std::string> Utf8ToWindows1252(std::string_view text);

}  // namespace maker
