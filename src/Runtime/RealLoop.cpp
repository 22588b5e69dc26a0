#include "Runtime/RealLoop.hpp"

#include <thread>

namespace rt {

RealLoop::RealLoop(unsigned workerThreads)
    : start_(std::chrono::steady_clock::now()), pool_(this, workerThreads) {}

RealLoop::~RealLoop() {
    pool_.stop();
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        index_.clear();
    }
    destroyRemainingRoots();
}

MonoTime RealLoop::now() const {
    return MonoTime(std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_));
}

WallTime RealLoop::wallNow() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

MainLoop::TimerId RealLoop::schedule(Duration delay, std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        if (shuttingDown()) return 0;
        TimerId id = nextId_++;
        MonoTime due = now() + std::max(delay, Duration::zero());
        queue_.emplace(std::pair{due, id}, std::move(fn));
        index_.emplace(id, due);
        wake_.notify_one();
        return id;
    }
}

void RealLoop::cancelTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    auto it = index_.find(id);
    if (it == index_.end()) return;
    queue_.erase(std::pair{it->second, id});
    index_.erase(it);
}

void RealLoop::blockingSleep(Duration d) { std::this_thread::sleep_for(d); }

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
                if (!queue_.empty()) {
                    auto due = queue_.begin()->first.first;
                    auto wait = due - now();
                    if (wait <= Duration::zero()) break;
                    wake_.wait_for(lock, wait);
                } else {
                    wake_.wait(lock);
                }
            }
            auto it = queue_.begin();
            fn = std::move(it->second);
            index_.erase(it->first.second);
            queue_.erase(it);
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
