#include <algorithm>
#include <cmath>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/CellMatching.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

namespace zorvel::goldengate {

namespace {

// Without a trusted extent of the menus on a display, its cut line is taken this far in, and never further.
constexpr double defaultCutLine = 80;

}  // namespace

std::string GoldenGateEngine::displayKey(const platform::Rect& frame) {
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
    return whole(frame.minX()) + "," + whole(frame.minY()) + "," + whole(frame.width()) + "x" + whole(frame.height());
}

std::vector<DisplayBar> GoldenGateEngine::displayBars(double chainRightEdge, bool always) const {
    const auto screens = services_.screens->screens();
    auto holding = std::ranges::find_if(screens, [&](const platform::Screen& s) {
        return s.frame.minX() < chainRightEdge && chainRightEdge <= s.frame.maxX();
    });
    if (holding == screens.end()) return {};
    const double fromRightEnd = std::max(0.0, holding->frame.maxX() - chainRightEdge);
    auto valueAt = [](const std::map<std::string, double>& map, const std::string& key) {
        auto found = map.find(key);
        return found == map.end() ? 0.0 : found->second;
    };
    std::vector<DisplayBar> bars;
    for (const auto& screen : screens) {
        const double width = screen.frame.width();
        const auto key = displayKey(screen.frame);
        std::optional<double> measured;
        if (auto edges = measuredEdges_.find(key); edges != measuredEdges_.end())
            measured = always ? edges->second.always : edges->second.hidden;
        const auto extent = trustMenuExtent_ ? menuExtent_ : std::nullopt;
        const bool readHere = extent && std::abs(extent->displayMinX - screen.frame.minX()) <= extentDisplaySlack;
        DisplayBar bar;
        bar.width = width;
        bar.chainRightEdge = measured.value_or(width - fromRightEnd) + valueAt(rightEdgeAllowance_, key);
        // Every display's bar draws the frontmost application's menus, so they end where they end on the display
        // they were read on; there the chain is also kept right of half the width. A wide display's menus end
        // far left of its middle: taken to reach it, a chain planned to stop in them stops short and leaks.
        bar.menuEnd = !extent ? width / 2 : readHere ? std::max(width / 2, extent->menuEnd) : extent->menuEnd;
        const double cutLine = extent ? std::min(extent->cutLine, defaultCutLine) : defaultCutLine;
        bar.cutLine = std::max(0.0, cutLine - valueAt(cutLineAllowance_, key));
        bars.push_back(bar);
    }
    return bars;
}

std::optional<GoldenGateEngine::Plans> GoldenGateEngine::currentPlans() const {
    const auto hiddenFill = separators_.restFrame(separators_.hiddenFill());
    const auto alwaysFill = separators_.restFrame(separators_.alwaysHiddenFill());
    if (!hiddenFill || !alwaysFill) return std::nullopt;
    const double padding = separators_.itemPadding();
    return Plans{TuckPlanner::plan(displayBars(hiddenFill->maxX(), false), 3, padding),
                 TuckPlanner::plan(displayBars(alwaysFill->maxX(), true), 2, padding)};
}

std::optional<double> GoldenGateEngine::iconXOn(const platform::Rect& displayFrame) const {
    const auto icon = StatusItemGeometry::windowFrame(*separators_.icon());
    const auto iconScreen = StatusItemGeometry::windowScreen(*separators_.icon());
    if (!icon || !iconScreen) return std::nullopt;
    // Every display draws the same row right-aligned, so the icon stands as far from each display's right end.
    return displayFrame.maxX() - (iconScreen->frame.maxX() - icon->midX());
}

std::vector<BarWindow> GoldenGateEngine::currentBars(const BarSnapshot& snapshot,
                                                     const platform::Rect& displayFrame) const {
    auto windows = snapshot.distinctWindowsOnDisplay(displayFrame.minX(), displayFrame.maxX());
    const auto iconX = iconXOn(displayFrame);
    if (windows.size() < 2 || separators_.iconHidden() || !iconX) return windows;
    std::erase_if(windows, [&](const BarWindow& window) { return !window.draws(*iconX, iconTolerance); });
    return windows;
}

GoldenGateEngine::ChainEdges GoldenGateEngine::drawnChainEdges(const BarWindow& window,
                                                               const platform::Rect& displayFrame) const {
    const double padding = separators_.itemPadding();
    const auto own = ownBundleIdentifier();
    const auto hiddenFill = separators_.hiddenFill();
    const auto alwaysFill = separators_.alwaysHiddenFill();
    // Right to left after the icon, the spacers stand in this order; any of them may not be drawn.
    const auto expected = std::vector{separators_.hiddenFill(), separators_.hiddenSep(), separators_.hiddenWide(),
                                      separators_.alwaysHiddenFill(), separators_.alwaysHiddenSep()};
    // How much further left than at rest the hidden chain's lengths push what stands left of it on a display.
    const auto hiddenChain = separators_.hiddenChain();
    const double hiddenGrowth =
        separators_.roomTaken(hiddenChain, displayFrame.width()) - separators_.restWidth(hiddenChain);
    auto matches = [&](const BarCell& cell, double length) {
        return std::abs(cell.frame.width() - (padding + length)) <= widthMatch;
    };
    // The icon, hidden or not, is told by where it stands, so that it is never taken for a spacer.
    const auto iconX = iconXOn(displayFrame);
    auto isIcon = [&](const BarCell& cell) {
        return iconX ? std::abs(cell.frame.midX() - *iconX) <= iconTolerance
                     : !separators_.iconHidden() && matches(cell, squareLength);
    };
    std::vector<BarCell> ours;
    for (const auto& cell : window.cells)
        if (!cell.isOverflowChevron && cell.owner == own && !isIcon(cell)) ours.push_back(cell);
    std::ranges::sort(ours, std::greater{}, [](const BarCell& cell) { return cell.frame.maxX(); });
    ChainEdges edges;
    auto next = expected.begin();
    for (auto cell = ours.begin(); cell != ours.end() && next != expected.end(); ++cell) {
        auto spacer = std::find_if(next, expected.end(), [&](const auto& s) { return matches(*cell, s->length()); });
        if (spacer == expected.end()) continue;
        const double edge = cell->frame.maxX() - displayFrame.minX();
        if (*spacer == hiddenFill) edges.hidden = edge;
        // The always chain is planned with the hidden one at rest, so its edge is kept as it stands then.
        if (*spacer == alwaysFill) edges.always = edge + hiddenGrowth;
        next = spacer + 1;
    }
    return edges;
}

void GoldenGateEngine::learnChainEdges(const std::optional<BarSnapshot>& snapshot) {
    if (!snapshot) return;
    for (const auto& screen : services_.screens->screens()) {
        const auto windows = currentBars(*snapshot, screen.frame);
        if (!windows.empty()) measuredEdges_[displayKey(screen.frame)] = drawnChainEdges(windows.front(), screen.frame);
    }
}

}  // namespace zorvel::goldengate
