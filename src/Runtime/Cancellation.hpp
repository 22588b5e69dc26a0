#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace rt {

class CancelState;

// A callback registered with a cancellation: removed when the registration goes away, so a callback never
// outlives the awaiter that registered it.
class [[nodiscard]] CancelRegistration {
public:
    CancelRegistration() = default;
    CancelRegistration(CancelRegistration&& other) noexcept
        : state_(std::exchange(other.state_, nullptr)), id_(std::exchange(other.id_, 0)) {}
    CancelRegistration& operator=(CancelRegistration&& other) noexcept;
    CancelRegistration(const CancelRegistration&) = delete;
    CancelRegistration& operator=(const CancelRegistration&) = delete;
    ~CancelRegistration() { reset(); }

    // Removes the callback now (it will not be called).
    void reset();
    explicit operator bool() const { return id_ != 0; }

private:
    friend class CancelState;
    CancelRegistration(CancelState* state, std::uint64_t id) : state_(state), id_(id) {}

    CancelState* state_ = nullptr;
    std::uint64_t id_ = 0;
};

// Cancellation of one spawned task and everything it awaits. Main thread only.
class CancelState {
public:
    bool isCancelled() const { return cancelled_; }
    void cancel();

    // fn runs once, when cancellation happens, unless the registration is dropped first. Already cancelled:
    // fn is not kept and the registration is empty.
    CancelRegistration onCancel(std::function<void()> fn);

private:
    friend class CancelRegistration;
    void remove(std::uint64_t id) { callbacks_.erase(id); }

    bool cancelled_ = false;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks_;
};

class MainLoop;

// What every coroutine of one spawned task shares: its loop and its cancellation.
struct TaskContext {
    MainLoop* loop = nullptr;
    CancelState cancel;
};

}  // namespace rt
