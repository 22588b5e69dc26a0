#include "Sim/SimAccessibility.hpp"

#include "Sim/SimAXElement.hpp"
#include "Sim/World.hpp"

namespace sim {

SimAccessibility::SimAccessibility(World& world) : world_(world) {}

bool SimAccessibility::isProcessTrusted() const {
    auto guard = world_.lock();
    return !world_.faults().accessibilityUntrusted;
}

bool SimAccessibility::isProcessTrustedWithPrompt(bool prompt) {
    auto guard = world_.lock();
    auto& faults = world_.faults();
    if (prompt && faults.accessibilityUntrusted) {
        ++prompts_;
        if (faults.accessibilityGrantedOnPrompt) faults.accessibilityUntrusted = false;
    }
    return !faults.accessibilityUntrusted;
}

platform::AXElementRef SimAccessibility::applicationElement(platform::ProcessId pid) {
    return std::make_shared<SimAXElement>(world_.weak_from_this(), SimAXElement::Kind::application, pid);
}

platform::AXElementRef SimAccessibility::systemWideElement() {
    return std::make_shared<SimAXElement>(world_.weak_from_this(), SimAXElement::Kind::systemWide, 0);
}

int SimAccessibility::promptCount() const {
    auto guard = world_.lock();
    return prompts_;
}

double SimAccessibility::defaultMessagingTimeout() const {
    auto guard = world_.lock();
    return defaultTimeout_;
}

void SimAccessibility::setDefaultMessagingTimeout(double seconds) {
    auto guard = world_.lock();
    defaultTimeout_ = seconds > 0 ? seconds : standardMessagingTimeout;
}

}  // namespace sim
