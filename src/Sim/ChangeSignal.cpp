#include "Sim/ChangeSignal.hpp"

#include <vector>

#include "Runtime/SpawnFor.hpp"

namespace sim {

ChangeSignal::ChangeSignal(rt::MainLoop& loop) : loop_(loop) {}

void ChangeSignal::changed() {
    std::lock_guard lock(state_->mutex);
    ++state_->generation;
    // Without subscribers nothing is posted, so a world nobody draws leaves its loop alone.
    if (!state_->told || state_->callbacks.empty()) return;
    state_->told = false;
    rt::postFor(loop_, std::weak_ptr<State>(state_), &ChangeSignal::tell);
}

void ChangeSignal::tell(State& state) {
    std::vector<std::weak_ptr<std::function<void()>>> targets;
    {
        std::lock_guard lock(state.mutex);
        // Changes a subscriber makes while it is told are told again.
        state.told = true;
        for (const auto& [id, callback] : state.callbacks) targets.emplace_back(callback);
    }
    for (const auto& target : targets)
        if (auto callback = target.lock()) (*callback)();
}

std::uint64_t ChangeSignal::generation() const {
    std::lock_guard lock(state_->mutex);
    return state_->generation;
}

platform::Subscription ChangeSignal::subscribe(std::function<void()> callback) {
    std::lock_guard lock(state_->mutex);
    auto id = state_->nextId++;
    state_->callbacks.emplace(id, std::make_shared<std::function<void()>>(std::move(callback)));
    return platform::Subscription(rt::callbackFor(std::weak_ptr<State>(state_), [id](State& state) {
        std::lock_guard lock(state.mutex);
        state.callbacks.erase(id);
    }));
}

}  // namespace sim
