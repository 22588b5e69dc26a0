#pragma once

#include <vector>

#include "Platform/Geometry.hpp"

// The band of each display that counts as the menu bar, for revealing on hover or scroll. Screen space:
// origin at the bottom left of the main display, y up.
namespace zorvel::RevealGeometry {

struct Screen {
    platform::Rect frame;
    platform::Rect visibleFrame;  // without the menu bar and the Dock
};

// The full-width band at the top: as tall as the menu bar, and at least 24 points when it is hidden.
platform::Rect menuBarStrip(const Screen& screen);
// Whether any screen's strip holds the point (right and top edges outside).
bool isInMenuBarStrip(platform::Point point, const std::vector<Screen>& screens);

}  // namespace zorvel::RevealGeometry
