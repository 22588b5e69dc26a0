#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <unordered_map>

#include "Runtime/MainLoop.hpp"
#include "Runtime/ThreadPool.hpp"

namespace rt {

// A plain real-time main loop for headless tools: runs on the thread that calls run() until quit().
class RealLoop final : public MainLoop {
public:
    explicit RealLoop(unsigned workerThreads = 4);
    ~RealLoop() override;

    MonoTime now() const override;
    WallTime wallNow() const override;
    TimerId schedule(Duration delay, std::function<void()> fn) override;
    void cancelTimer(TimerId id) override;
    bool runsBackgroundInline() const override { return false; }
    void runInBackground(std::function<void()> work) override { pool_.submit(std::move(work)); }
    void blockingSleep(Duration d) override;

    void run();
    void quit();

private:

    std::chrono::steady_clock::time_point start_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::pair<MonoTime, TimerId>, std::function<void()>> queue_;
    std::unordered_map<TimerId, MonoTime> index_;
    TimerId nextId_ = 1;
    bool quitting_ = false;
    ThreadPool pool_;
};

}  // namespace rt
