#pragma once

#include <string>

#include "Platform/DistributedNotificationCenter.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/CallbackRegistry.hpp"

namespace sim {

class DistributedNotificationCenter final : public platform::DistributedNotificationCenter {
public:
    explicit DistributedNotificationCenter(rt::MainLoop& loop) : loop_(loop) {}

    platform::Subscription addObserver(const std::string& name, std::function<void()> callback) override {
        return observers_.add(name, std::move(callback));
    }
    // Another process posts `name`; observers hear of it on the main loop.
    void post(const std::string& name) { observers_.post(loop_, name); }
    std::size_t observerCount(const std::string& name) const { return observers_.count(name); }

private:
    rt::MainLoop& loop_;
    CallbackRegistry<std::string> observers_;
};

}  // namespace sim
