// Wiring of the tool bar commands.
#include "app/main_form.h"

void TRunVorlixForm1::WireCommands() {}
