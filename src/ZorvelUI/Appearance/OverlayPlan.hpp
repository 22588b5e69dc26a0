#pragma once

#include <vector>

#include "Platform/BorderlessWindows.hpp"
#include "Platform/Screen.hpp"
#include "ZorvelCore/Settings.hpp"

namespace zorvel::OverlayPlan {

// The strip over a menu bar is never thinner than this, also on a screen whose bar hides.
inline constexpr double minimumBarHeight = 24;
inline constexpr double shadowExtent = 10;
// A tint is never painted fainter than this, whatever its strength.
inline constexpr double faintestTint = 0.18;

// One click-through window per screen, in the screens' order, over its menu bar (and the shadow below it):
// tint, edge line and shadow as its layers. None when the look has none of the three. The edge line is the
// label colour at 35%: dark on a light bar, light on a dark one.
std::vector<platform::BorderlessWindowOptions> windows(const std::vector<platform::Screen>& screens,
                                                    const Appearance& look, bool darkAppearance);

}  // namespace zorvel::OverlayPlan
