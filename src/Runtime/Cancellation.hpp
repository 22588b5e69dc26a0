#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace rt {

// Cancellation of one spawned task and everything it awaits. Main thread only.
class CancelState {
public:
    using CallbackId = std::uint64_t;

    bool isCancelled() const { return cancelled_; }
    void cancel();

    // Called once when cancellation happens; not called when removed first. Returns 0 if already cancelled.
    CallbackId onCancel(std::function<void()> fn);
    void removeCallback(CallbackId id);

private:
    bool cancelled_ = false;
    CallbackId nextId_ = 1;
    std::map<CallbackId, std::function<void()>> callbacks_;
};

class MainLoop;

// What every coroutine of one spawned task shares: its loop and its cancellation.
struct TaskContext {
    MainLoop* loop = nullptr;
    CancelState cancel;
};

}  // namespace rt
