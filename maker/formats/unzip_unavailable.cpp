// The Windows build has zlib but no zip archive reader to go with it.
#include "maker/formats/import.h"
#include "maker/formats/unzip.h"

namespace maker {

std::string UnzipFirstFile(const std::string &) {
  throw ImportError(
      "the file is zip-compressed, which this vorlix-make.exe cannot open; unzip it first "
      "and give it the file inside");
}

}  // namespace maker
