#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

namespace probe {

using Clock = std::chrono::steady_clock;

// A program started by the probe, with its output silenced and some variables added to the environment.
// Asked to quit (SIGTERM, then SIGKILL after a grace period) when it goes out of scope.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Taken just before the program was started.
    Clock::time_point started() const { return started_; }
    bool running() const;
    void stop();

private:
    pid_t pid_ = -1;
    mutable bool ended_ = false;  // reaped already
    Clock::time_point started_;
};

}  // namespace probe
