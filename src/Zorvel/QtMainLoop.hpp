#pragma once

#include <atomic>
#include <memory>

#include <QObject>

#include "Runtime/RealTimeLoop.hpp"
#include "Zorvel/TimerSchedule.hpp"

class QTimer;

namespace zorvel {

// The app's main loop: work runs on the Qt event loop of the thread that creates it (the GUI thread), in real
// time, and background work on the runtime's worker pool. Engines and the model run on it unchanged. One Qt
// timer wakes it for the earliest of its timers, which share wake-ups where they can (TimerSchedule).
class QtMainLoop final : public rt::RealTimeLoop {
public:
    explicit QtMainLoop(unsigned workerThreads = 4);
    ~QtMainLoop() override;

    void cancelTimer(TimerId id) override;

protected:
    TimerId enqueue(rt::Duration delay, std::function<void()> fn, std::source_location where) override;

private:
    void arm(TimerId id, rt::Duration delay, std::function<void()> fn);
    void disarm(TimerId id);
    // Runs the timers that are due, then sets the Qt timer for the next one.
    void fire();
    void wakeForNext();

    // Lives on the GUI thread; timers and cross-thread calls go through it.
    std::unique_ptr<QObject> context_;
    QTimer* wake_ = nullptr;    // owned by context_
    TimerSchedule schedule_;  // GUI thread only
    std::atomic<TimerId> nextId_{1};
};

}  // namespace zorvel
