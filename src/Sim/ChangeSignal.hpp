#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"

namespace sim {

// What changed since someone last looked: a generation that moves on with every change, and subscribers told on
// the loop once for all the changes made before they are told, so a burst of changes costs one look. Any thread.
class ChangeSignal {
public:
    explicit ChangeSignal(rt::MainLoop& loop);

    void changed();
    std::uint64_t generation() const;
    platform::Subscription subscribe(std::function<void()> callback);

private:
    struct State {
        mutable std::mutex mutex;
        std::map<std::uint64_t, std::shared_ptr<std::function<void()>>> callbacks;
        std::uint64_t nextId = 1;
        std::uint64_t generation = 0;
        bool told = true;  // every change so far is on its way to the subscribers
    };
    static void tell(State& state);

    rt::MainLoop& loop_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace sim
