#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "Runtime/MainLoop.hpp"

namespace rt {

// Runs jobs one at a time, in the order given, off the main thread (inline on a virtual loop), so that jobs
// touching the same thing never overlap.
class SerialExecutor {
public:
    explicit SerialExecutor(MainLoop& loop) : loop_(loop) {}
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    void post(std::function<void()> job);

    // Blocks until every job posted so far has run, at most timeout. Returns whether it got there.
    bool waitIdle(Duration timeout);

    bool runsInline() const { return loop_.runsBackgroundInline(); }

private:
    void drain();

    MainLoop& loop_;
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool draining_ = false;
};

}  // namespace rt
