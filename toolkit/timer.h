// A window timer: ticks on the UI thread, through the message loop.
#pragma once

#include "toolkit/control.h"

class TTimer : public TWinControl {
 public:
  TTimer();
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 protected:
  std::intptr_t WndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void Update();
  bool enabled_ = true;
  int interval_ = 1000;
};
