#pragma once

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

// `co_await rt::sleep(d)`: resumes after d on the task's loop. A cancelled task's sleep returns at once (or
// early, when cancelled while asleep) without throwing; code that must stop checks rt::isCancelled().
class SleepAwaiter {
public:
    explicit SleepAwaiter(Duration d) : duration_(d) {}
    SleepAwaiter(SleepAwaiter&&) = default;
    ~SleepAwaiter();

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return suspend(detail::contextOf(h), h);
    }
    void await_resume() const noexcept {}

private:
    bool suspend(TaskContext* context, std::coroutine_handle<> h);

    Duration duration_;
    TaskContext* context_ = nullptr;
    detail::WakeupPtr wakeup_;
    MainLoop::TimerId timer_ = 0;
    CancelState::CallbackId cancelCallback_ = 0;
};

inline SleepAwaiter sleep(Duration d) { return SleepAwaiter(d); }

// Yields to other due work on the loop once.
inline SleepAwaiter yield() { return SleepAwaiter(Duration::zero()); }

// The worker-thread sleep that synthesized input uses; on a virtual loop it moves the clock on.
void blockingSleep(Duration d);

}  // namespace rt
