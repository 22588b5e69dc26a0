#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"
#include "Runtime/SpawnFor.hpp"

namespace sim {

// Subscribers of one notification. Deliveries are posted to the main loop, in subscription order, and skip
// subscribers that unsubscribed in the meantime.
template <typename... Args>
class Notifier {
public:
    using Callback = std::function<void(const Args&...)>;

    explicit Notifier(rt::MainLoop& loop) : loop_(loop), state_(std::make_shared<State>()) {}

    platform::Subscription subscribe(Callback callback) {
        std::lock_guard lock(state_->mutex);
        auto id = state_->nextId++;
        state_->callbacks.emplace(id, std::make_shared<Callback>(std::move(callback)));
        return platform::Subscription(rt::callbackFor(std::weak_ptr<State>(state_), [id](State& state) {
            std::lock_guard lock(state.mutex);
            state.callbacks.erase(id);
        }));
    }

    void post(Args... args) { postAfter(rt::Duration::zero(), std::move(args)...); }

    void postAfter(rt::Duration delay, Args... args) {
        std::vector<std::pair<std::uint64_t, std::weak_ptr<Callback>>> targets;
        {
            std::lock_guard lock(state_->mutex);
            for (auto& [id, callback] : state_->callbacks) targets.emplace_back(id, callback);
        }
        for (auto& [id, weak] : targets) {
            rt::scheduleFor(loop_, delay, std::move(weak), [args...](Callback& callback) { callback(args...); });
        }
    }

    std::size_t subscriberCount() const {
        std::lock_guard lock(state_->mutex);
        return state_->callbacks.size();
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<Callback>> callbacks;
        std::uint64_t nextId = 1;
    };

    rt::MainLoop& loop_;
    std::shared_ptr<State> state_;
};

}  // namespace sim
