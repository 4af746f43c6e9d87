// Small text helpers of the maker. They look at ASCII only and ignore the
// locale, so a puzzle compiles to the same record everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maker {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool AllLetters(std::string_view text);
// Splits at spaces and tabs; no empty pieces.
std::vector<std::string> SplitWords(std::string_view text);
// Decimal digits only, at most four of them.
std::optional<int> ReadNumber(std::string_view text);

}  // namespace maker
