#pragma once

#include <string>
#include <vector>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/SectionLayout.hpp"

namespace zorvel::classic::testing {

inline MenuBarItemID item(std::string bundleID, std::int64_t ordinal = 0) {
    return MenuBarItemID{std::move(bundleID), std::nullopt, std::nullopt, ordinal};
}

// A bar frame of the given width centred at midX, on a 24-point bar at the top of the screen.
inline platform::Rect at(double midX, double width = 20) {
    return platform::Rect::make(midX - width / 2, 0, width, 24);
}

inline SectionLayout layoutOf(std::vector<MenuBarItemID> shown, std::vector<MenuBarItemID> hidden,
                              std::vector<MenuBarItemID> alwaysHidden = {}) {
    return SectionLayout{{{Section::shown, std::move(shown)},
                          {Section::hidden, std::move(hidden)},
                          {Section::alwaysHidden, std::move(alwaysHidden)}}};
}

// Three lanes in order: always-hidden separator at 600, hidden separator at 1000, icon at 1400.
inline BarGeometry orderedBar(FrameMap frames) {
    BarGeometry g;
    g.frames = std::move(frames);
    g.hiddenSep = platform::Rect::make(1000, 0, 8, 24);
    g.alwaysSep = platform::Rect::make(600, 0, 8, 24);
    g.iconFrame = platform::Rect::make(1400, 0, 24, 24);
    g.iconSafelyRightmost = true;
    g.separatorsOrdered = true;
    return g;
}

}  // namespace zorvel::classic::testing
