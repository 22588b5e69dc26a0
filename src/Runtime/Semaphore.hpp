#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

// A counting semaphore with a time-out, usable from threads (wait) and from main-loop tasks (acquire).
class Semaphore {
public:
    explicit Semaphore(int initial = 0) : count_(initial) {}

    // Any thread.
    void signal();

    // Blocks the calling thread until a signal or the time-out. On a loop that runs background work inline
    // nothing can signal meanwhile, so an unavailable count passes the time-out on that loop's clock.
    bool wait(Duration timeout);

    class AcquireAwaiter {
    public:
        AcquireAwaiter(Semaphore& semaphore, Duration timeout) : semaphore_(semaphore), timeout_(timeout) {}
        AcquireAwaiter(AcquireAwaiter&&) = default;
        ~AcquireAwaiter();
        bool await_ready() { return acquired_ = semaphore_.tryTake(); }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> h) {
            return suspend(detail::contextOf(h), h);
        }
        bool await_resume() const { return acquired_; }

    private:
        friend class Semaphore;
        bool suspend(TaskContext* context, std::coroutine_handle<> h);
        // The time-out or the cancellation: gives up the place in the queue and says so, unless a signal took
        // it first (whose wake-up is then on its way).
        bool stopWaiting();

        Semaphore& semaphore_;
        Duration timeout_;
        TaskContext* context_ = nullptr;
        detail::WakeupPtr wakeup_;
        std::uint64_t waiterId_ = 0;
        MainLoop::TimerId timer_ = 0;
        CancelRegistration onCancel_;
        bool acquired_ = false;  // written under the semaphore's lock
    };

    // `co_await semaphore.acquire(timeout)`: true when acquired; false on time-out, or at once when the task
    // is cancelled.
    AcquireAwaiter acquire(Duration timeout) { return AcquireAwaiter(*this, timeout); }

private:
    bool tryTake();

    std::mutex mutex_;
    std::condition_variable available_;
    int count_;
    std::map<std::uint64_t, AcquireAwaiter*> waiters_;
    std::uint64_t nextWaiter_ = 1;
};

}  // namespace rt
