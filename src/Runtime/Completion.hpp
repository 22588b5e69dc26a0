#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

// A value that arrives once, through a callback, and that one task awaits: the bridge from callback-shaped
// services (a network transfer, a person's choice) to a coroutine. `co_await completion.value()` gives the
// value, or none when the awaiting task is cancelled first. Completing twice keeps the first value.
// Main loop only.
template <typename T>
class Completion {
    struct State {
        std::optional<T> value;
        detail::WakeupPtr waiter;
        MainLoop* loop = nullptr;
    };

public:
    Completion() : state_(std::make_shared<State>()) {}

    bool isComplete() const { return state_->value.has_value(); }

    void complete(T value) const {
        if (state_->value) return;
        state_->value.emplace(std::move(value));
        if (auto waiter = std::exchange(state_->waiter, nullptr))
            state_->loop->post([waiter] { waiter->fire(); });
    }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        Awaiter(Awaiter&&) = default;
        ~Awaiter() {
            if (!wakeup_) return;
            wakeup_->armed = false;
            if (state_->waiter == wakeup_) state_->waiter.reset();
        }

        bool await_ready() const { return state_->value.has_value(); }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> h) {
            context_ = detail::contextOf(h);
            if (context_->cancel.isCancelled()) return false;
            wakeup_ = std::make_shared<detail::Wakeup>(detail::Wakeup{h});
            state_->waiter = wakeup_;
            state_->loop = context_->loop;
            auto wakeup = wakeup_;
            MainLoop* loop = context_->loop;
            onCancel_ = context_->cancel.onCancel([wakeup, loop] { loop->post([wakeup] { wakeup->fire(); }); });
            return true;
        }
        std::optional<T> await_resume() {
            if (context_ && context_->cancel.isCancelled()) return std::nullopt;
            return state_->value;
        }

    private:
        std::shared_ptr<State> state_;
        TaskContext* context_ = nullptr;
        detail::WakeupPtr wakeup_;
        CancelRegistration onCancel_;
    };

    Awaiter value() const { return Awaiter(state_); }

private:
    std::shared_ptr<State> state_;
};

}  // namespace rt
