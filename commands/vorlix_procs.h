// The companion object: the one timer, the pause built on it, and the word
// key lookup.
#pragma once

#include "toolkit/timer.h"

class TVorlixProcs : public TObject {
 public:
  TVorlixProcs();
  ~TVorlixProcs() override;

  TTimer VorlixTimer;

  void VorlixProcsCreate(TObject *Sender);
  void VorlixTimerTimer(TObject *Sender);
  void GetWordCell(int &Column, int &Row, int Key);
  // Handles every message until the timer has ticked once; Milliseconds > 0.
  void Pause(int Milliseconds);
};

extern TVorlixProcs *VorlixProcs;
