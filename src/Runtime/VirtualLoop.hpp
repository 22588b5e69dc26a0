#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Spawn.hpp"
#include "Runtime/TimerQueue.hpp"

namespace rt {

// A main loop on a virtual clock: nothing happens until the test moves time. Due work runs in (time, sequence)
// order; background work runs inline, and worker sleeps move the clock on. Chance on it draws from one
// seeded generator, so a run repeats exactly.
class VirtualLoop final : public MainLoop {
public:
    // 2026-01-01T09:00:00Z: a fixed, realistic start so wall-clock stamps in records repeat.
    static WallTime defaultStart();

    explicit VirtualLoop(WallTime wallStart = defaultStart());
    ~VirtualLoop() override;

    MonoTime now() const override;
    WallTime wallNow() const override;
    void cancelTimer(TimerId id) override;
    bool runsBackgroundInline() const override { return true; }
    void runInBackground(std::function<void()> work) override { work(); }
    void blockingSleep(Duration d) override;
    Random* random() override { return &random_; }
    void reseed(std::uint64_t seed) { random_.reseed(seed); }

    // Sets the wall clock, as a person or the network sets the system's; the monotonic clock runs on.
    void setWallNow(WallTime wallNow);

    // Runs everything due by now + d, moving the clock to each item's time, and ends at now + d.
    void advance(Duration d);
    // Runs everything due now, including work that it posts for now. Returns how many items ran.
    std::size_t runUntilIdle();
    // Runs the one next item if it falls due within d from now, moving the clock to it; false when none does
    // (the clock stays). For callers that look at the world after every step.
    bool step(Duration d);
    // Moves time item by item until pred holds or limit has passed; returns whether pred holds.
    bool runUntil(const std::function<bool()>& pred, Duration limit);

    // Spawns the task, runs the loop until it finishes (at most limit), and returns its result. A task that
    // does not finish in time is reported with everything still pending.
    template <typename T>
    T run(Task<T> task, Duration limit = std::chrono::hours(1),
          std::source_location where = std::source_location::current()) {
        auto handle = spawn(*this, std::move(task), where);
        if (!runUntil([&] { return handle.isFinished(); }, limit))
            throw std::runtime_error("VirtualLoop::run: the task spawned at " + describe(where) +
                                     " did not finish within the limit\n" + pendingReport());
        return handle.get();
    }

    std::optional<MonoTime> nextDueTime() const;
    // What is still to happen, one line each: the tasks not finished (where they were spawned) and the
    // timers (when they fall due and where they were set), for a run that hangs.
    std::string pendingReport() const;

protected:
    TimerId enqueue(Duration delay, std::function<void()> fn, std::source_location where) override;

private:
    bool runNextDueBy(MonoTime limit);

    mutable std::mutex mutex_;
    detail::TimerQueue timers_;
    MonoTime now_{};
    WallTime wallStart_;
    Random random_;
};

}  // namespace rt
