#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "Platform/Geometry.hpp"

namespace zorvel::classic {

// One planned drag. Order moves have labels beginning "order", lane moves hold " → "; the records and the
// passes tell them apart by that.
struct DragPlan {
    std::string label;
    platform::Point from;                // the middle of the thing dragged
    platform::Point to;                  // same y as from
    std::optional<MenuBarItemID> track;  // absent for the icon and the always-hidden separator
    std::int64_t attempt = 1;            // the plan's attempt count after this plan; always 1 for the icon
};

}  // namespace zorvel::classic
