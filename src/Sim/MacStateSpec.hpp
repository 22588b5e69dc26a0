#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Sim/DragPolicy.hpp"
#include "Platform/FocusStatusCenter.hpp"
#include "Platform/LocationManager.hpp"
#include "Runtime/Json.hpp"

namespace sim {

// The parts of a scenario beyond the menu bar: the Mac's power, Wi-Fi, Focus and iCloud, and what the app
// under test had stored on it before it started.

// A laptop's internal battery.
struct PowerSpec {
    std::int64_t batteryPercent = 100;
    bool charging = false;
    bool onBattery = false;

    friend bool operator==(const PowerSpec&, const PowerSpec&) = default;
};

struct WiFiSpec {
    std::optional<std::string> network;  // the network the Mac is on; absent: none
    std::vector<std::string> knownNetworks;
    // The network's name is given out only with Location access.
    platform::LocationAuthorizationStatus locationAccess = platform::LocationAuthorizationStatus::notDetermined;

    friend bool operator==(const WiFiSpec&, const WiFiSpec&) = default;
};

struct FocusSpec {
    bool on = false;
    platform::FocusAuthorizationStatus access = platform::FocusAuthorizationStatus::notDetermined;

    friend bool operator==(const FocusSpec&, const FocusSpec&) = default;
};

struct ICloudSpec {
    bool signedIn = true;
    std::map<std::string, std::string> contents;  // what the account already holds, key → bytes

    friend bool operator==(const ICloudSpec&, const ICloudSpec&) = default;
};

// The app's own state from an earlier run: files of its data folder and where its status items were.
struct StoredStateSpec {
    std::map<std::string, rt::json::Value> files;  // file name in the data folder → its JSON
    // Distances of the items' right edges from the bar's right end, by autosave name. The app's items come
    // back there instead of where the program running the scenario would put them.
    std::map<std::string, double> rememberedPositions;
    // How the app's items answer a Command-drag, by autosave name.
    std::map<std::string, DragPolicy> dragPolicies;

    friend bool operator==(const StoredStateSpec&, const StoredStateSpec&) = default;
};

}  // namespace sim
