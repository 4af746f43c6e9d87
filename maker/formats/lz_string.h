// LZString's "compressToEncodedURIComponent" form, read back. XWordInfo has
// served its puzzle JSON packed this way since October 2023, and no Debian
// library reads it. Only decompression: the maker never writes it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maker {

// The text packed in the 65 URI-safe characters (A-Z a-z 0-9 + - $; a space
// stands for '+', as after a form's decoding), in UTF-8. Nothing when the
// text holds another character, ends before its end mark, refers to a
// dictionary entry not yet made, holds a lone UTF-16 surrogate, or unpacks
// to more than maxUnits UTF-16 units; fault, when given, then says which.
enum class LzStringFault { Form, TooLarge, LoneSurrogate };
std::optional<std::string> DecompressFromEncodedUriComponent(std::string_view packed,
                                                             std::size_t maxUnits,
                                                             LzStringFault *fault = nullptr);

}  // namespace maker
