#include "Runtime/Cancellation.hpp"

namespace rt {

CancelRegistration& CancelRegistration::operator=(CancelRegistration&& other) noexcept {
    if (this != &other) {
        reset();
        state_ = std::exchange(other.state_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancelRegistration::reset() {
    if (state_ && id_) state_->remove(id_);
    state_ = nullptr;
    id_ = 0;
}

void CancelState::cancel() {
    if (cancelled_) return;
    cancelled_ = true;
    auto pending = std::move(callbacks_);
    callbacks_.clear();
    for (auto& [id, fn] : pending) fn();
}

CancelRegistration CancelState::onCancel(std::function<void()> fn) {
    if (cancelled_) return {};
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(fn));
    return CancelRegistration(this, id);
}

}  // namespace rt
