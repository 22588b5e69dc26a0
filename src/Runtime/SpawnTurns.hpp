#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"
#include "Runtime/Spawn.hpp"

// Work in turns with waits between them (a retry with back-off) for an owner that may go away first: the
// owner is held weakly, and only during a turn, never across a wait.
namespace rt {

namespace detail {

template <typename Owner, typename F>
Task<void> runTurns(Duration first, std::weak_ptr<Owner> weak, F fn, std::source_location where) {
    if (first > Duration::zero()) {
        const Slept slept = co_await sleep(first, where);
        if (slept == Slept::cancelled) co_return;
    }
    for (;;) {
        const bool cancelled = co_await isCancelled();
        if (cancelled) co_return;
        std::optional<Duration> wait;
        {
            auto owner = weak.lock();
            if (!owner) co_return;
            // Named first: GCC 12 mishandles temporaries that own resources inside a co_await expression.
            auto turn = std::invoke(fn, *owner);
            if constexpr (std::is_convertible_v<decltype(turn), std::optional<Duration>>) {
                wait = turn;
            } else {
                wait = co_await std::move(turn);
            }
        }
        if (!wait) co_return;
        const Slept slept = co_await sleep(*wait, where);
        if (slept == Slept::cancelled) co_return;
    }
}

}  // namespace detail

// At the loop's next turn and then after each wait, fn(owner): the wait before the next turn, or nothing to
// stop, or a task that yields it. The turns end when the task is cancelled or the owner has gone.
// `fn` is called once per turn and may keep its own state (a mutable lambda).
template <typename Owner, typename F>
TaskHandle<void> spawnTurns(MainLoop& loop, std::weak_ptr<Owner> owner, F fn,
                            std::source_location where = std::source_location::current()) {
    return spawn(loop, detail::runTurns(Duration::zero(), std::move(owner), std::move(fn), where), where);
}

// The same, the first turn after `delay`.
template <typename Owner, typename F>
TaskHandle<void> spawnTurns(MainLoop& loop, Duration delay, std::weak_ptr<Owner> owner, F fn,
                            std::source_location where = std::source_location::current()) {
    return spawn(loop, detail::runTurns(delay, std::move(owner), std::move(fn), where), where);
}

}  // namespace rt
