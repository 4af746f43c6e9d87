/*
 * Runs the save loop as a child whose output and errors share one pipe, and kills it at a chosen
 * instant. The first complete line read starts the delay. After the kill the child is reaped, and
 * what is left in the pipe is read to its end.
 */
#include "tests/crash/kill_while_saving.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace crash {

namespace {

// Reads until a line is complete, or to the end; false at the end.
bool ReadLine(int from, std::string &output) {
  char buffer[256];
  for (;;) {
    const ssize_t count = read(from, buffer, sizeof buffer);
    if (count <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(count));
    // The whole of `output` is searched, so once it holds a line each further call returns after
    // one chunk.
    if (output.find('\n') != std::string::npos) return true;
  }
}

}  // namespace

TKilledRun KillWhileSaving(const std::string &program, const std::string &progress,
                           std::chrono::microseconds delay) {
  TKilledRun run;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  char *argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(progress.c_str()),
                  nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end left open, the reads after the kill would never reach the end.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    run.Output = "cannot start " + program;
    return run;
  }
  run.Saving = ReadLine(pipeEnds[0], run.Output);
  Spin(delay);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  while (ReadLine(pipeEnds[0], run.Output)) {
  }
  close(pipeEnds[0]);
  return run;
}

}  // namespace crash
