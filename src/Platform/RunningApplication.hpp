#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Image.hpp"

namespace platform {

using ProcessId = std::int32_t;

enum class ActivationPolicy { regular, accessory, prohibited };

// A snapshot of one running process as the workspace lists it.
struct RunningApplication {
    ProcessId processIdentifier = 0;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> localizedName;
    // The same image object every time it is asked for the same application.
    ImageRef icon;
    std::optional<std::filesystem::path> bundleURL;
    ActivationPolicy activationPolicy = ActivationPolicy::regular;
    bool isActive = false;  // frontmost

    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

}  // namespace platform
