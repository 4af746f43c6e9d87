// The Windows build and the studio's page have no zip archive reader.
#include "maker/formats/import.h"
#include "maker/formats/unzip.h"

namespace maker {

std::string UnzipFirstFile(const std::string &) {
  throw ImportError(
      "the file is zip-compressed, which this maker cannot open; unzip it first and give it "
      "the file inside");
}

}  // namespace maker
