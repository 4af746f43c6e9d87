// Finding another process's windows, for programs that start the player as
// a process of its own.
#pragma once

#include <windows.h>

#include <string>

namespace fixture {

struct TWindowSearch {
  DWORD process;
  const char *className;
  HWND window = nullptr;
};

// A named callback: a lambda has the wrong calling convention on 32-bit Windows.
inline BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM data) {
  auto &search = *reinterpret_cast<TWindowSearch *>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (owner != search.process || std::string(name) != search.className || !IsWindowVisible(window))
    return TRUE;
  search.window = window;
  return FALSE;
}

// The visible top-level window of this class that the process owns, if any.
inline HWND FindProcessWindow(DWORD process, const char *className) {
  TWindowSearch search{process, className};
  EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.window;
}

}  // namespace fixture
