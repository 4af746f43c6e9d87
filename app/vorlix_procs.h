// The companion object: the one timer and the pause built on it, which
// belong to the front end: the game never waits.
#pragma once

#include "toolkit/timer.h"

class TVorlixProcs : public TObject {
 public:
  TVorlixProcs();
  ~TVorlixProcs() override;

  TTimer VorlixTimer;

  void VorlixTimerTimer(TObject *Sender);
  // Handles every message until the timer has ticked once; Milliseconds > 0.
  void Pause(int Milliseconds);
};

extern TVorlixProcs *VorlixProcs;
