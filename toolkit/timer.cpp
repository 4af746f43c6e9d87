#include "toolkit/timer.h"

#include <windows.h>

#include <stdexcept>

namespace {
constexpr UINT_PTR TimerId = 1;
}

TTimer::TTimer() {
  TCreateArgs args;
  args.ClassName = "VorlixTimer";
  args.Parent = HWND_MESSAGE;
  CreateHandle(args);
  Update();
}

TTimer::~TTimer() { KillTimer(Handle(), TimerId); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Update();
}

// Setting a timer again restarts its count from now.
void TTimer::Update() {
  KillTimer(Handle(), TimerId);
  if (!enabled_ || interval_ <= 0) return;
  if (!SetTimer(Handle(), TimerId, static_cast<UINT>(interval_), nullptr)) {
    enabled_ = false;
    throw std::runtime_error("Not enough timers available");
  }
}

std::intptr_t TTimer::WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == WM_TIMER) {
    if (OnTimer) OnTimer(this);
    return 0;
  }
  return TWinControl::WndProc(message, wParam, lParam);
}
