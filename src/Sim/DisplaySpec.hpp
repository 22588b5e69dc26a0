#pragma once

#include <optional>
#include <string>

#include "Platform/Geometry.hpp"
#include "Platform/Screen.hpp"

namespace sim {

// Every display of the simulated Mac is a Retina one: two pixels a point.
inline constexpr int displayScale = 2;

// What a display shows behind every window: the light or the dark picture, or one whose file cannot be read.
enum class DesktopPicture { light, dark, none };

// A display of the simulated Mac. The frame is in screen space (the primary display's frame starts at 0, 0).
struct DisplaySpec {
    platform::DisplayId id = 1;
    std::string name = "Display";
    platform::Rect frame = platform::Rect::make(0, 0, 1512, 982);
    double menuBarThickness = 24;
    // The camera housing in the top edge, as x offsets from the display's left edge: the auxiliary areas end
    // at notchMinX and start at notchMaxX.
    struct Notch {
        double minX = 0;
        double maxX = 0;
        friend bool operator==(const Notch&, const Notch&) = default;
    };
    std::optional<Notch> notch;
    DesktopPicture desktopPicture = DesktopPicture::dark;

    friend bool operator==(const DisplaySpec&, const DisplaySpec&) = default;
};

}  // namespace sim
