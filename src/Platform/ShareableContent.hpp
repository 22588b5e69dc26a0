#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Geometry.hpp"
#include "Platform/RunningApplication.hpp"
#include "Platform/Screen.hpp"

namespace platform {

// Status-item windows sit at this window layer.
inline constexpr int statusWindowLayer = 25;

// Frames here are in global display space (origin top left of the primary display, y down), points.
struct ShareableWindow {
    std::uint32_t windowID = 0;
    Rect frame;
    int windowLayer = 0;
    std::optional<ProcessId> owningProcessId;
    std::optional<std::string> title;
    bool isOnScreen = true;
    friend bool operator==(const ShareableWindow&, const ShareableWindow&) = default;
};

struct ShareableDisplay {
    DisplayId displayID = 0;
    Rect frame;
    int width = 0;  // points
    int height = 0;
    friend bool operator==(const ShareableDisplay&, const ShareableDisplay&) = default;
};

// What may be captured right now.
struct ShareableContent {
    std::vector<ShareableWindow> windows;
    std::vector<ShareableDisplay> displays;
};

}  // namespace platform
