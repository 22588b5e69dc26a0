#pragma once

#include <cassert>
#include <memory>
#include <source_location>
#include <type_traits>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/TaskHandle.hpp"

namespace rt {

namespace detail {

// The frame that owns a spawned task: it starts when the loop gets to it and frees itself when done.
struct RootPromise : PromiseBase {
    MainLoop* loop = nullptr;
    struct RootFrame get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
    ~RootPromise() {
        if (loop) loop->unregisterRoot({}, std::coroutine_handle<RootPromise>::from_promise(*this).address());
    }
};

struct RootFrame {
    using promise_type = RootPromise;
    std::coroutine_handle<RootPromise> handle;
};

inline RootFrame RootPromise::get_return_object() noexcept {
    return RootFrame{std::coroutine_handle<RootPromise>::from_promise(*this)};
}

template <typename T>
RootFrame runRoot(Task<T> task, std::shared_ptr<SpawnState<T>> state) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            state->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        state->exception = std::current_exception();
    }
    state->complete();
}

struct Spawner {
    template <typename T>
    static TaskHandle<T> start(MainLoop& loop, Task<T> task, std::source_location where) {
        auto state = std::make_shared<SpawnState<T>>();
        state->context.loop = &loop;
        auto root = runRoot<T>(std::move(task), state);
        root.handle.promise().context = &state->context;
        root.handle.promise().loop = &loop;
        loop.registerRoot({}, root.handle.address(), where);
        auto h = root.handle;
        loop.post([h] { h.resume(); }, where);
        return TaskHandle<T>(std::move(state));
    }
};

}  // namespace detail

// Starts `task` on `loop` (at the loop's next turn) with a cancellation of its own. `where` is recorded, so a
// run that hangs can say which tasks never finished.
template <typename T>
TaskHandle<T> spawn(MainLoop& loop, Task<T> task, std::source_location where = std::source_location::current()) {
    return detail::Spawner::start(loop, std::move(task), where);
}

// Starts `task` on the loop of the calling thread.
template <typename T>
TaskHandle<T> spawn(Task<T> task, std::source_location where = std::source_location::current()) {
    MainLoop* loop = MainLoop::current();
    assert(loop && "rt::spawn needs a current main loop");
    return detail::Spawner::start(*loop, std::move(task), where);
}

}  // namespace rt
