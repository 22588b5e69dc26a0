#pragma once

#include "ZorvelUI/AppearanceOverlayController.hpp"

namespace simdesktop {

// The model's neighbour that this build does not draw yet: the menu-bar look.
struct QuietNeighbours {
    struct Overlay final : zorvel::AppearanceOverlayController {
        void apply(const zorvel::Appearance&) override {}
    };
};

}  // namespace simdesktop
