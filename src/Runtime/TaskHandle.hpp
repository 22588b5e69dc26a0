#pragma once

#include <cassert>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "Runtime/Cancellation.hpp"
#include "Runtime/MainLoop.hpp"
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

}  // namespace detail

// A spawned task: cancel it, ask whether it finished, or await its result. Copies share one task; dropping
// every handle does not stop the task (a TaskSlot or TaskScope does). Main thread only, but for cancel().
template <typename T = void>
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::SpawnState<T>> state) : state_(std::move(state)) {}

    bool valid() const { return static_cast<bool>(state_); }
    bool isFinished() const { return state_ && state_->finished; }
    bool isCancelled() const { return state_ && state_->context.cancel.isCancelled(); }
    // Any thread: on the main thread the task is cancelled at once, elsewhere at the loop's next turn.
    void cancel() const {
        if (!state_) return;
        MainLoop* loop = state_->context.loop;
        if (loop->isMainThread()) {
            state_->context.cancel.cancel();
        } else {
            loop->post([state = state_] { state->context.cancel.cancel(); });
        }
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
        if (!state_) throw std::logic_error("awaited an empty rt::TaskHandle");
        return Awaiter(state_);
    }

private:
    std::shared_ptr<detail::SpawnState<T>> state_;
};

}  // namespace rt
