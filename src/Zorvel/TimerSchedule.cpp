#include "Zorvel/TimerSchedule.hpp"

#include <algorithm>
#include <chrono>

namespace zorvel {

namespace {

constexpr rt::Duration coalescedFrom = std::chrono::seconds(1);
constexpr rt::Duration mostSlack = std::chrono::seconds(1);

}  // namespace

rt::Duration TimerSchedule::slackOf(rt::Duration delay) {
    if (delay < coalescedFrom) return rt::Duration::zero();
    return std::min(delay / 20, mostSlack);
}

void TimerSchedule::add(TimerId id, rt::MonoTime now, rt::Duration delay, std::function<void()> fn) {
    delay = std::max(delay, rt::Duration::zero());
    auto due = now + delay;
    const auto latest = due + slackOf(delay);
    // A wake-up already planned within this timer's slack takes it along.
    if (auto shared = byDue_.lower_bound({due, 0}); shared != byDue_.end() && shared->first.first <= latest)
        due = shared->first.first;
    // Timers due a little earlier that may wait until then come along to this one's wake-up.
    std::vector<TimerId> waiting;
    for (auto it = byDue_.lower_bound({std::max(now, due - mostSlack), 0});
         it != byDue_.end() && it->first.first < due; ++it)
        if (timers_.at(it->second).latest >= due) waiting.push_back(it->second);
    for (auto other : waiting) moveTo(other, due);
    timers_.insert_or_assign(id, Timer{due, latest, std::move(fn)});
    byDue_.emplace(std::pair{due, id}, id);
}

void TimerSchedule::moveTo(TimerId id, rt::MonoTime due) {
    auto& timer = timers_.at(id);
    byDue_.erase({timer.due, id});
    timer.due = due;
    byDue_.emplace(std::pair{due, id}, id);
}

void TimerSchedule::cancel(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    byDue_.erase({it->second.due, id});
    timers_.erase(it);
}

std::optional<rt::MonoTime> TimerSchedule::nextDue() const {
    if (byDue_.empty()) return std::nullopt;
    return byDue_.begin()->first.first;
}

std::vector<TimerSchedule::TimerId> TimerSchedule::dueBy(rt::MonoTime now) const {
    std::vector<TimerId> due;
    for (auto it = byDue_.begin(); it != byDue_.end() && it->first.first <= now; ++it) due.push_back(it->second);
    return due;
}

std::optional<std::function<void()>> TimerSchedule::take(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return std::nullopt;
    auto fn = std::move(it->second.fn);
    cancel(id);
    return fn;
}

void TimerSchedule::clear() {
    timers_.clear();
    byDue_.clear();
}

}  // namespace zorvel
