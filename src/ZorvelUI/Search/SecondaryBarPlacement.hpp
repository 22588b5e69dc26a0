#pragma once

#include <optional>
#include <vector>

#include "Platform/Geometry.hpp"
#include "Platform/Screen.hpp"

namespace zorvel::SecondaryBarPlacement {

inline constexpr double edgeInset = 8;      // from a screen's left and right edges
inline constexpr double belowMenuBar = 4;   // between the menu bar and the bar's top edge
inline constexpr double noAnchorInset = 12; // without an icon: centred this far left of the screen's right edge

// The bar's bottom-left corner (screen space) for a bar of `size`: centred under the anchor on the first screen
// that meets it (else the main screen), kept inside the screen's edges (the left one wins on a narrow screen),
// just below its menu bar. Without an anchor: under the main screen's right end. None without a main screen:
// the bar stays where it was.
std::optional<platform::Point> origin(platform::Size size, std::optional<platform::Rect> anchor,
                                      const std::vector<platform::Screen>& screens,
                                      const std::optional<platform::Screen>& mainScreen);

}  // namespace zorvel::SecondaryBarPlacement
