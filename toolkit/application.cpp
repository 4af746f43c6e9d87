// The message loop and the application's boxes.
#include "toolkit/application.h"

#include <windows.h>

#include <commctrl.h>

#include "toolkit/canvas.h"
#include "toolkit/form.h"

TApplication Application;

namespace {

HWND BoxOwner() {
  HWND active = GetActiveWindow();
  if (active) return active;
  return Application.MainForm ? Application.MainForm->Handle() : nullptr;
}

}  // namespace

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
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
  MessageBoxA(BoxOwner(), text.c_str(), Title.c_str(), MB_OK | MB_ICONERROR);
}

void ShowMessage(const std::string &text) {
  MessageBoxA(BoxOwner(), text.c_str(), Application.Title.c_str(), MB_OK);
}
