/*
 * Passes each phase mark to the one listener set, if any.
 */
#include "toolkit/phase_marks.h"

namespace {
TPhaseListener listener = nullptr;
}

void ListenToPhases(TPhaseListener newListener) { listener = newListener; }

void MarkPhase(const char *phase) {
  if (listener) listener(phase);
}
