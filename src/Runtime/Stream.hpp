#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

// An unbounded stream with one consumer: producers yield values, the consumer awaits next(), which gives
// every value in order and nullopt once the stream is finished (or the consumer's task is cancelled).
template <typename T>
class Stream {
    struct State {
        std::mutex mutex;
        std::deque<T> buffer;
        bool finished = false;
        detail::WakeupPtr waiter;
        MainLoop* waiterLoop = nullptr;
    };

public:
    Stream() : state_(std::make_shared<State>()) {}

    void yield(T value) {
        std::lock_guard lock(state_->mutex);
        if (state_->finished) return;
        state_->buffer.push_back(std::move(value));
        wakeLocked();
    }
    void finish() {
        std::lock_guard lock(state_->mutex);
        state_->finished = true;
        wakeLocked();
    }
    std::size_t buffered() const {
        std::lock_guard lock(state_->mutex);
        return state_->buffer.size();
    }

    class NextAwaiter {
    public:
        explicit NextAwaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        NextAwaiter(NextAwaiter&&) = default;
        ~NextAwaiter() {
            if (!wakeup_) return;
            wakeup_->armed = false;
            std::lock_guard lock(state_->mutex);
            if (state_->waiter == wakeup_) state_->waiter.reset();
        }

        bool await_ready() {
            std::lock_guard lock(state_->mutex);
            return !state_->buffer.empty() || state_->finished;
        }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> h) {
            context_ = detail::contextOf(h);
            if (context_->cancel.isCancelled()) return false;
            wakeup_ = std::make_shared<detail::Wakeup>(detail::Wakeup{h});
            {
                std::lock_guard lock(state_->mutex);
                if (!state_->buffer.empty() || state_->finished) return false;
                state_->waiter = wakeup_;
                state_->waiterLoop = context_->loop;
            }
            auto wakeup = wakeup_;
            MainLoop* loop = context_->loop;
            onCancel_ = context_->cancel.onCancel([wakeup, loop] { loop->post([wakeup] { wakeup->fire(); }); });
            return true;
        }
        std::optional<T> await_resume() {
            if (context_ && context_->cancel.isCancelled()) return std::nullopt;
            std::lock_guard lock(state_->mutex);
            if (state_->buffer.empty()) return std::nullopt;
            T value = std::move(state_->buffer.front());
            state_->buffer.pop_front();
            return value;
        }

    private:
        std::shared_ptr<State> state_;
        TaskContext* context_ = nullptr;
        detail::WakeupPtr wakeup_;
        CancelRegistration onCancel_;
    };

    NextAwaiter next() const { return NextAwaiter(state_); }

private:
    void wakeLocked() {
        if (!state_->waiter) return;
        auto wakeup = std::move(state_->waiter);
        state_->waiter.reset();
        state_->waiterLoop->post([wakeup] { wakeup->fire(); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace rt
