// Win32 to start the loop with its output on a pipe and end it with
// TerminateProcess, which Windows offers no portable form of.
#include <windows.h>

#include <string>

#include "tests/crash/kill_while_saving.h"

namespace crash {

namespace {

bool ReadLine(HANDLE from, std::string &output) {
  char buffer[256];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(from, buffer, sizeof buffer, &count, nullptr) || count == 0) return false;
    output.append(buffer, count);
    if (output.find('\n') != std::string::npos) return true;
  }
}

}  // namespace

TKilledRun KillWhileSaving(const std::string &program, const std::string &progress,
                           std::chrono::microseconds delay) {
  TKilledRun run;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nullptr;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  std::string commandLine = "\"" + program + "\" \"" + progress + "\"";
  PROCESS_INFORMATION process{};
  // Wine, busy ending the loop just killed, now and then refuses to start the
  // next one; a moment later it starts.
  bool started = false;
  DWORD error = 0;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    if (attempt > 0) Sleep(200);
    started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                             CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    if (!started) error = GetLastError();
  }
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    run.Output = "cannot start " + program + " (error " + std::to_string(error) + ")";
    return run;
  }
  run.Saving = ReadLine(readEnd, run.Output);
  Spin(delay);
  TerminateProcess(process.hProcess, 9);
  WaitForSingleObject(process.hProcess, INFINITE);
  while (ReadLine(readEnd, run.Output)) {
  }
  CloseHandle(readEnd);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return run;
}

}  // namespace crash
