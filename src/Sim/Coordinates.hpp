#pragma once

#include "Platform/Geometry.hpp"

namespace sim {

// Screen space has its origin at the bottom left of the primary display with y up; global display space at its
// top left with y down. x is the same in both.
inline platform::Rect toGlobal(const platform::Rect& screenRect, double primaryHeight) {
    return platform::Rect::make(screenRect.minX(), primaryHeight - screenRect.maxY(), screenRect.width(),
                                screenRect.height());
}

}  // namespace sim
