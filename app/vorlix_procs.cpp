#include "app/vorlix_procs.h"

#include <algorithm>

#include "toolkit/application.h"

TVorlixProcs *VorlixProcs = nullptr;

TVorlixProcs::TVorlixProcs() {
  VorlixProcs = this;
  VorlixTimer.OnTimer = [this](TObject *sender) { VorlixTimerTimer(sender); };
}

TVorlixProcs::~TVorlixProcs() {
  if (VorlixProcs == this) VorlixProcs = nullptr;
}

void TVorlixProcs::VorlixTimerTimer(TObject *) { VorlixTimer.SetEnabled(false); }

// Waits for messages rather than polling, so a pause costs no processor
// time; the timer's first tick still ends it. The count starts afresh even
// when the timer runs already (a pause inside a pause, with the same
// interval), so every pause lasts until a tick of its own. An interval
// below 1 would never tick.
void TVorlixProcs::Pause(int Milliseconds) {
  VorlixTimer.SetEnabled(false);
  VorlixTimer.SetInterval(std::max(Milliseconds, 1));
  VorlixTimer.SetEnabled(true);
  Application.ProcessMessages();
  while (VorlixTimer.Enabled() && !Application.Terminated()) Application.HandleMessage();
}
