#include "toolkit/timer.h"

#include <windows.h>

#include <stdexcept>
#include <unordered_map>

#include "toolkit/application.h"

namespace {

// The running timers by the system's names for them. A tick already queued
// when its timer stopped finds no one here and is dropped.
std::unordered_map<UINT_PTR, TTimer *> &Running() {
  static std::unordered_map<UINT_PTR, TTimer *> running;
  return running;
}

void Tick(UINT_PTR id) {
  const auto found = Running().find(id);
  if (found == Running().end()) return;
  TTimer &timer = *found->second;
  if (timer.OnTimer) timer.OnTimer(&timer);
}

void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  Application.ShowingErrors([id] { Tick(id); });
}

}  // namespace

TTimer::TTimer() { Update(); }

TTimer::~TTimer() { Stop(); }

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

void TTimer::Stop() {
  if (!id_) return;
  KillTimer(nullptr, id_);
  Running().erase(id_);
  id_ = 0;
}

// Setting a timer again restarts its count from now.
void TTimer::Update() {
  Stop();
  if (!enabled_ || interval_ <= 0) return;
  id_ = SetTimer(nullptr, 0, static_cast<UINT>(interval_), TimerProc);
  if (!id_) {
    enabled_ = false;
    throw std::runtime_error("Not enough timers available");
  }
  Running()[id_] = this;
}
