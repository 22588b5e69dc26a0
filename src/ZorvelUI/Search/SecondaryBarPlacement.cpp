#include "ZorvelUI/Search/SecondaryBarPlacement.hpp"

#include <algorithm>

namespace zorvel::SecondaryBarPlacement {

namespace {

// Sharing area, not only an edge, as the platform's rectangle intersection counts it.
bool intersects(const platform::Rect& a, const platform::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

std::optional<platform::Point> origin(platform::Size size, std::optional<platform::Rect> anchor,
                                      const std::vector<platform::Screen>& screens,
                                      const std::optional<platform::Screen>& mainScreen) {
    std::optional<platform::Screen> screen;
    double x0 = 0;
    if (anchor) {
        auto hit = std::ranges::find_if(screens, [&](const platform::Screen& s) { return intersects(s.frame, *anchor); });
        screen = hit != screens.end() ? std::optional(*hit) : mainScreen;
        x0 = anchor->midX();
    } else {
        screen = mainScreen;
        if (screen) x0 = screen->frame.maxX() - noAnchorInset;
    }
    if (!screen) return std::nullopt;
    const auto& frame = screen->frame;
    const double x = std::max(frame.minX() + edgeInset, std::min(frame.maxX() - size.width - edgeInset, x0 - size.width / 2));
    return platform::Point{x, screen->visibleFrame.maxY() - size.height - belowMenuBar};
}

}  // namespace zorvel::SecondaryBarPlacement
