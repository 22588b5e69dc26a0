#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

using ProcessId = std::int32_t;

enum class ActivationPolicy { regular, accessory, prohibited };

// A snapshot of one running process as the workspace lists it. Its icon is not part of it: drawing icons is
// costly, so they are fetched one at a time (Workspace::iconOfApplication).
struct RunningApplication {
    ProcessId processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> localizedName;
    std::optional<std::filesystem::path> bundleURL;
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    bool isActive = false;  // frontmost

    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

}  // namespace platform
