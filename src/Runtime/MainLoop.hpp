#pragma once

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "Runtime/Time.hpp"

namespace rt {

// The one way to run work later on the main thread. Engines, stores and the app model take a MainLoop;
// tests hand them a VirtualLoop (a RealLoop where real threads matter), the desktop app a Qt-driven loop.
class MainLoop {
public:
    using TimerId = std::uint64_t;

    MainLoop();
    virtual ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    virtual MonoTime now() const = 0;
    virtual WallTime wallNow() const = 0;

    // Runs fn on the main thread after delay. Safe to call from any thread. Returns 0 once shutting down.
    virtual TimerId schedule(Duration delay, std::function<void()> fn) = 0;
    virtual void cancelTimer(TimerId id) = 0;
    TimerId post(std::function<void()> fn) { return schedule(Duration::zero(), std::move(fn)); }

    // Background work: a worker thread in the running app; inline (and so deterministic) on a virtual loop.
    virtual bool runsBackgroundInline() const = 0;
    virtual void runInBackground(std::function<void()> work) = 0;
    // A sleep of a worker thread, on this loop's clock (a virtual loop moves its clock on).
    virtual void blockingSleep(Duration d) = 0;

    // The loop whose main thread or worker is running the caller, if any.
    static MainLoop* current();
    bool isMainThread() const;

    // Spawned coroutine frames that are still suspended are destroyed with the loop, so nothing leaks.
    void registerRoot(void* frameAddress);
    void unregisterRoot(void* frameAddress);

protected:
    // Subclasses call this first in their destructor, while their queues still exist.
    void destroyRemainingRoots();
    bool shuttingDown() const { return shuttingDown_; }

private:
    std::unordered_set<void*> roots_;
    bool shuttingDown_ = false;
    std::uintptr_t mainThreadTag_ = 0;
};

// Makes `loop` the current loop of this thread while alive (worker threads, nested tools).
class CurrentLoopScope {
public:
    explicit CurrentLoopScope(MainLoop* loop);
    ~CurrentLoopScope();
    CurrentLoopScope(const CurrentLoopScope&) = delete;
    CurrentLoopScope& operator=(const CurrentLoopScope&) = delete;

private:
    MainLoop* previous_;
};

}  // namespace rt
