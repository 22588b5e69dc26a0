#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "MenuBarEngine/MenuBarItemID.hpp"
#include "MenuBarEngine/Section.hpp"
#include "Platform/Geometry.hpp"

namespace zorvel {

// Item frames of one scan, by identity; sorted, so every walk over them repeats.
using FrameMap = std::map<MenuBarItemID, platform::Rect>;

// The GoldenGate engine's five spacers, as drawn: the hidden chain, then the always-hidden chain.
struct SpacerFrames {
    platform::Rect hiddenWide;
    platform::Rect hiddenSep;
    platform::Rect hiddenFill;
    platform::Rect alwaysSep;
    platform::Rect alwaysFill;
    friend bool operator==(const SpacerFrames&, const SpacerFrames&) = default;
};

// A snapshot of the bar that drag planning works on. Only x values are compared, so the engine's own
// window frames and the Accessibility frames of other items can sit side by side.
struct BarGeometry {
    FrameMap frames;  // other applications' items; the engine's own status items are never among them
    platform::Rect hiddenSep;
    std::optional<platform::Rect> alwaysSep;  // absent when it has no button or window
    platform::Rect iconFrame;
    bool iconHidden = false;
    bool iconSafelyRightmost = false;
    bool separatorsOrdered = false;  // the always-hidden separator lies left of the hidden one
    // The x ranges behind the camera housing of notched screens. The bar draws nothing that reaches into one,
    // so nothing there can be grabbed.
    std::vector<std::pair<double, double>> notchGaps = {};
    bool reachesBehindNotch(double minX, double maxX) const {
        for (const auto& [lo, hi] : notchGaps)
            if (minX < hi && maxX > lo) return true;
        return false;
    }
    // The GoldenGate engine's spacers, when all five are drawn; the Classic engine has none.
    std::optional<SpacerFrames> spacers = std::nullopt;
    // How close to a neighbour a drop still lands beside it, in points.
    double band = 14;
    // The GoldenGate engine's status area on the display it read: right of the menus and the overflow chevron,
    // inside the display's edges. Absent when not known.
    std::optional<std::pair<double, double>> drawnSpan = std::nullopt;
};

// The lane an item whose centre is at midX stands in: right of the hidden separator's left edge it is shown,
// left of the always-hidden one's it is always hidden. Pass alwaysMinX only while the separators stand in
// order; an item right on an edge counts as hidden.
inline Section laneAt(double midX, double hiddenMinX, std::optional<double> alwaysMinX) {
    if (midX > hiddenMinX) return Section::shown;
    if (alwaysMinX && midX < *alwaysMinX) return Section::alwaysHidden;
    return Section::hidden;
}

}  // namespace zorvel
