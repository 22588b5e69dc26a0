#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Wakeup.hpp"

namespace rt {

namespace detail {

template <typename R>
using Stored = std::conditional_t<std::is_void_v<R>, std::monostate, R>;

template <typename R>
struct OffloadResult {
    std::optional<Stored<R>> value;
    std::exception_ptr exception;
    WakeupPtr wakeup;

    template <typename F>
    void runFrom(F& fn) {
        try {
            if constexpr (std::is_void_v<R>) {
                fn();
                value.emplace();
            } else {
                value.emplace(fn());
            }
        } catch (...) {
            exception = std::current_exception();
        }
    }
    R take() {
        if (exception) std::rethrow_exception(exception);
        if constexpr (!std::is_void_v<R>) return std::move(*value);
    }
};

// Runs fn on a worker of the loop and resumes the awaiting coroutine on the main loop with its result. Inline
// when the loop runs background work inline.
template <typename F>
class OffloadAwaiter {
public:
    using R = std::invoke_result_t<F&>;

    explicit OffloadAwaiter(F fn) : fn_(std::move(fn)), result_(std::make_shared<OffloadResult<R>>()) {}
    OffloadAwaiter(OffloadAwaiter&&) = default;
    ~OffloadAwaiter() {
        if (result_ && result_->wakeup) result_->wakeup->armed = false;
    }

    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) {
        MainLoop* loop = contextOf(h)->loop;
        if (loop->runsBackgroundInline()) {
            result_->runFrom(fn_);
            return false;
        }
        result_->wakeup = std::make_shared<Wakeup>(Wakeup{h});
        loop->runInBackground([result = result_, fn = std::move(fn_), loop]() mutable {
            result->runFrom(fn);
            loop->post([result] { result->wakeup->fire(); });
        });
        return true;
    }
    R await_resume() { return result_->take(); }

private:
    F fn_;
    std::shared_ptr<OffloadResult<R>> result_;
};

}  // namespace detail

// `co_await rt::background(fn)`: fn runs off the main thread; its result (or exception) comes back here.
template <typename F>
detail::OffloadAwaiter<std::decay_t<F>> background(F&& fn) {
    return detail::OffloadAwaiter<std::decay_t<F>>(std::forward<F>(fn));
}

}  // namespace rt
