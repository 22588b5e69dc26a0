#include "Runtime/Semaphore.hpp"

namespace rt {

bool Semaphore::tryTake() {
    std::lock_guard lock(mutex_);
    if (count_ <= 0) return false;
    --count_;
    return true;
}

void Semaphore::signal() {
    detail::WakeupPtr wakeup;
    MainLoop* loop = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (waiters_.empty()) {
            ++count_;
        } else {
            AcquireAwaiter* handedTo = waiters_.begin()->second;
            waiters_.erase(waiters_.begin());
            handedTo->acquired_ = true;
            wakeup = handedTo->wakeup_;
            loop = handedTo->context_->loop;
        }
    }
    if (!wakeup) {
        available_.notify_one();
        return;
    }
    // The waiter's time-out and cancellation live on the main thread; it drops them itself once it resumes.
    loop->post([wakeup] { wakeup->fire(); });
}

bool Semaphore::wait(Duration timeout) {
    MainLoop* loop = MainLoop::current();
    if (loop && loop->runsBackgroundInline()) {
        if (tryTake()) return true;
        loop->blockingSleep(timeout);
        return false;
    }
    std::unique_lock lock(mutex_);
    if (!available_.wait_for(lock, timeout, [this] { return count_ > 0; })) return false;
    --count_;
    return true;
}

bool Semaphore::AcquireAwaiter::suspend(TaskContext* context, std::coroutine_handle<> h) {
    context_ = context;
    if (context->cancel.isCancelled()) return false;
    wakeup_ = std::make_shared<detail::Wakeup>(detail::Wakeup{h});
    {
        std::lock_guard lock(semaphore_.mutex_);
        if (semaphore_.count_ > 0) {
            --semaphore_.count_;
            acquired_ = true;
            return false;
        }
        waiterId_ = semaphore_.nextWaiter_++;
        semaphore_.waiters_.emplace(waiterId_, this);
    }
    timer_ = context->loop->schedule(timeout_, [this] {
        timer_ = 0;
        auto wakeup = wakeup_;
        if (stopWaiting()) wakeup->fire();
    });
    // Cancellation runs inside someone else's call: the waiter resumes at the loop's next turn.
    onCancel_ = context->cancel.onCancel([this] {
        if (!stopWaiting()) return;
        context_->loop->post([wakeup = wakeup_] { wakeup->fire(); });
    });
    return true;
}

bool Semaphore::AcquireAwaiter::stopWaiting() {
    std::lock_guard lock(semaphore_.mutex_);
    return semaphore_.waiters_.erase(waiterId_) > 0;
}

Semaphore::AcquireAwaiter::~AcquireAwaiter() {
    if (!wakeup_) return;
    wakeup_->armed = false;
    if (timer_) context_->loop->cancelTimer(timer_);
    std::lock_guard lock(semaphore_.mutex_);
    semaphore_.waiters_.erase(waiterId_);
}

}  // namespace rt
