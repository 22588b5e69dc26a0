#include "ZorvelCore/RevealGeometry.hpp"

#include <algorithm>

namespace zorvel::RevealGeometry {

namespace {
constexpr double smallestStrip = 24;
}

platform::Rect menuBarStrip(const Screen& screen) {
    const double height = std::max(smallestStrip, screen.frame.maxY() - screen.visibleFrame.maxY());
    return platform::Rect::make(screen.frame.minX(), screen.frame.maxY() - height, screen.frame.width(),
                                height);
}

bool isInMenuBarStrip(platform::Point point, const std::vector<Screen>& screens) {
    return std::any_of(screens.begin(), screens.end(),
                       [point](const Screen& screen) { return menuBarStrip(screen).contains(point); });
}

}  // namespace zorvel::RevealGeometry
