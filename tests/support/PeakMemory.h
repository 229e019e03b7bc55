#pragma once

#include <sys/resource.h>

// The most resident memory this process has held, in kilobytes. ctest runs each test in a process of its own,
// so a rise over a step is that step's.
inline long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
