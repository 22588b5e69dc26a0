#pragma once

#include <functional>
#include <string>

#include "Platform/Subscription.hpp"

namespace platform {

// Notifications that other processes post by name ("com.apple.donotdisturb.stateChanged").
class DistributedNotificationCenter {
public:
    virtual ~DistributedNotificationCenter() = default;
    // Calls back on the main loop for every posting of `name`, from any sender.
    virtual Subscription addObserver(const std::string& name, std::function<void()> callback) = 0;
};

}  // namespace platform
