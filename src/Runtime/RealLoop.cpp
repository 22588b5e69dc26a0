#include "Runtime/RealLoop.hpp"

namespace rt {

RealLoop::RealLoop(unsigned workerThreads) : RealTimeLoop(workerThreads) {}

RealLoop::~RealLoop() {
    stopWorkers();
    {
        std::lock_guard lock(mutex_);
        timers_.clear();
    }
    destroyRemainingRoots();
}

MainLoop::TimerId RealLoop::enqueue(Duration delay, std::function<void()> fn, std::source_location where) {
    std::lock_guard lock(mutex_);
    if (shuttingDown()) return 0;
    TimerId id = timers_.add(now() + std::max(delay, Duration::zero()), std::move(fn), where);
    wake_.notify_one();
    return id;
}

void RealLoop::cancelTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    timers_.cancel(id);
}

void RealLoop::run() {
    for (;;) {
        std::function<void()> fn;
        {
            std::unique_lock lock(mutex_);
            for (;;) {
                if (quitting_) {
                    quitting_ = false;
                    return;
                }
                if (auto due = timers_.nextDue()) {
                    auto wait = *due - now();
                    if (wait <= Duration::zero()) break;
                    wake_.wait_for(lock, wait);
                } else {
                    wake_.wait(lock);
                }
            }
            fn = timers_.popFirst();
        }
        fn();
    }
}

void RealLoop::quit() {
    std::lock_guard lock(mutex_);
    quitting_ = true;
    wake_.notify_all();
}

}  // namespace rt
