#pragma once

#include "ZorvelCore/Settings.hpp"

namespace zorvel {

// Draws the menu-bar look (tint, border, shadow) as click-through windows over every screen's menu bar.
class AppearanceOverlayController {
public:
    virtual ~AppearanceOverlayController() = default;
    // Removes every overlay window shown, then draws the look anew when any of its parts is on.
    virtual void apply(const Appearance& appearance) = 0;
};

}  // namespace zorvel
