#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Runtime/Cancellation.hpp"

namespace rt {

template <typename T = void>
class Task;

namespace detail {

// Every promise of ours knows the context of the spawned task it runs in; awaiters reach it through the
// awaiting coroutine's handle.
struct PromiseBase {
    TaskContext* context = nullptr;
};

template <typename P>
concept HasTaskContext = std::is_base_of_v<PromiseBase, P>;

template <typename P>
TaskContext* contextOf(std::coroutine_handle<P> h) {
    static_assert(HasTaskContext<P>, "rt awaitables are awaited from rt::Task coroutines only");
    return h.promise().context;
}

struct TaskPromiseCommon : PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    // Set while the awaiter's await_suspend is still running the task: a task that finishes then hands control
    // back by returning, not by resuming its awaiter, so loops of quick awaits never deepen the stack (the
    // compiler does not always turn symmetric transfer into a tail call).
    bool runningInsideAwaiter = false;
    bool done = false;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto& promise = h.promise();
            promise.done = true;
            if (promise.runningInsideAwaiter || !promise.continuation) return std::noop_coroutine();
            return promise.continuation;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
    void rethrowIfFailed() {
        if (exception) std::rethrow_exception(exception);
    }
};

template <typename T>
struct TaskPromise : TaskPromiseCommon {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T take() {
        rethrowIfFailed();
        return std::move(*value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseCommon {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() { rethrowIfFailed(); }
};

}  // namespace detail

// A lazily started coroutine. Awaiting it starts it and yields its value or rethrows
// its exception. It runs inside the context of whoever awaits it.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting an empty task (default-made or moved from) throws std::logic_error into the awaiting
    // coroutine rather than resuming nothing.
    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle; }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            auto& promise = handle.promise();
            promise.continuation = awaiting;
            promise.context = detail::contextOf(awaiting);
            promise.runningInsideAwaiter = true;
            handle.resume();
            promise.runningInsideAwaiter = false;
            return !promise.done;
        }
        T await_resume() {
            if (!handle) throw std::logic_error("awaited an empty rt::Task");
            return handle.promise().take();
        }
    };
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

namespace detail {
// Reads the awaiting task's context without suspending, and hands back what `Read` makes of it.
template <typename Read>
struct ContextAwaiter {
    TaskContext* context = nullptr;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) noexcept {
        context = detail::contextOf(h);
        return false;
    }
    auto await_resume() const noexcept { return Read{}(context); }
};
struct ReadCancelled {
    bool operator()(TaskContext* context) const noexcept { return context && context->cancel.isCancelled(); }
};
struct ReadContext {
    TaskContext* operator()(TaskContext* context) const noexcept { return context; }
};
}  // namespace detail

// `co_await rt::isCancelled()`: whether the task this coroutine runs in has been cancelled.
inline detail::ContextAwaiter<detail::ReadCancelled> isCancelled() { return {}; }

// `co_await rt::currentContext()`: the context itself, for code that hands it on (sleeps inside helpers).
inline detail::ContextAwaiter<detail::ReadContext> currentContext() { return {}; }

}  // namespace rt
