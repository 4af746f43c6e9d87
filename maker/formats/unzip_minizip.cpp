// Zip archives through minizip, reading from memory.
#include <minizip/unzip.h>

#include <cstring>

#include "maker/formats/import.h"
#include "maker/formats/puzzle_file.h"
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

// Far beyond any puzzle, as large as a puzzle file may be; a small archive
// cannot unpack into gigabytes.
constexpr uLong MaxUnpackedSize = MaxSourceSize;
// Folders looked through for the puzzle before the archive is given up.
constexpr int MaxEntries = 64;

// The methods zip tools offer besides deflate, by their number in the
// archive's own header.
std::string MethodName(uLong method) {
  switch (method) {
    case 9:
      return "Deflate64";
    case 12:
      return "bzip2";
    case 14:
      return "LZMA";
    case 93:
      return "Zstandard";
    case 95:
      return "xz";
    case 98:
      return "PPMd";
    case 99:
      return "AES encryption";
    default:
      return "method " + std::to_string(method);
  }
}

struct Entry {
  std::string name;
  unz_file_info64 info{};
};

Entry CurrentEntry(unzFile zip) {
  Entry entry;
  char name[256] = {};
  if (unzGetCurrentFileInfo64(zip, &entry.info, name, sizeof name, nullptr, 0, nullptr, 0) !=
      UNZ_OK)
    throw ImportError("the zip archive is damaged");
  entry.name = name;
  return entry;
}

bool IsFolder(const Entry &entry) {
  return !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
}

std::string ReadCurrentFile(unzFile zip, const Entry &entry) {
  const unz_file_info64 &info = entry.info;
  if ((info.flag & 1) != 0)
    throw ImportError("the file inside the zip archive is encrypted; unzip it first");
  if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
    throw ImportError("the file inside the zip archive is packed with " +
                      MethodName(info.compression_method) +
                      ", which the maker does not unpack; zip it with the usual deflate, or "
                      "unzip it first");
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

// Tools that zip a folder list the folder first: the puzzle is the first
// entry that is a file.
std::string FirstFile(unzFile zip) {
  int status = unzGoToFirstFile(zip);
  int entries = 0;
  for (; status == UNZ_OK && entries < MaxEntries; ++entries) {
    const Entry entry = CurrentEntry(zip);
    if (!IsFolder(entry)) return ReadCurrentFile(zip, entry);
    status = unzGoToNextFile(zip);
  }
  if (status == UNZ_OK) throw ImportError("the zip archive holds more folders than any puzzle's");
  if (status != UNZ_END_OF_LIST_OF_FILE) throw ImportError("the zip archive is damaged");
  throw ImportError(entries == 0 ? "the zip archive holds no file"
                                 : "the zip archive holds no file, only folders");
}

}  // namespace

std::string UnzipFirstFile(const std::string &archive) {
  MemoryFile file{archive};
  zlib_filefunc64_def functions{Open, Read, Write, Tell, Seek, Close, Error, &file};
  unzFile zip = unzOpen2_64("", &functions);
  if (!zip) throw ImportError("the zip archive is damaged");
  try {
    std::string contents = FirstFile(zip);
    unzClose(zip);
    return contents;
  } catch (...) {
    unzClose(zip);
    throw;
  }
}

}  // namespace maker
