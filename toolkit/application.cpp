// The message loop and the application's boxes.
#include "toolkit/application.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/form.h"

TApplication Application;

namespace {

// A box owned by a hidden window (the main window before its first show)
// would have no task bar button and could be lost behind other programs.
HWND BoxOwner() {
  HWND owner = GetActiveWindow();
  if (!owner && Application.MainForm) owner = Application.MainForm->Handle();
  return owner && IsWindowVisible(owner) ? owner : nullptr;
}

BOOL CALLBACK NoteTopmostWindow(HWND window, LPARAM windows) {
  if (IsWindowVisible(window) && (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST))
    reinterpret_cast<std::vector<HWND> *>(windows)->push_back(window);
  return TRUE;
}

// Our windows that stay on top (the help window) would cover the box, whose
// owner does not; they step down into the ordinary order while it is open.
int ShowBox(const std::string &text, const std::string &caption, UINT style) {
  std::vector<HWND> topmost;
  EnumThreadWindows(GetCurrentThreadId(), NoteTopmostWindow, reinterpret_cast<LPARAM>(&topmost));
  constexpr UINT keepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  for (HWND window : topmost) SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, keepPlace);
  const int answer = MessageBoxA(BoxOwner(), text.c_str(), caption.c_str(), style);
  for (HWND window : topmost)
    if (IsWindow(window)) SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, keepPlace);
  return answer;
}

}  // namespace

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // Screen readers reach the windows' accessible objects through COM, whose
  // marshalling needs this thread in a single-threaded apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

bool TApplication::ProcessMessage() {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  if (message.message == WM_QUIT) {
    terminated_ = true;
    return true;
  }
  TranslateMessage(&message);
  DispatchMessageA(&message);
  // Screen surfaces are lent for one message at a time, as paint boxes
  // draw between paints.
  TCanvas::ReleaseScreenSurfaces();
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::HandleMessage() {
  if (!ProcessMessage() && !terminated_) {
    WaitMessage();
    ProcessMessages();
  }
}

void TApplication::Run() {
  if (MainForm) MainForm->Show();
  while (!terminated_) HandleMessage();
}

void TApplication::Restart() {
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  terminated_ = false;
}

void TApplication::Terminate() {
  if (!terminated_) PostQuitMessage(0);
}

void TApplication::ShowException(const std::exception &error) {
  std::string text = error.what();
  if (!text.empty() && text.back() != '.') text += '.';
  ShowBox(text, Title, MB_OK | MB_ICONERROR);
}

void ShowMessage(const std::string &text) { ShowBox(text, Application.Title, MB_OK); }
