// Selection: what presses and releases on the diagram, the strips and the
// clue list select.
#include "solve/selection.h"

#include "app/main_form.h"

int CurrentWord = 0;

void TRunVorlixForm1::WireSolving() {}
