#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Geometry.hpp"

namespace zorvel::goldengate {

// The engine's reading of the drawn menu bars: one window per display from the system's menu-bar agent, its
// cells in the agent's order. Frames are global display space.
struct BarCell {
    platform::Rect frame;
    // The system's chevron behind which the items that do not fit are folded.
    bool isOverflowChevron = false;
    // The bundle identifier of the application that put the item there, when it can be told.
    std::optional<std::string> owner;
    friend bool operator==(const BarCell&, const BarCell&) = default;
};

struct BarWindow {
    platform::Rect frame;
    std::vector<BarCell> cells;

    // Whether this bar draws an item centred at x: a cell that is not a chevron, centred within the tolerance,
    // and right of every chevron (cells left of it are folded away, not drawn).
    bool draws(double midX, double tolerance) const;
    bool showsChevron() const;
    // The right edge of the rightmost overflow chevron; cells at or left of it are folded, not drawn.
    std::optional<double> chevronEnd() const;
    friend bool operator==(const BarWindow&, const BarWindow&) = default;
};

struct BarSnapshot {
    std::vector<BarWindow> windows;

    // The windows whose left and right edges lie within 2 points of the display's edges, in snapshot order.
    std::vector<BarWindow> windowsOnDisplay(double minX, double maxX) const;
    // The same without repeated reports of one bar (the same cells within 1 point), the first kept.
    std::vector<BarWindow> distinctWindowsOnDisplay(double minX, double maxX) const;
    // Whether any of the display's windows draws an item centred at x, within 3 points.
    bool drawsOnDisplay(double midX, double minX, double maxX) const;
    friend bool operator==(const BarSnapshot&, const BarSnapshot&) = default;
};

// Where the frontmost application's menus reach on one display, measured from its left edge: the right edge of
// its rightmost menu title, and the cut line (the right edge of its first menu after the system's, where the
// bar gives way to the menus); displayMinX is that display's left edge in global x.
struct MenuExtent {
    double menuEnd = 0;
    double cutLine = 0;
    double displayMinX = 0;
    friend bool operator==(const MenuExtent&, const MenuExtent&) = default;
};

}  // namespace zorvel::goldengate
