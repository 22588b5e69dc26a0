#pragma once

#include <optional>
#include <vector>

#include "Platform/Geometry.hpp"

namespace zorvel {

// Where to drop the icon so it sits right of everything the program manages (`ours`: other applications'
// items and the engine's own separators) and left of the system's items; absent when it is close enough.
// Frames of width 0 are not drawn and count for nothing.
std::optional<double> iconRepairTarget(double iconMidX, const std::vector<platform::Rect>& ours,
                                       const std::vector<platform::Rect>& system);

}  // namespace zorvel
