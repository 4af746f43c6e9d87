// Zip archives through minizip, reading from memory.
#include <minizip/unzip.h>

#include <cstring>

#include "maker/formats/import.h"
#include "maker/formats/unzip.h"

namespace maker {
namespace {

// The archive's bytes and a read position: the "file" minizip reads.
struct MemoryFile {
  const std::string &bytes;
  ZPOS64_T position = 0;
};

voidpf Open(voidpf opaque, const void *, int) { return opaque; }

uLong Read(voidpf, voidpf stream, void *buffer, uLong size) {
  auto &file = *static_cast<MemoryFile *>(stream);
  const ZPOS64_T left = file.bytes.size() - file.position;
  const uLong count = static_cast<uLong>(size < left ? size : left);
  std::memcpy(buffer, file.bytes.data() + file.position, count);
  file.position += count;
  return count;
}

uLong Write(voidpf, voidpf, const void *, uLong) { return 0; }

ZPOS64_T Tell(voidpf, voidpf stream) { return static_cast<MemoryFile *>(stream)->position; }

long Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto &file = *static_cast<MemoryFile *>(stream);
  ZPOS64_T base = 0;
  if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = file.position;
  if (origin == ZLIB_FILEFUNC_SEEK_END) base = file.bytes.size();
  if (offset > file.bytes.size() - base) return -1;
  file.position = base + offset;
  return 0;
}

int Close(voidpf, voidpf) { return 0; }
int Error(voidpf, voidpf) { return 0; }

// Far beyond any puzzle; a small archive cannot unpack into gigabytes.
constexpr uLong MaxUnpackedSize = 16u << 20;

std::string ReadCurrentFile(unzFile zip) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    throw ImportError("the zip archive is damaged");
  if (info.uncompressed_size > MaxUnpackedSize)
    throw ImportError("the file inside the zip archive is too large for a puzzle");
  if (unzOpenCurrentFile(zip) != UNZ_OK) throw ImportError("the zip archive is damaged");
  std::string contents(static_cast<std::size_t>(info.uncompressed_size), '\0');
  const int read = unzReadCurrentFile(zip, contents.data(), static_cast<unsigned>(contents.size()));
  const int closed = unzCloseCurrentFile(zip);  // checks the CRC
  if (read != static_cast<int>(contents.size()) || closed != UNZ_OK)
    throw ImportError("the zip archive is damaged");
  return contents;
}

}  // namespace

std::string UnzipFirstFile(const std::string &archive) {
  MemoryFile file{archive};
  zlib_filefunc64_def functions{Open, Read, Write, Tell, Seek, Close, Error, &file};
  unzFile zip = unzOpen2_64("", &functions);
  if (!zip) throw ImportError("the zip archive is damaged");
  try {
    if (unzGoToFirstFile(zip) != UNZ_OK) throw ImportError("the zip archive holds no file");
    std::string contents = ReadCurrentFile(zip);
    unzClose(zip);
    return contents;
  } catch (...) {
    unzClose(zip);
    throw;
  }
}

}  // namespace maker
