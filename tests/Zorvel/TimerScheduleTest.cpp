#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Zorvel/TimerSchedule.hpp"

namespace {

using zorvel::TimerSchedule;
using std::chrono::milliseconds;

constexpr rt::MonoTime start{};

// A schedule whose timers write their names to `ran` when run.
struct Schedule {
    TimerSchedule timers;
    std::vector<std::string> ran;
    TimerSchedule::TimerId nextId = 1;

    TimerSchedule::TimerId add(rt::MonoTime now, milliseconds delay, std::string name) {
        auto id = nextId++;
        timers.add(id, now, delay, [this, name] { ran.push_back(name); });
        return id;
    }
    // Wakes when the schedule asks to, runs what is due then, and says when that was (ms from the start).
    long long wake() {
        auto at = *timers.nextDue();
        for (auto id : timers.dueBy(at))
            if (auto fn = timers.take(id)) (*fn)();
        return std::chrono::duration_cast<milliseconds>(at - start).count();
    }
};

TEST(TimerSchedule, ALongTimerWaitsWithinItsSlackForAWakeUpPlannedAnyway) {
    struct Row {
        const char* what;
        milliseconds first, second;  // delays, both scheduled at the start
        long long firstWake;         // when the schedule wakes first, and what runs then
        std::vector<std::string> runFirst;
    };
    const Row rows[] = {
        // The 30 s poll (slack 1 s) runs on the watchdog's wake 0.6 s later, whichever was scheduled first.
        {"joins a later wake", milliseconds(30'000), milliseconds(30'600), 30'600, {"first", "second"}},
        {"is taken along", milliseconds(30'600), milliseconds(30'000), 30'600, {"first", "second"}},
        // 1.2 s past its time is beyond its slack: it wakes the program on time.
        {"beyond its slack", milliseconds(30'000), milliseconds(31'200), 30'000, {"first"}},
        // A 5 s poll may wait a quarter second.
        {"a fifth of a second", milliseconds(5'000), milliseconds(5'200), 5'200, {"first", "second"}},
        {"half a second", milliseconds(5'000), milliseconds(5'500), 5'000, {"first"}},
        // Under a second nothing waits: a debounce or a drag's pacing keeps its time.
        {"short timers keep their time", milliseconds(800), milliseconds(820), 800, {"first"}},
        // No timer runs early to share a wake-up.
        {"never early", milliseconds(1'000), milliseconds(800), 800, {"second"}},
    };
    for (const auto& row : rows) {
        Schedule schedule;
        schedule.add(start, row.first, "first");
        schedule.add(start, row.second, "second");
        EXPECT_EQ(schedule.wake(), row.firstWake) << row.what;
        EXPECT_EQ(schedule.ran, row.runFirst) << row.what;
    }
}

TEST(TimerSchedule, TimersDueTogetherRunInTheOrderScheduledAndACancelledOneNotAtAll) {
    Schedule schedule;
    schedule.add(start, milliseconds(0), "a");
    auto cancelled = schedule.add(start, milliseconds(0), "cancelled");
    schedule.add(start, milliseconds(0), "b");
    schedule.timers.cancel(cancelled);
    EXPECT_EQ(schedule.wake(), 0);
    EXPECT_EQ(schedule.ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(schedule.timers.nextDue());
}

TEST(TimerSchedule, AWatchdogTakesTheLongerTimersAlongOnItsOwnWakeUps) {
    // A 0.8 s watchdog, a 5 s and a 30 s poll and a minute's clock, each scheduled again when it ran, over a
    // minute: the watchdog's 75 wake-ups carry the clock and the 30 s poll every time, the 5 s poll often.
    Schedule schedule;
    struct Repeating {
        std::string name;
        milliseconds every;
    };
    const std::vector<Repeating> timers = {{"watchdog", milliseconds(800)},
                                           {"rules", milliseconds(5'000)},
                                           {"poll", milliseconds(30'000)},
                                           {"clock", milliseconds(60'000)}};
    for (const auto& timer : timers) schedule.add(start, timer.every, timer.name);
    int wakes = 0;
    for (long long at = 0; at <= 60'000;) {
        schedule.ran.clear();
        at = schedule.wake();
        if (at > 60'000) break;
        ++wakes;
        for (const auto& name : schedule.ran)
            for (const auto& timer : timers)
                if (timer.name == name) schedule.add(start + milliseconds(at), timer.every, name);
        EXPECT_TRUE(schedule.ran.size() == 1 || std::ranges::count(schedule.ran, "watchdog") == 1) << at;
    }
    EXPECT_LT(wakes, 75 + 12);
}

}  // namespace
