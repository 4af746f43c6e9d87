// The clocks of the Windows bench programs: wall time, and processor time
// as Linux counts it.
#pragma once

#include <windows.h>

// Milliseconds of the performance counter, one clock for every process on
// the machine, so a time taken in one program can be compared in another.
inline double WallMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// Processor time of this thread, or of the whole process, from Linux
// itself: under Wine a Windows program runs as a Linux process, and Wine's
// own account of thread times moves in 10 ms steps. x86-64 only, where the
// bench runs.
enum class TLinuxClock : long { Process = 2, Thread = 3 };
inline double LinuxCpuMs(TLinuxClock clock) {
#if defined(__x86_64__)
  struct {
    long long seconds, nanoseconds;
  } time{};
  long result = 0;
  constexpr long ClockGetTime = 228;
  asm volatile("syscall"
               : "=a"(result)
               : "0"(ClockGetTime), "D"(static_cast<long>(clock)), "S"(&time)
               : "rcx", "r11", "memory");
  if (result != 0) return 0;
  return static_cast<double>(time.seconds) * 1e3 + static_cast<double>(time.nanoseconds) / 1e6;
#else
  (void)clock;
  return 0;
#endif
}
