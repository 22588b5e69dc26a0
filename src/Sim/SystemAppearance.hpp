#pragma once

#include <atomic>
#include <functional>

#include "Platform/Subscription.hpp"
#include "Runtime/MainLoop.hpp"
#include "Sim/Notifier.hpp"

namespace sim {

// The Mac's Light or Dark appearance, as the person picks it in System Settings. A change is announced to
// the subscribers on the main loop.
class SystemAppearance {
public:
    explicit SystemAppearance(rt::MainLoop& loop) : changed_(loop) {}

    bool isDark() const { return dark_; }
    void setDark(bool dark) {
        if (dark_.exchange(dark) != dark) changed_.post(dark);
    }
    platform::Subscription onChange(std::function<void(bool dark)> callback) {
        return changed_.subscribe([callback = std::move(callback)](const bool& dark) { callback(dark); });
    }

private:
    std::atomic<bool> dark_ = false;
    Notifier<bool> changed_;
};

}  // namespace sim
