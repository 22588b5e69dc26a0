#include "Runtime/RealTimeLoop.hpp"

#include <thread>

namespace rt {

RealTimeLoop::RealTimeLoop(unsigned workerThreads)
    : start_(std::chrono::steady_clock::now()), pool_(this, workerThreads) {}

MonoTime RealTimeLoop::now() const {
    return MonoTime(std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_));
}

WallTime RealTimeLoop::wallNow() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

void RealTimeLoop::blockingSleep(Duration d) { std::this_thread::sleep_for(d); }

}  // namespace rt
