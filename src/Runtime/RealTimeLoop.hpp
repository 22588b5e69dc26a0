#pragma once

#include <chrono>
#include <functional>

#include "Runtime/MainLoop.hpp"
#include "Runtime/ThreadPool.hpp"

namespace rt {

// What every loop that runs in real time shares: the system's clocks, real sleeps and a pool of workers for
// background work. Subclasses bring the queue of timers.
class RealTimeLoop : public MainLoop {
public:
    MonoTime now() const override;
    WallTime wallNow() const override;
    bool runsBackgroundInline() const override { return false; }
    void runInBackground(std::function<void()> work) override { pool_.submit(std::move(work)); }
    void blockingSleep(Duration d) override;

protected:
    explicit RealTimeLoop(unsigned workerThreads);
    // Subclasses call this first in their destructor: no worker may post to queues that are going away.
    void stopWorkers() { pool_.stop(); }

private:
    std::chrono::steady_clock::time_point start_;
    ThreadPool pool_;
};

}  // namespace rt
