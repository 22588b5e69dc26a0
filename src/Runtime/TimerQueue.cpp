#include "Runtime/TimerQueue.hpp"

namespace rt::detail {

TimerQueue::TimerId TimerQueue::add(MonoTime due, std::function<void()> fn, std::source_location where) {
    TimerId id = nextId_++;
    queue_.emplace(std::pair{due, id}, Entry{std::move(fn), where});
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
    auto fn = std::move(it->second.fn);
    index_.erase(it->first.second);
    queue_.erase(it);
    return fn;
}

void TimerQueue::clear() {
    queue_.clear();
    index_.clear();
}

std::vector<TimerQueue::Pending> TimerQueue::pending() const {
    std::vector<Pending> out;
    out.reserve(queue_.size());
    for (const auto& [key, entry] : queue_) out.push_back({key.first, entry.where});
    return out;
}

}  // namespace rt::detail
