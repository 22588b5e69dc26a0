#include "Runtime/SerialExecutor.hpp"

namespace rt {

SerialExecutor::~SerialExecutor() { waitIdle(std::chrono::hours(1)); }

void SerialExecutor::post(std::function<void()> job) {
    if (runsInline()) {
        job();
        return;
    }
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        start = !draining_;
        draining_ = true;
    }
    if (start) loop_.runInBackground([this] { drain(); });
}

void SerialExecutor::drain() {
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) {
                draining_ = false;
                idle_.notify_all();
                return;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job();
    }
}

bool SerialExecutor::waitIdle(Duration timeout) {
    if (runsInline()) return true;
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return !draining_ && queue_.empty(); });
}

}  // namespace rt
