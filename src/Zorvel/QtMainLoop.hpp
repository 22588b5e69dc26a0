#pragma once

#include <atomic>
#include <map>
#include <memory>

#include <QObject>

#include "Runtime/MainLoop.hpp"
#include "Runtime/ThreadPool.hpp"

class QTimer;

namespace zorvel {

// The app's main loop: work runs on the Qt event loop of the thread that creates it (the GUI thread), in real
// time, and background work on the runtime's worker pool. Engines and the model run on it unchanged.
class QtMainLoop final : public rt::MainLoop {
public:
    explicit QtMainLoop(unsigned workerThreads = 4);
    ~QtMainLoop() override;

    rt::MonoTime now() const override;
    rt::WallTime wallNow() const override;
    TimerId schedule(rt::Duration delay, std::function<void()> fn) override;
    void cancelTimer(TimerId id) override;
    bool runsBackgroundInline() const override { return false; }
    void runInBackground(std::function<void()> work) override { pool_.submit(std::move(work)); }
    void blockingSleep(rt::Duration d) override;

private:
    void arm(TimerId id, rt::Duration delay, std::function<void()> fn);
    void disarm(TimerId id);

    std::chrono::steady_clock::time_point start_;
    // Lives on the GUI thread; timers and cross-thread calls go through it.
    std::unique_ptr<QObject> context_;
    std::map<TimerId, QTimer*> timers_;  // owned by context_; GUI thread only
    std::atomic<TimerId> nextId_{1};
    rt::ThreadPool pool_;
};

}  // namespace zorvel
