#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// The observers of one simulated service, keyed by what they listen to. A token removes its observer, also
// from deliveries already posted but not yet run, as a real notification centre does.
template <typename Key>
class CallbackRegistry {
    using Callback = std::shared_ptr<std::function<void()>>;
    struct State {
        std::mutex mutex;
        std::multimap<Key, std::pair<std::uint64_t, Callback>> entries;
        std::uint64_t nextId = 1;
    };

public:
    platform::Subscription add(Key key, std::function<void()> callback) {
        std::lock_guard lock(state_->mutex);
        std::uint64_t id = state_->nextId++;
        state_->entries.emplace(key,
                                std::pair(id, std::make_shared<std::function<void()>>(std::move(callback))));
        return platform::Subscription([weak = std::weak_ptr<State>(state_), key, id] {
            auto state = weak.lock();
            if (!state) return;
            std::lock_guard lock(state->mutex);
            auto [first, last] = state->entries.equal_range(key);
            for (auto it = first; it != last; ++it) {
                if (it->second.first == id) {
                    state->entries.erase(it);
                    return;
                }
            }
        });
    }

    // Posts every observer of `key` onto the main loop, in registration order.
    void post(rt::MainLoop& loop, const Key& key) const {
        std::lock_guard lock(state_->mutex);
        auto [first, last] = state_->entries.equal_range(key);
        for (auto it = first; it != last; ++it) {
            loop.post([weak = std::weak_ptr<std::function<void()>>(it->second.second)] {
                if (auto callback = weak.lock()) (*callback)();
            });
        }
    }

    std::size_t count(const Key& key) const {
        std::lock_guard lock(state_->mutex);
        return state_->entries.count(key);
    }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sim
