// The yardsticks for the player's start-up and memory: the least a Win32
// program does to show a painted window, built with the player's flags.
// Built a second time as the themed floor (VORLIX_THEMED_FLOOR): the same
// window in a program that also loads and starts what any themed, accessible
// program does, as the player does (common controls 6 by its manifest,
// visual styles, COM, the accessibility library).
#include "bench/floor_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
#ifdef VORLIX_THEMED_FLOOR
  floor_window::StartAsThePlayerDoes();
#endif
  HWND window = floor_window::MakeWindow(instance);
  if (!window) return 1;
  ShowWindow(window, show);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
