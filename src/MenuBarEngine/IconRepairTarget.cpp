#include "MenuBarEngine/IconRepairTarget.hpp"

#include <algorithm>

namespace zorvel {

namespace {

// Without a system item right of ours, the icon goes this far past our rightmost edge; with one, this far
// short of its left edge.
constexpr double pastOurs = 24;
constexpr double shortOfSystem = 16;
// An icon this close left of its target needs no drag.
constexpr double closeEnough = 8;

}  // namespace

std::optional<double> iconRepairTarget(double iconMidX, const std::vector<platform::Rect>& ours,
                                       const std::vector<platform::Rect>& system) {
    std::optional<double> rightmost;
    for (const auto& r : ours) {
        if (r.width() > 0) rightmost = std::max(rightmost.value_or(r.maxX()), r.maxX());
    }
    const double anchor = rightmost.value_or(iconMidX);
    std::optional<double> nextSystem;
    for (const auto& r : system) {
        if (r.width() > 0 && r.minX() > anchor)
            nextSystem = std::min(nextSystem.value_or(r.minX()), r.minX());
    }
    // In a narrow gap, "short of the system item" can fall left of the middle of our rightmost item, and a
    // drop there leaves the icon where it was; the gap's middle is past it.
    const double target =
        nextSystem ? std::max(*nextSystem - shortOfSystem, (anchor + *nextSystem) / 2) : anchor + pastOurs;
    if (iconMidX + closeEnough < target) return target;
    return std::nullopt;
}

}  // namespace zorvel
