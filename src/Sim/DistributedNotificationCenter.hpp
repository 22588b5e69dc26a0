#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/DistributedNotificationCenter.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

class DistributedNotificationCenter final : public platform::DistributedNotificationCenter {
public:
    explicit DistributedNotificationCenter(rt::MainLoop& loop) : loop_(loop) {}

    platform::Subscription addObserver(const std::string& name, std::function<void()> callback) override {
        return notifier(name).subscribe(std::move(callback));
    }
    // Another process posts `name`; observers hear of it on the main loop.
    void post(const std::string& name) { notifier(name).post(); }
    std::size_t observerCount(const std::string& name) { return notifier(name).subscriberCount(); }

private:
    Notifier<>& notifier(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto& slot = byName_[name];
        if (!slot) slot = std::make_unique<Notifier<>>(loop_);
        return *slot;
    }

    rt::MainLoop& loop_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<Notifier<>>> byName_;
};

}  // namespace sim
