#pragma once

#include <utility>
#include <vector>

#include "Platform/Geometry.hpp"
#include "Platform/Screens.hpp"

namespace zorvel {

// The x ranges under the camera housings of the attached displays: between the right edge of a screen's
// top-left auxiliary area and the left edge of its top-right one.
struct NotchSpans {
    std::vector<std::pair<double, double>> spans;

    static NotchSpans of(const platform::Screens& screens);
    // An item of some width whose middle lies within a span, bounds included.
    bool obscures(const platform::Rect& frame) const;
};

}  // namespace zorvel
