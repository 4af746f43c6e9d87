// A timer that ticks on the UI thread, through the message loop. It has no
// window: a window of its own would cost the system as much to make as a
// control does, and the player starts two timers before its first paint.
#pragma once

#include <cstdint>

#include "toolkit/types.h"

class TTimer : public TObject {
 public:
  TTimer();
  ~TTimer() override;
  TTimer(const TTimer &) = delete;
  TTimer &operator=(const TTimer &) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 private:
  void Update();
  void Stop();

  bool enabled_ = true;
  int interval_ = 1000;
  // The system's name for the running count; 0 while none runs.
  std::uintptr_t id_ = 0;
};
