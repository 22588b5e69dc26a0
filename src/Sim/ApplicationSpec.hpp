#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/RunningApplication.hpp"
#include "Sim/StatusItemSpec.hpp"

namespace sim {

// An application of the simulated Mac: what it is, whether it is installed and running, its menus and items.
struct ApplicationSpec {
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> name;
    bool installed = true;
    bool running = true;
    bool frontmost = false;
    // One of the system's menu-bar processes: its items stand rightmost and never move.
    bool system = false;
    platform::ActivationPolicy activationPolicy = platform::ActivationPolicy::accessory;
    // Widths of its menu titles (application menu first), drawn left in the bar while it is frontmost.
    std::vector<double> menuWidths;
    // Their titles ("menuTitles" in a scenario), for a picture of the bar; generic names where there are fewer.
    std::vector<std::string> menuTitles;
    std::vector<StatusItemSpec> items;
    std::uint32_t iconColor = 0x8080C0FF;
    // Accessibility faults: hung (no request is ever answered), or answers that take this long.
    bool hung = false;
    double accessibilityDelay = 0;  // seconds

    // How scripts and tests name it: the bundle identifier, or the name when it has none.
    std::string key() const { return bundleIdentifier ? *bundleIdentifier : name.value_or(""); }
    std::string displayName() const { return name.value_or(key()); }

    friend bool operator==(const ApplicationSpec&, const ApplicationSpec&) = default;
};

}  // namespace sim
