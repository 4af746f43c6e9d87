// JSON files (iPuz, XWordInfo) through nlohmann's reader, keeping the order
// of keys as the file has them: XWordInfo's clues are listed by letter.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace maker {

using Json = nlohmann::ordered_json;

// Far beyond any puzzle file's values (an iPuz acrostic has a few thousand).
constexpr std::size_t MaxJsonValues = 100000;

// Throws ImportError, with the reader's reason, for a file that is not JSON.
// iPuz files published for web pages come wrapped as "ipuz( ... )"; the
// wrapping goes first.
Json ParseJson(const std::string &bytes);

// A text field, or nothing when it is missing; throws ImportError when it is
// there but no text.
std::optional<std::string> TextField(const Json &object, const char *key, const std::string &what);

}  // namespace maker
