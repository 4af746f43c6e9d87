// Named moments of the start-up, for a bench that splits it into phases.
// Nobody listens in the player itself: a mark then costs one test.
#pragma once

using TPhaseListener = void (*)(const char *phase);

void ListenToPhases(TPhaseListener listener);
// `phase` names the work that has just ended.
void MarkPhase(const char *phase);
