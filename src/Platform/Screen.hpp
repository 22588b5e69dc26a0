#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Geometry.hpp"

namespace platform {

using DisplayId = std::uint32_t;

// One display as the window system describes it. Frames are in screen space: origin at the bottom left of the
// primary display, y up, points.
struct Screen {
    DisplayId displayId = 0;
    std::string localizedName;
    Rect frame;
    // The frame minus the menu bar (and Dock); reaches the top edge while the menu bar hides automatically.
    Rect visibleFrame;
    double backingScaleFactor = 2;
    // Present on a display with a camera housing: the strips of the top edge left and right of it.
    std::optional<Rect> auxiliaryTopLeftArea;
    std::optional<Rect> auxiliaryTopRightArea;

    friend bool operator==(const Screen&, const Screen&) = default;
};

}  // namespace platform
