#pragma once

#include <mutex>
#include <optional>

#include "Runtime/Time.hpp"

namespace zorvel::goldengate {

// One result that a background read leaves for the main loop, which collects it only when it arrived by a
// deadline; a late answer stays in its box and goes with it. The lock is held only to store or to look.
template <typename T>
class LateBox {
public:
    void store(T value, rt::MonoTime at) {
        std::lock_guard guard(lock_);
        stored_ = std::move(value);
        finishedAt_ = at;
    }
    bool finished() const {
        std::lock_guard guard(lock_);
        return finishedAt_.has_value();
    }
    // The value when it was stored by the deadline.
    std::optional<T> storedBy(rt::MonoTime deadline) const {
        std::lock_guard guard(lock_);
        if (!finishedAt_ || *finishedAt_ > deadline) return std::nullopt;
        return stored_;
    }

private:
    mutable std::mutex lock_;
    std::optional<T> stored_;
    std::optional<rt::MonoTime> finishedAt_;
};

}  // namespace zorvel::goldengate
