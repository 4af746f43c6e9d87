// The floor programs' window, shared by the floor programs themselves and by
// the bench that splits start-ups into phases.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <uxtheme.h>

namespace floor_window {

// Teal: neither the black nor the white the player's diagram shows, so the
// start-up driver cannot mistake one program's paint for the other's.
constexpr COLORREF FillColour = RGB(0, 128, 128);
constexpr UINT_PTR GiveUpTimer = 1;
// Started by hand, with nobody to close it, the window still goes away.
constexpr UINT GiveUpMs = 10000;
constexpr const char *ClassName = "VorlixBenchMinimal";

inline LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH brush = CreateSolidBrush(FillColour);
      RECT client;
      GetClientRect(window, &client);
      FillRect(dc, &client, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      SetTimer(window, GiveUpTimer, GiveUpMs, nullptr);
      return 0;
    }
    case WM_TIMER:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

// What the player's start-up does before its window, in its order: the
// themed floor's start, and the only use of these libraries here.
inline void StartAsThePlayerDoes() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The player asks once its tool bar paints; asked here, uxtheme is loaded
  // and started all the same.
  static volatile BOOL themed = IsAppThemed() && IsThemeActive();
  // Linked and loaded at start, as the player's accessible objects have them.
  static void *volatile accessibility = reinterpret_cast<void *>(&LresultFromObject);
  static void *volatile strings = reinterpret_cast<void *>(&SysAllocStringLen);
  (void)themed;
  (void)accessibility;
  (void)strings;
}

inline HWND MakeWindow(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = ClassName;
  RegisterClassA(&windowClass);
  // About the player's size on a 1024-pixel screen, so both paint as much.
  return CreateWindowA(ClassName, "Minimal window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                       CW_USEDEFAULT, 676, 489, nullptr, nullptr, instance, nullptr);
}

}  // namespace floor_window
