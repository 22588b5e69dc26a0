#include "Runtime/Semaphore.hpp"

namespace rt {

bool Semaphore::tryTake() {
    std::lock_guard lock(mutex_);
    if (count_ <= 0) return false;
    --count_;
    return true;
}

void Semaphore::signal() {
    AcquireAwaiter* handedTo = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!waiters_.empty()) {
            handedTo = waiters_.begin()->second;
            waiters_.erase(waiters_.begin());
        } else {
            ++count_;
        }
    }
    if (!handedTo) {
        available_.notify_one();
        return;
    }
    handedTo->acquired_ = true;
    MainLoop* loop = handedTo->context_->loop;
    loop->cancelTimer(handedTo->timer_);
    auto wakeup = handedTo->wakeup_;
    handedTo->timer_ = loop->post([wakeup] { wakeup->fire(); });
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
    suspended_ = true;
    auto wakeup = wakeup_;
    timer_ = context->loop->schedule(timeout_, [this, wakeup] {
        {
            std::lock_guard lock(semaphore_.mutex_);
            semaphore_.waiters_.erase(waiterId_);
        }
        timer_ = 0;
        wakeup->fire();
    });
    return true;
}

Semaphore::AcquireAwaiter::~AcquireAwaiter() {
    if (!suspended_) return;
    wakeup_->armed = false;
    if (timer_) context_->loop->cancelTimer(timer_);
    std::lock_guard lock(semaphore_.mutex_);
    semaphore_.waiters_.erase(waiterId_);
}

}  // namespace rt
