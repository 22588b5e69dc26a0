#pragma once

#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Runtime/MainLoop.hpp"

namespace rt::detail {

// A loop's pending timers in (due time, id) order, so timers due at the same time run in the order they were
// scheduled. Not locked: the loop that owns it holds its own lock around every call.
class TimerQueue {
public:
    using TimerId = MainLoop::TimerId;
    struct Pending {
        MonoTime due;
        std::source_location where;
    };

    TimerId add(MonoTime due, std::function<void()> fn, std::source_location where = {});
    void cancel(TimerId id);
    std::optional<MonoTime> nextDue() const;
    // Removes the earliest timer and hands back its work; the queue must not be empty.
    std::function<void()> popFirst();
    void clear();
    // Every timer still to run, earliest first, with the place that scheduled it.
    std::vector<Pending> pending() const;

private:
    struct Entry {
        std::function<void()> fn;
        std::source_location where;
    };
    std::map<std::pair<MonoTime, TimerId>, Entry> queue_;
    std::unordered_map<TimerId, MonoTime> index_;
    TimerId nextId_ = 1;
};

}  // namespace rt::detail
