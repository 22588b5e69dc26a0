#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <sys/types.h>

namespace probe {

// What a running process has used so far, read from the kernel's process files.
struct ProcessSample {
    double cpuSeconds = 0;  // every thread's time on a CPU
    // Each thread's voluntary context switches, by thread id: each one is a sleep that ended.
    std::map<pid_t, std::uint64_t> wakeups;
    double rssMegabytes = 0;  // resident memory now

    // The wake-ups since `earlier`, of the threads that run now (a thread that ended since takes its own along).
    std::uint64_t wakeupsSince(const ProcessSample& earlier) const;
};

// None when the process is gone.
std::optional<ProcessSample> sampleProcess(pid_t pid);

}  // namespace probe
