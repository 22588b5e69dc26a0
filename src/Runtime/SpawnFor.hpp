#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>
#include <utility>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/Spawn.hpp"

// Work for an owner that may go away first. Each helper holds the owner weakly and drops the work, unrun,
// once the owner has gone; the work gets the owner itself, alive for as long as the work runs. `fn` is a
// member function or a callable taking the owner; for the spawning helpers it returns the task to await, or
// nothing. A callable that captures is never itself a coroutine: let it return a member coroutine's task.
namespace rt {

namespace detail {

template <typename Owner, typename F>
Task<void> runFor(std::weak_ptr<Owner> weak, F fn) {
    auto owner = weak.lock();
    if (!owner) co_return;
    if constexpr (std::is_void_v<std::invoke_result_t<F&, Owner&>>) {
        std::invoke(fn, *owner);
    } else {
        co_await std::invoke(fn, *owner);
    }
}

template <typename Owner, typename F>
Task<void> runForAfter(Duration delay, std::weak_ptr<Owner> weak, F fn, std::source_location where) {
    if (co_await sleep(delay, where) == Slept::cancelled) co_return;
    // Named first: GCC 12 mishandles temporaries that own resources inside a co_await expression.
    auto work = runFor(std::move(weak), std::move(fn));
    co_await std::move(work);
}

template <typename Owner, typename F>
Task<void> runEvery(Duration interval, std::weak_ptr<Owner> weak, F fn, std::source_location where) {
    while (co_await sleep(interval, where) == Slept::ranOut) {
        if (weak.expired()) co_return;
        auto turn = runFor(weak, fn);
        co_await std::move(turn);
    }
}

}  // namespace detail

// Spawns the task fn(owner) makes, at the loop's next turn, if the owner still lives then.
template <typename Owner, typename F>
TaskHandle<void> spawnFor(MainLoop& loop, std::weak_ptr<Owner> owner, F fn,
                          std::source_location where = std::source_location::current()) {
    return spawn(loop, detail::runFor(std::move(owner), std::move(fn)), where);
}

// The same after `delay` (a debounce): cancelling the task while it waits drops the work.
template <typename Owner, typename F>
TaskHandle<void> spawnFor(MainLoop& loop, Duration delay, std::weak_ptr<Owner> owner, F fn,
                          std::source_location where = std::source_location::current()) {
    return spawn(loop, detail::runForAfter(delay, std::move(owner), std::move(fn), where), where);
}

// A poll: every `interval`, fn(owner) and its task, awaited before the next wait; ends when the task is
// cancelled or the owner has gone.
template <typename Owner, typename F>
TaskHandle<void> spawnEvery(MainLoop& loop, Duration interval, std::weak_ptr<Owner> owner, F fn,
                            std::source_location where = std::source_location::current()) {
    return spawn(loop, detail::runEvery(interval, std::move(owner), std::move(fn), where), where);
}

// Runs fn(owner) on the main thread after `delay`, if the owner still lives then. Any thread.
template <typename Owner, typename F>
MainLoop::TimerId scheduleFor(MainLoop& loop, Duration delay, std::weak_ptr<Owner> owner, F fn,
                              std::source_location where = std::source_location::current()) {
    return loop.schedule(
        delay,
        [owner = std::move(owner), fn = std::move(fn)]() mutable {
            if (auto alive = owner.lock()) std::invoke(fn, *alive);
        },
        where);
}

// Runs fn(owner) at the loop's next turn, if the owner still lives then. Any thread.
template <typename Owner, typename F>
MainLoop::TimerId postFor(MainLoop& loop, std::weak_ptr<Owner> owner, F fn,
                          std::source_location where = std::source_location::current()) {
    return scheduleFor(loop, Duration::zero(), std::move(owner), std::move(fn), where);
}

// A callback for a service to call: fn(owner, arguments...) while the owner lives, nothing after.
template <typename Owner, typename F>
auto callbackFor(std::weak_ptr<Owner> owner, F fn) {
    return [owner = std::move(owner), fn = std::move(fn)](auto&&... arguments) mutable {
        if (auto alive = owner.lock()) std::invoke(fn, *alive, std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace rt
