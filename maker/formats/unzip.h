// Zip-compressed puzzle files (Crossword Compiler saves JPZ so).
#pragma once

#include <string>

namespace maker {

inline bool IsZip(const std::string &bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

// The first file inside the archive. Throws ImportError when the archive
// cannot be read, or cannot be read in this build: the message then asks for
// the file to be unzipped first.
std::string UnzipFirstFile(const std::string &archive);

}  // namespace maker
