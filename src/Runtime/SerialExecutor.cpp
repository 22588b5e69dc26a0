#include "Runtime/SerialExecutor.hpp"


namespace rt {

namespace detail {
void enqueueSerial(SerialExecutor& executor, std::function<void()> job) {
    if (executor.runsInline()) {
        job();
        return;
    }
    bool start = false;
    {
        std::lock_guard lock(executor.mutex_);
        executor.queue_.push_back(std::move(job));
        start = !executor.draining_;
        executor.draining_ = true;
    }
    if (start) executor.loop_.runInBackground([&executor] { executor.drain(); });
}

bool serialRunsInline(const SerialExecutor& executor) { return executor.runsInline(); }
}  // namespace detail

SerialExecutor::~SerialExecutor() { waitIdle(std::chrono::hours(1)); }

void SerialExecutor::post(std::function<void()> job) { detail::enqueueSerial(*this, std::move(job)); }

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
