#pragma once

#include <cassert>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

namespace detail {

template <typename T>
struct SpawnResult {
    std::optional<T> value;
};
template <>
struct SpawnResult<void> {};

template <typename T>
struct SpawnState : SpawnResult<T> {
    TaskContext context;
    bool finished = false;
    std::exception_ptr exception;
    std::map<std::uint64_t, WakeupPtr> waiters;
    std::uint64_t nextWaiter = 1;

    void complete() {
        finished = true;
        auto pending = std::move(waiters);
        waiters.clear();
        for (auto& entry : pending) context.loop->post([wakeup = entry.second] { wakeup->fire(); });
    }
};

// The frame that owns a spawned task: it starts when the loop gets to it and frees itself when done.
struct RootFrame {
    struct promise_type : PromiseBase {
        MainLoop* loop = nullptr;
        RootFrame get_return_object() noexcept {
            return RootFrame{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        ~promise_type() {
            if (loop) loop->unregisterRoot(std::coroutine_handle<promise_type>::from_promise(*this).address());
        }
    };
    std::coroutine_handle<promise_type> handle;
};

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

}  // namespace detail

// A spawned task: cancel it, ask whether it finished, or await its result. Copies share one task; dropping
// every handle does not stop the task.
template <typename T = void>
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::SpawnState<T>> state) : state_(std::move(state)) {}

    bool valid() const { return static_cast<bool>(state_); }
    bool isFinished() const { return state_ && state_->finished; }
    bool isCancelled() const { return state_ && state_->context.cancel.isCancelled(); }
    void cancel() const {
        if (state_) state_->context.cancel.cancel();
    }

    // The result of a finished task (rethrows its exception).
    T get() const {
        assert(isFinished());
        if (state_->exception) std::rethrow_exception(state_->exception);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    struct Awaiter {
        std::shared_ptr<detail::SpawnState<T>> state;
        std::uint64_t waiterId = 0;
        detail::WakeupPtr wakeup;

        bool await_ready() const noexcept { return state->finished; }
        void await_suspend(std::coroutine_handle<> h) {
            wakeup = std::make_shared<detail::Wakeup>(detail::Wakeup{h});
            waiterId = state->nextWaiter++;
            state->waiters.emplace(waiterId, wakeup);
        }
        T await_resume() {
            if (state->exception) std::rethrow_exception(state->exception);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
        Awaiter(std::shared_ptr<detail::SpawnState<T>> s) : state(std::move(s)) {}
        Awaiter(Awaiter&&) = default;
        ~Awaiter() {
            if (wakeup) wakeup->armed = false;
            if (state && waiterId) state->waiters.erase(waiterId);
        }
    };
    Awaiter operator co_await() const {
        assert(state_);
        return Awaiter(state_);
    }

private:
    std::shared_ptr<detail::SpawnState<T>> state_;
};

// Starts `task` on `loop` (at the loop's next turn) with a cancellation of its own.
template <typename T>
TaskHandle<T> spawn(MainLoop& loop, Task<T> task) {
    auto state = std::make_shared<detail::SpawnState<T>>();
    state->context.loop = &loop;
    auto root = detail::runRoot<T>(std::move(task), state);
    root.handle.promise().context = &state->context;
    root.handle.promise().loop = &loop;
    loop.registerRoot(root.handle.address());
    auto h = root.handle;
    loop.post([h] { h.resume(); });
    return TaskHandle<T>(std::move(state));
}

// Starts `task` on the loop of the calling thread.
template <typename T>
TaskHandle<T> spawn(Task<T> task) {
    MainLoop* loop = MainLoop::current();
    assert(loop && "rt::spawn needs a current main loop");
    return spawn(*loop, std::move(task));
}

// One pending task per purpose (a debounce, a poll): replacing it cancels the one before.
class TaskSlot {
public:
    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { cancel(); }

    void replace(TaskHandle<void> handle) {
        cancel();
        handle_ = std::move(handle);
    }
    void cancel() {
        handle_.cancel();
        handle_ = {};
    }
    bool isActive() const { return handle_.valid() && !handle_.isFinished(); }

private:
    TaskHandle<void> handle_;
};

}  // namespace rt
