#pragma once

#include <vector>

#include "Runtime/TaskHandle.hpp"

namespace rt {

// The tasks an object starts and does not track one by one (follow-ups, one-shot reactions): all of them are
// cancelled when the scope is destroyed, so none outlives its owner.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { cancelAll(); }

    void add(TaskHandle<void> handle) {
        std::erase_if(tasks_, [](const TaskHandle<void>& task) { return task.isFinished(); });
        tasks_.push_back(std::move(handle));
    }
    void cancelAll() {
        auto tasks = std::move(tasks_);
        tasks_.clear();
        for (const auto& task : tasks) task.cancel();
    }
    bool isEmpty() const {
        for (const auto& task : tasks_)
            if (!task.isFinished()) return false;
        return true;
    }

private:
    std::vector<TaskHandle<void>> tasks_;
};

}  // namespace rt
