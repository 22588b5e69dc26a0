#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "Platform/Geometry.hpp"

namespace zorvel {

// One planned drag, by either engine's planners. The Classic engine's order moves have labels beginning
// "order" and its lane moves hold " → "; seating drags are labelled with the spacer's name.
struct DragPlan {
    std::string label;
    platform::Point from;                // the middle of the thing dragged
    platform::Point to;                  // same y as from
    std::optional<MenuBarItemID> track;  // absent for the icon and our own spacers and separators
    std::int64_t attempt = 1;            // the plan's attempt count after this plan; always 1 for the icon
};

}  // namespace zorvel
