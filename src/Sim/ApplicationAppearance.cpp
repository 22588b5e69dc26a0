#include "Sim/ApplicationAppearance.hpp"

namespace sim {

ApplicationAppearance::ApplicationAppearance(rt::MainLoop& loop, std::shared_ptr<SystemAppearance> system)
    : system_(std::move(system)), changed_(loop) {
    // The system's change reaches this object only while it lives: the subscription ends with it.
    systemChanges_ = system_->onChange([this](bool systemDark) {
        std::lock_guard lock(mutex_);
        if (!name_) changed_.post(systemDark);
    });
}

bool ApplicationAppearance::darkFor(const std::optional<std::string>& name, bool systemDark) {
    return name ? *name == platform::ApplicationAppearance::darkAqua : systemDark;
}

void ApplicationAppearance::setAppearanceName(std::optional<std::string> name) {
    std::lock_guard lock(mutex_);
    bool wasDark = darkFor(name_, system_->isDark());
    name_ = std::move(name);
    bool dark = darkFor(name_, system_->isDark());
    if (dark != wasDark) changed_.post(dark);
}

std::optional<std::string> ApplicationAppearance::appearanceName() const {
    std::lock_guard lock(mutex_);
    return name_;
}

bool ApplicationAppearance::isDark() const {
    std::lock_guard lock(mutex_);
    return darkFor(name_, system_->isDark());
}

platform::Subscription ApplicationAppearance::onDarkChanged(std::function<void(bool dark)> callback) {
    return changed_.subscribe([callback = std::move(callback)](const bool& dark) { callback(dark); });
}

}  // namespace sim
