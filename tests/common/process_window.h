// Finding another process's windows, for programs that start the player as
// a process of its own.
#pragma once

#include <windows.h>

#include <string>

namespace fixture {

// The visible top-level window of this class that the process owns, if any.
inline HWND FindProcessWindow(DWORD process, const char *className) {
  struct Search {
    DWORD process;
    const char *className;
    HWND window;
  } search{process, className, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto &search = *reinterpret_cast<Search *>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (owner != search.process || std::string(name) != search.className ||
            !IsWindowVisible(window))
          return TRUE;
        search.window = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.window;
}

}  // namespace fixture
