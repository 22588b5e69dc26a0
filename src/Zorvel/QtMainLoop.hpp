#pragma once

#include <atomic>
#include <map>
#include <memory>

#include <QObject>

#include "Runtime/RealTimeLoop.hpp"

class QTimer;

namespace zorvel {

// The app's main loop: work runs on the Qt event loop of the thread that creates it (the GUI thread), in real
// time, and background work on the runtime's worker pool. Engines and the model run on it unchanged.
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

    // Lives on the GUI thread; timers and cross-thread calls go through it.
    std::unique_ptr<QObject> context_;
    std::map<TimerId, QTimer*> timers_;  // owned by context_; GUI thread only
    std::atomic<TimerId> nextId_{1};
};

}  // namespace zorvel
