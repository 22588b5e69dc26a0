#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Geometry.hpp"
#include "Platform/Screen.hpp"

namespace platform {

// What a status item's button window tells at the moment it is read.
struct StatusItemWindow {
    std::uint32_t windowNumber = 0;
    // Screen space (origin bottom left of the primary display, y up); x agrees with global display space.
    Rect frame;
    // The display the window is on; absent when it is on none.
    std::optional<Screen> screen;
    // The occlusion state's visible bit: false while the menu bar is away (hidden automatically).
    bool occlusionVisible = false;

    friend bool operator==(const StatusItemWindow&, const StatusItemWindow&) = default;
};

}  // namespace platform
