#pragma once

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "Runtime/MainLoop.hpp"

namespace rt::detail {

// A loop's pending timers in (due time, id) order, so timers due at the same time run in the order they were
// scheduled. Not locked: the loop that owns it holds its own lock around every call.
class TimerQueue {
public:
    using TimerId = MainLoop::TimerId;

    TimerId add(MonoTime due, std::function<void()> fn);
    void cancel(TimerId id);
    std::optional<MonoTime> nextDue() const;
    // Removes the earliest timer and hands back its work; the queue must not be empty.
    std::function<void()> popFirst();
    void clear();

private:
    std::map<std::pair<MonoTime, TimerId>, std::function<void()>> queue_;
    std::unordered_map<TimerId, MonoTime> index_;
    TimerId nextId_ = 1;
};

}  // namespace rt::detail
