// Any bytes as LZString's URI-component form: unpacked or refused, never more
// than the limit, and always well-formed UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "maker/formats/lz_string.h"
#include "maker/model/text_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  constexpr std::size_t kLimit = 1u << 16;
  const auto text = maker::DecompressFromEncodedUriComponent(
      std::string_view(reinterpret_cast<const char *>(data), size), kLimit);
  // Each unit takes at most 3 bytes of UTF-8, a pair of them 4.
  if (text && (!maker::DecodeUtf8(*text) || text->size() > 3 * kLimit)) std::abort();
  return 0;
}
