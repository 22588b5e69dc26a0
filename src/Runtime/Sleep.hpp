#pragma once

#include <source_location>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

// How a sleep ended: it ran its full time, or its task was cancelled (before or while it slept).
enum class Slept { ranOut, cancelled };

// `co_await rt::sleep(d)`: resumes after d on the task's loop, or at once (or early) when the task is
// cancelled, and says which: `if (co_await rt::sleep(d) == rt::Slept::cancelled) co_return;`.
class SleepAwaiter {
public:
    SleepAwaiter(Duration d, std::source_location where) : duration_(d), where_(where) {}
    SleepAwaiter(SleepAwaiter&&) = default;
    ~SleepAwaiter();

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return suspend(detail::contextOf(h), h);
    }
    Slept await_resume() const noexcept;

private:
    bool suspend(TaskContext* context, std::coroutine_handle<> h);

    Duration duration_;
    std::source_location where_;
    TaskContext* context_ = nullptr;
    detail::WakeupPtr wakeup_;
    MainLoop::TimerId timer_ = 0;
    CancelRegistration onCancel_;
};

inline SleepAwaiter sleep(Duration d, std::source_location where = std::source_location::current()) {
    return SleepAwaiter(d, where);
}

// Yields to other due work on the loop once.
inline SleepAwaiter yield(std::source_location where = std::source_location::current()) {
    return SleepAwaiter(Duration::zero(), where);
}

// The worker-thread sleep that synthesized input uses; on a virtual loop it moves the clock on.
void blockingSleep(Duration d);

}  // namespace rt
