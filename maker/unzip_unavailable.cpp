// The Windows build has zlib but no zip archive reader to go with it.
#include "maker/import.h"
#include "maker/unzip.h"

namespace maker {

std::string UnzipFirstFile(const std::string &) {
  throw ImportError(
      "the file is zip-compressed, which this vorlix-make.exe cannot open; unzip it first "
      "and give it the file inside");
}

}  // namespace maker
