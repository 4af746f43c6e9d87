// Vorlix Studio's page as vorlix-make studio writes it. Only the command line
// makes it, so only its builds need zlib; the studio in a browser unpacks
// what is packed here with the browser's own DecompressionStream.
#pragma once

#include <optional>
#include <string>

namespace maker {

// The bytes as one gzip stream (RFC 1952) of the best compression.
std::string Gzip(const std::string &bytes);

// The studio: its template with the player's page template inside, so it
// makes pages offline, and the Windows player when one is given (empty when
// not), so it makes programs; both gzip-packed, as they are most of the
// page's bytes. Nothing when either template lacks its parts.
std::optional<std::string> MakeStudio(const std::string &studioTemplate,
                                      const std::string &pageTemplate, const std::string &player);

}  // namespace maker
