// Win32 for what the C run time does not offer: replacing a file that exists
// in one step, written through to the disk, and a file's read-only mark.
#include "puzzle/durable_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

std::FILE *OpenToRead(const std::string &path) { return _fsopen(path.c_str(), "rb", _SH_DENYWR); }

std::FILE *OpenToWrite(const std::string &path) { return _fsopen(path.c_str(), "wb", _SH_DENYRW); }

std::FILE *CreateNewFile(const std::string &path) {
  const int descriptor = _sopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                                _SH_DENYRW, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) return nullptr;
  std::FILE *file = _fdopen(descriptor, "wb");
  if (!file) _close(descriptor);
  return file;
}

bool IsReadOnly(const std::string &path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool FlushToDisk(std::FILE *file) {
  if (std::fflush(file) != 0) return false;
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

// The narrow call, as the C run time's fopen and rename make it: the same
// path names the same file for both, whatever its letters outside ASCII.
// Writing through, the call returns once the new name is on the disk.
std::error_code ReplaceAtomically(const std::string &from, const std::string &to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return {static_cast<int>(GetLastError()), std::system_category()};
}
