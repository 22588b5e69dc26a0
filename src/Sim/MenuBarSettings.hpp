#pragma once

#include <optional>

#include "Runtime/Time.hpp"

namespace sim {

// How the simulated menu bar lays out and treats its status items.
struct MenuBarSettings {
    bool autoHide = false;
    // Points between neighbouring items before OS 27 under the system's default spacing (16, as on a Mac); the
    // agent's bar from OS 27 on pads each item instead and leaves no gap.
    double itemSpacing = 16;
    // From OS 27 on: how much wider than its length the agent draws an item.
    double itemPadding = 16;
    // How long a new status item takes until its window is seated on the bar; absent: never.
    std::optional<rt::Duration> seatingDelay = rt::milliseconds(100);
    // A Command-drag released closer than this to where it went down leaves the item where it was.
    double minimumDragTravel = 4;
    // How long the pointer has to rest at the top edge before an automatically hidden bar comes down.
    rt::Duration autoHideRevealDelay = rt::seconds(1);

    friend bool operator==(const MenuBarSettings&, const MenuBarSettings&) = default;
};

}  // namespace sim
