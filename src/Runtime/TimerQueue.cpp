#include "Runtime/TimerQueue.hpp"

namespace rt::detail {

TimerQueue::TimerId TimerQueue::add(MonoTime due, std::function<void()> fn) {
    TimerId id = nextId_++;
    queue_.emplace(std::pair{due, id}, std::move(fn));
    index_.emplace(id, due);
    return id;
}

void TimerQueue::cancel(TimerId id) {
    auto it = index_.find(id);
    if (it == index_.end()) return;
    queue_.erase(std::pair{it->second, id});
    index_.erase(it);
}

std::optional<MonoTime> TimerQueue::nextDue() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.begin()->first.first;
}

std::function<void()> TimerQueue::popFirst() {
    auto it = queue_.begin();
    auto fn = std::move(it->second);
    index_.erase(it->first.second);
    queue_.erase(it);
    return fn;
}

void TimerQueue::clear() {
    queue_.clear();
    index_.clear();
}

}  // namespace rt::detail
