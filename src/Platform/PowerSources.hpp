#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/Subscription.hpp"
#include "Runtime/Json.hpp"

namespace platform {

// What the power-source service reports, as loosely as it hands it over: any source's description may be
// missing, of another type or lack entries, so descriptions stay plain values for the reader to check.
struct PowerSourcesInfo {
    // "AC Power", "Battery Power" or "UPS Power"; absent when the system names none.
    std::optional<std::string> providingPowerSourceType;
    // The list of sources. Anything but an array means no list; an element is one source's description
    // (an object with "Type", "Current Capacity", "Max Capacity", "Is Charging" and the like), or null when
    // the source has none.
    rt::json::Value sources = rt::json::Value::array();
};

class PowerSources {
public:
    virtual ~PowerSources() = default;

    // Absent when the system has no power-source information at all.
    virtual std::optional<PowerSourcesInfo> copyInfo() const = 0;

    // Calls back on the main loop whenever a source changes. An empty token: the notification source could
    // not be made.
    virtual Subscription observeChanges(std::function<void()> callback) = 0;
};

}  // namespace platform
