#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "Runtime/MainLoop.hpp"

namespace zorvel {

// The main loop's pending timers in real time, arranged so that an idle program wakes as seldom as it can: a
// timer of a second or more may run up to a twentieth of its delay late (a second at most) to share a wake-up
// with another timer, as the system's own timer coalescing does. A 30 s poll then runs on a turn the 0.8 s
// watchdog wakes for anyway, instead of waking the program once more. No timer runs before it is due, and a
// shorter one (a debounce, a drag's pacing) runs when it is due. Timers due at one moment run in the order they
// were scheduled. Not locked: the GUI thread alone uses it.
class TimerSchedule {
public:
    using TimerId = rt::MainLoop::TimerId;

    // The most a timer of `delay` may run late.
    static rt::Duration slackOf(rt::Duration delay);

    void add(TimerId id, rt::MonoTime now, rt::Duration delay, std::function<void()> fn);
    void cancel(TimerId id);
    // When the loop must wake next.
    std::optional<rt::MonoTime> nextDue() const;
    // The timers due by `now`, in the order they run; each is run only if it is still pending then (`take`),
    // since an earlier one may cancel it.
    std::vector<TimerId> dueBy(rt::MonoTime now) const;
    // Removes the timer and hands back its work; none when it was cancelled.
    std::optional<std::function<void()>> take(TimerId id);
    void clear();

private:
    struct Timer {
        rt::MonoTime due;
        rt::MonoTime latest;
        std::function<void()> fn;
    };

    void moveTo(TimerId id, rt::MonoTime due);

    std::map<TimerId, Timer> timers_;
    std::map<std::pair<rt::MonoTime, TimerId>, TimerId> byDue_;
};

}  // namespace zorvel
