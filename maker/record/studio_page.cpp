#include "maker/record/studio_page.h"

#include <zlib.h>

#include <stdexcept>

#include "maker/record/web_page.h"

namespace maker {

std::string Gzip(const std::string &bytes) {
  z_stream stream{};
  // 16 more window bits ask zlib for the gzip wrapper, which DecompressionStream('gzip') reads.
  constexpr int GzipWindowBits = 15 + 16, MemoryLevel = 9;
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib could not start packing");
  // zlib names the system it runs on in the header; "unknown" makes the
  // studio the same bytes whichever system's vorlix-make writes it.
  gz_header header{};
  header.os = 255;
  deflateSetHeader(&stream, &header);
  std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef *>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  // deflateBound leaves room for everything, so one call finishes the stream.
  if (status != Z_STREAM_END) throw std::runtime_error("zlib could not pack the bytes");
  return packed;
}

std::optional<std::string> MakeStudio(const std::string &studioTemplate,
                                      const std::string &pageTemplate, const std::string &player) {
  if (!IsPage(pageTemplate)) return std::nullopt;
  std::string studio = studioTemplate;
  if (!player.empty() && !FillEmptyElement(studio, "vorlix-player", Gzip(player)))
    return std::nullopt;
  if (!FillEmptyElement(studio, "vorlix-page-template", Gzip(pageTemplate))) return std::nullopt;
  return studio;
}

}  // namespace maker
