// Another program holding a file open, as an editor or a virus scanner does.
#pragma once

#include <windows.h>

#include <string>

namespace fixture {

// An open handle that lets nobody else read, write or delete the file.
class HeldOpen {
 public:
  explicit HeldOpen(const std::string &path, DWORD sharing = 0)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() { Release(); }
  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Release() {
    if (Held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

}  // namespace fixture
