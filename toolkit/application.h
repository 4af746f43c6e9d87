// The application object: title, message loop, error box.
#pragma once

#include <stdexcept>
#include <string>

class TForm;

class TApplication {
 public:
  // Common controls, and COM for the accessible objects.
  void Initialize();
  std::string Title;
  TForm *MainForm = nullptr;

  // Shows the main form and handles messages until the application ends.
  void Run();
  // Handles every waiting message, then returns.
  void ProcessMessages();
  // Waits for the next message and handles it (and any others waiting).
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Lets a later main window run after the last one ended the application
  // (a test program opens many in turn).
  void Restart();

  // The default error box: message with a full stop, the title as caption.
  void ShowException(const std::exception &error);
  // Runs work called by the system (a window procedure, a timer), which
  // cannot carry an exception back: any is shown here instead.
  template <typename Work>
  void ShowingErrors(Work &&work) {
    try {
      work();
    } catch (const std::exception &error) {
      ShowException(error);
    } catch (...) {
      ShowException(std::runtime_error("Unexpected error"));
    }
  }

 private:
  bool ProcessMessage();
  bool terminated_ = false;
};

extern TApplication Application;

// The standard message box: the text, the title as caption, one OK button.
void ShowMessage(const std::string &text);
