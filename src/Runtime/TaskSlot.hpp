#pragma once

#include "Runtime/TaskHandle.hpp"

namespace rt {

// One task per purpose (a debounce, a poll, a deadline), owned by the object it works for: replacing it
// cancels the one before, and so does destroying the slot, so no task outlives its owner's interest in it.
class TaskSlot {
public:
    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { cancel(); }

    void replace(TaskHandle<void> handle) {
        cancel();
        handle_ = std::move(handle);
    }
    void cancel() {
        handle_.cancel();
        handle_ = {};
    }
    bool isActive() const { return handle_.valid() && !handle_.isFinished(); }
    // The task, to await it; empty when none was started.
    const TaskHandle<void>& handle() const { return handle_; }

private:
    TaskHandle<void> handle_;
};

}  // namespace rt
