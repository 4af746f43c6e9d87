// Starting the save loop as a process of its own and killing it outright,
// as a crash or the task manager would: no handler of its runs.
#pragma once

#include <chrono>
#include <string>

namespace crash {

struct TKilledRun {
  bool Saving = false;  // the loop had reported a save before the kill
  std::string Output;   // every line the loop wrote, its errors included
};

// Starts `program` on `progress`, waits for its first report, lets it run
// for `delay` more and kills it.
TKilledRun KillWhileSaving(const std::string &program, const std::string &progress,
                           std::chrono::microseconds delay);

// Waits without sleeping: a sleep's wake-up is too coarse for the instants we want.
inline void Spin(std::chrono::microseconds delay) {
  const auto until = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < until) {
  }
}

}  // namespace crash
