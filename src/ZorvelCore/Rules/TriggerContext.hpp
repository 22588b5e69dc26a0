#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace zorvel {

// The machine state one rule step sees. The defaults are the state before anything was read: no battery
// percentage, not charging, not on battery, plugged in, no network, no applications, no Focus.
struct TriggerContext {
    std::optional<std::int64_t> batteryPercent;
    bool isCharging = false;
    bool isOnBattery = false;
    bool isPluggedIn = true;
    std::optional<std::string> currentSSID;
    std::set<std::string> runningBundleIDs;
    std::optional<std::string> frontmostBundleID;
    bool focusActive = false;

    // Without power information `isPluggedIn` follows the other two flags: charging, or not on battery.
    static TriggerContext make(std::optional<std::int64_t> batteryPercent, bool isCharging, bool isOnBattery,
                               std::optional<bool> isPluggedIn, std::optional<std::string> currentSSID,
                               std::set<std::string> runningBundleIDs,
                               std::optional<std::string> frontmostBundleID, bool focusActive);

    bool isRunning(std::string_view bundleID) const;

    // Text fields compare as canonically equivalent Unicode text.
    friend bool operator==(const TriggerContext& a, const TriggerContext& b);
};

}  // namespace zorvel
