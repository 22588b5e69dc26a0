#pragma once

#include <functional>
#include <vector>

#include "Runtime/VirtualLoop.hpp"

namespace testsupport {

// A main loop on a virtual loop's clock and queue that keeps its background work until asked to run it: a
// background job that is slow (a disk that hangs) shows as one that has not run yet.
class HeldBackgroundLoop final : public rt::MainLoop {
public:
    explicit HeldBackgroundLoop(rt::VirtualLoop& clock) : clock_(clock) {}
    ~HeldBackgroundLoop() override { destroyRemainingRoots(); }

    rt::MonoTime now() const override { return clock_.now(); }
    rt::WallTime wallNow() const override { return clock_.wallNow(); }
    void cancelTimer(TimerId id) override { clock_.cancelTimer(id); }
    // Nothing runs beside the main thread here either, so waits pass on the clock.
    bool runsBackgroundInline() const override { return true; }
    void runInBackground(std::function<void()> work) override { held_.push_back(std::move(work)); }
    void blockingSleep(rt::Duration d) override { clock_.blockingSleep(d); }
    rt::Random* random() override { return clock_.random(); }

    // Runs the work held so far, in the order it came.
    void runHeldWork() {
        auto held = std::move(held_);
        held_.clear();
        for (auto& work : held) work();
    }

protected:
    TimerId enqueue(rt::Duration delay, std::function<void()> fn, std::source_location where) override {
        return clock_.schedule(delay, std::move(fn), where);
    }

private:
    rt::VirtualLoop& clock_;
    std::vector<std::function<void()>> held_;
};

}  // namespace testsupport
