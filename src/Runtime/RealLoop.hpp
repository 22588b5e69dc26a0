#pragma once

#include <condition_variable>
#include <mutex>

#include "Runtime/RealTimeLoop.hpp"
#include "Runtime/TimerQueue.hpp"

namespace rt {

// A real-time main loop without an event loop of its own to drive it: runs on the thread that calls run()
// until quit().
class RealLoop final : public RealTimeLoop {
public:
    explicit RealLoop(unsigned workerThreads = 4);
    ~RealLoop() override;

    void cancelTimer(TimerId id) override;

    void run();
    void quit();

protected:
    TimerId enqueue(Duration delay, std::function<void()> fn, std::source_location where) override;

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    detail::TimerQueue timers_;
    bool quitting_ = false;
};

}  // namespace rt
