// System queries; every answer of any length is taken whole.
#include "toolkit/platform.h"

#include <windows.h>

#include "toolkit/gdi_count.h"

std::string ModuleFileName() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    // A buffer that is too small gives back its own size as the length, so only a shorter length
    // means the whole path: 260 grows to 520, then 1040. On failure the length is 0 and the result
    // empty.
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::string TempPath() {
  // This size counts the closing zero, while the length from the second call does not. A length of
  // `needed` or more means the path grew between the calls.
  const DWORD needed = GetTempPathA(0, nullptr);
  if (needed == 0) return {};
  std::string path(needed, '\0');
  const DWORD length = GetTempPathA(needed, path.data());
  if (length == 0 || length >= needed) return {};
  path.resize(length);
  return path;
}

std::string WindowsDirectory() {
  const UINT needed = GetWindowsDirectoryA(nullptr, 0);
  std::string path(needed, '\0');
  const UINT length = GetWindowsDirectoryA(path.data(), needed);
  // When the first call fails, `needed` is 0, no length is below it, and the result is empty.
  path.resize(length < needed ? length : 0);
  return path;
}

bool DirectoryExists(const std::string &path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool ForceDirectories(const std::string &path) {
  std::string folder = path;
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  if (folder.empty() || DirectoryExists(folder)) return !folder.empty();
  const size_t separator = folder.find_last_of("\\/");
  if (separator != std::string::npos && separator > 0)
    ForceDirectories(folder.substr(0, separator));
  // Whether the parents could be made is not looked at above, since this call fails without them.
  // A folder made by someone else in the meantime still counts.
  return CreateDirectoryA(folder.c_str(), nullptr) || DirectoryExists(folder);
}

// Asked by name: systems before Windows 10 have only the screen's one DPI.
int SystemDpi() {
  using TGetDpiForSystem = UINT(WINAPI *)();
  // Looked up once, on the first call; null where user32 lacks it, and then the screen is asked
  // below.
  static const auto getDpiForSystem =
      reinterpret_cast<TGetDpiForSystem>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForSystem")));
  if (getDpiForSystem) return static_cast<int>(getDpiForSystem());
  HDC screen = DcLent(GetDC(nullptr));
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  DcGiveBack(nullptr, screen);
  return dpi;
}

int FullScreenWidth() { return GetSystemMetrics(SM_CXFULLSCREEN); }
int CaptionHeight() { return GetSystemMetrics(SM_CYCAPTION); }
int WorkAreaHeight() {
  RECT area{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0)) return GetSystemMetrics(SM_CYSCREEN);
  return area.bottom - area.top;
}
