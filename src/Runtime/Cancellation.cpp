#include "Runtime/Cancellation.hpp"

namespace rt {

void CancelState::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    auto pending = std::move(callbacks_);
    callbacks_.clear();
    for (auto& [id, fn] : pending) fn();
}

CancelState::CallbackId CancelState::onCancel(std::function<void()> fn) {
    if (cancelled_) return 0;
    CallbackId id = nextId_++;
    callbacks_.emplace(id, std::move(fn));
    return id;
}

void CancelState::removeCallback(CallbackId id) { callbacks_.erase(id); }

}  // namespace rt
