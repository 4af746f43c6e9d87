// Program entry: the application, its main window and the companion object.
#include "app/main_form.h"
#include "commands/vorlix_procs.h"
#include "toolkit/application.h"

int main() {
  Application.Initialize();
  Application.Title = "";
  TRunVorlixForm1 mainForm;
  TVorlixProcs procs;
  Application.Run();
  return 0;
}
