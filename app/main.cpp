// Program entry: the application, its main window and the companion object.
#include <stdexcept>

#include "app/main_form.h"
#include "app/vorlix_procs.h"
#include "toolkit/application.h"

int main() {
  Application.Initialize();
  Application.Title = "";
  // Handlers report their own errors; this is for a window the system would
  // not make at all, which should not end the program without a word.
  try {
    TRunVorlixForm1 mainForm;
    TVorlixProcs procs;
    Application.Run();
  } catch (const std::exception &error) {
    Application.ShowException(error);
    return 1;
  }
  return 0;
}
