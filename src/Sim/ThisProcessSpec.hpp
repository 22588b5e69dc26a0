#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/ProcessInfo.hpp"

namespace sim {

// The process that runs on the simulated Mac (the app under test) and the system it runs on.
struct ThisProcessSpec {
    std::string bundleIdentifier = "app.zorvel.Zorvel";
    std::string name = "Zorvel";
    std::map<std::string, std::string> info = {{"CFBundleShortVersionString", "1.0"}, {"CFBundleVersion", "1"}};
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    platform::OperatingSystemVersion osVersion{15, 3, 0};
    std::string osBuild = "24D60";

    // "Version 15.3 (Build 24D60)"; the patch number only when it is not 0.
    std::string osVersionString() const;

    friend bool operator==(const ThisProcessSpec&, const ThisProcessSpec&) = default;
};

}  // namespace sim
