#pragma once

// The calling thread's CPU time: what a benchmark costs whatever else the shared machine runs.
#include <ctime>

namespace benchsupport {

inline double threadCpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

}  // namespace benchsupport
