// Win32 for what the C run time does not offer: replacing a file that exists
// in one step, written through to the disk, and a file's read-only mark.
#include "puzzle/durable_file.h"

#include <windows.h>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <io.h>
#include <share.h>

std::FILE *OpenToRead(const std::string &path) { return _fsopen(path.c_str(), "rb", _SH_DENYWR); }

std::FILE *OpenToWrite(const std::string &path) { return _fsopen(path.c_str(), "wb", _SH_DENYRW); }

// Shared for deletion alone, which the C run time never asks for: a maker
// stopped halfway removes the file by its name while it is still open.
std::FILE *CreateNewFile(const std::string &path) {
  const HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    errno = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? EEXIST
            : error == ERROR_ACCESS_DENIED                              ? EACCES
            : error == ERROR_PATH_NOT_FOUND                             ? ENOENT
                                                                        : EIO;
    return nullptr;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(handle);
    return nullptr;
  }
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
