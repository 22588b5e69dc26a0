#pragma once

#include <cstdint>
#include <optional>

#include <sys/types.h>

namespace probe {

// What a running process has used so far, read from the kernel's process files.
struct ProcessSample {
    double cpuSeconds = 0;      // every thread's time on a CPU
    std::uint64_t wakeups = 0;  // every thread's voluntary context switches: each one is a sleep that ended
    double rssMegabytes = 0;    // resident memory now
};

// None when the process is gone.
std::optional<ProcessSample> sampleProcess(pid_t pid);

}  // namespace probe
