// The lexicon compiled in: WordNet's, packed at build time
// (scripts/make-lexicon.sh) and kept gzip-packed, unpacked on first use.
#include <zlib.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "maker/lexicon/lexicon.h"

namespace maker {

extern const unsigned char PackedLexicon[];
extern const std::size_t PackedLexiconSize;

namespace {

std::string Gunzip(const unsigned char *bytes, std::size_t size) {
  z_stream stream{};
  // 16 over the window bits: a gzip header, not zlib's.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::runtime_error("zlib failed");
  stream.next_in = const_cast<unsigned char *>(bytes);
  stream.avail_in = static_cast<uInt>(size);
  std::string text;
  char buffer[1 << 16];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<unsigned char *>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(buffer, sizeof buffer - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("the compiled-in lexicon is damaged");
  return text;
}

}  // namespace

const Lexicon &DefaultLexicon() {
  static const Lexicon lexicon = Lexicon::Read(Gunzip(PackedLexicon, PackedLexiconSize));
  return lexicon;
}

}  // namespace maker
