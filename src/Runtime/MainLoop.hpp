#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <unordered_map>
#include <vector>

#include "Runtime/Time.hpp"

namespace rt {

class Random;
class MainLoop;

namespace detail {
struct RootPromise;
struct Spawner;
}  // namespace detail

// Only the code that spawns tasks may register their frames with a loop: the passkey is constructible there
// alone.
class RootKey {
    RootKey() = default;
    friend struct detail::RootPromise;
    friend struct detail::Spawner;
};

// The one way to run work later on the main thread. Engines, stores and the app model take a MainLoop;
// tests hand them a VirtualLoop, the desktop app a Qt-driven loop.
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
    // `where` names the caller, so that a run that hangs can say what it was waiting for.
    TimerId schedule(Duration delay, std::function<void()> fn,
                     std::source_location where = std::source_location::current()) {
        return enqueue(delay, std::move(fn), where);
    }
    TimerId post(std::function<void()> fn, std::source_location where = std::source_location::current()) {
        return enqueue(Duration::zero(), std::move(fn), where);
    }
    virtual void cancelTimer(TimerId id) = 0;

    // Background work: a worker thread in the running app; inline (and so deterministic) on a virtual loop.
    virtual bool runsBackgroundInline() const = 0;
    virtual void runInBackground(std::function<void()> work) = 0;
    // A sleep of a worker thread, on this loop's clock (a virtual loop moves its clock on).
    virtual void blockingSleep(Duration d) = 0;

    // The generator that chance on this loop draws from when runs must repeat (a virtual loop); absent, the
    // system's entropy serves.
    virtual Random* random() { return nullptr; }

    // The loop whose main thread or worker is running the caller, if any.
    static MainLoop* current();
    bool isMainThread() const;

    // Spawned coroutine frames that are still suspended are destroyed with the loop, so nothing leaks. Any
    // thread may spawn.
    void registerRoot(RootKey, void* frameAddress, std::source_location spawnedAt);
    void unregisterRoot(RootKey, void* frameAddress);
    // Where each task that has not finished yet was spawned, in a fixed order.
    std::vector<std::source_location> unfinishedTasks() const;

protected:
    virtual TimerId enqueue(Duration delay, std::function<void()> fn, std::source_location where) = 0;
    // Subclasses call this first in their destructor, while their queues still exist.
    void destroyRemainingRoots();
    bool shuttingDown() const { return shuttingDown_; }

private:
    mutable std::mutex rootsMutex_;
    std::unordered_map<void*, std::source_location> roots_;
    bool shuttingDown_ = false;
    std::uintptr_t mainThreadTag_ = 0;
};

// "file:line" of a source location, the file without its folders: how records and reports name a place.
std::string describe(const std::source_location& where);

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
