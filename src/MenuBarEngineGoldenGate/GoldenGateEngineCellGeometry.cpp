#include <algorithm>
#include <cmath>

#include "MenuBarEngine/NotchSpans.hpp"
#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/CellMatching.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/SpacerSeating.hpp"

namespace zorvel::goldengate {

namespace {

constexpr double iconSlack = 1;
constexpr double orderedSlack = 1;
constexpr double displayInset = 4;

}  // namespace

rt::Task<std::optional<BarGeometry>> GoldenGateEngine::readCellGeometry() {
    auto self = shared_from_this();
    const auto snapshot = co_await readBars();
    if (!snapshot) {
        cellGeometryNilReason_ = "bar unreadable";
        co_return std::nullopt;
    }
    const auto screens = services_.screens->screens();
    auto widest =
        std::ranges::max_element(screens, {}, [](const platform::Screen& s) { return s.frame.width(); });
    const auto bars =
        widest == screens.end() ? std::vector<BarWindow>{} : currentBars(*snapshot, widest->frame);
    if (bars.empty()) {
        cellGeometryNilReason_ = "no bar window on the widest display";
        co_return std::nullopt;
    }
    for (const auto& bar : bars)
        if (auto geometry = cellGeometryOf(bar, widest->frame)) co_return geometry;
    cellGeometryNilReason_ =
        "none of " + std::to_string(bars.size()) + " bars draws the spacers at their live widths";
    co_return std::nullopt;
}

std::optional<BarGeometry> GoldenGateEngine::cellGeometryOf(const BarWindow& bar, const platform::Rect& display) const {
    const auto own = ownBundleIdentifier();
    const double padding = separators_.itemPadding();
    const auto chevronEnd = bar.chevronEnd();
    std::vector<BarCell> ours;
    std::map<std::string, std::vector<platform::Rect>> othersByOwner;
    for (const auto& cell : bar.cells) {
        if (cell.isOverflowChevron || !cell.owner || (chevronEnd && cell.frame.midX() <= *chevronEnd))
            continue;
        if (*cell.owner == own) {
            ours.push_back(cell);
        } else {
            othersByOwner[*cell.owner].push_back(cell.frame);
        }
    }
    // Each spacer by its live width, which no other of our items may share.
    auto uniqueCell = [&](double length) -> std::optional<platform::Rect> {
        std::optional<platform::Rect> found;
        for (const auto& cell : ours) {
            if (std::abs(cell.frame.width() - (padding + length)) > widthMatch) continue;
            if (found) return std::nullopt;
            found = cell.frame;
        }
        return found;
    };
    BarGeometry geometry;
    std::vector<platform::Rect> drawnSpacers;
    if (shownLaneRun_) {
        // The bar has no room for the chain: everything it draws is in the shown lane.
        auto chain = hiddenChainLeftOfDrawnCells(bar, display);
        if (!chain) return std::nullopt;
        geometry.hiddenSep = *chain;
    } else {
        auto wide = uniqueCell(separators_.hiddenWide()->length());
        auto sep = uniqueCell(separators_.hiddenSep()->length());
        auto fill = uniqueCell(separators_.hiddenFill()->length());
        if (!wide || !sep || !fill) return std::nullopt;
        drawnSpacers = {*wide, *sep, *fill};
        if (tuckedRun_) {
            // The always-hidden lane stays tucked behind its chain: the hidden chain divides what is drawn. Where
            // the bar still draws the always chain's long fill, the hidden lane begins right of it: a drop at the
            // lane's left end planned without it lands inside the chain.
            geometry.hiddenSep = SpacerSeating::chainFrame(*wide, *fill);
            if (auto alwaysFill = uniqueCell(separators_.alwaysHiddenFill()->length())) {
                const auto alwaysSep = uniqueCell(separators_.alwaysHiddenSep()->length());
                geometry.alwaysSep = alwaysSep ? SpacerSeating::chainFrame(*alwaysSep, *alwaysFill) : *alwaysFill;
                geometry.separatorsOrdered = alwaysFill->maxX() <= wide->minX() + orderedSlack;
            }
        } else {
            auto alwaysSep = uniqueCell(separators_.alwaysHiddenSep()->length());
            auto alwaysFill = uniqueCell(separators_.alwaysHiddenFill()->length());
            if (!alwaysSep || !alwaysFill) return std::nullopt;
            drawnSpacers.insert(drawnSpacers.end(), {*alwaysSep, *alwaysFill});
            geometry.spacers = SpacerFrames{*wide, *sep, *fill, *alwaysSep, *alwaysFill};
            geometry.hiddenSep = *sep;
            geometry.alwaysSep = *alwaysSep;
            geometry.separatorsOrdered = alwaysFill->maxX() <= wide->minX() + orderedSlack;
        }
    }

    geometry.iconHidden = separators_.iconHidden();
    if (auto icon = uniqueCell(squareLength); icon && !geometry.iconHidden) {
        geometry.iconFrame = *icon;
        geometry.iconSafelyRightmost = std::ranges::all_of(drawnSpacers, [&](const platform::Rect& spacer) {
            return spacer.maxX() <= icon->minX() + iconSlack;
        });
    } else {
        geometry.iconSafelyRightmost = geometry.iconHidden;
    }
    geometry.drawnSpan = statusArea(bar.frame, chevronEnd.value_or(bar.frame.minX()));
    // Nothing under a camera housing can be grabbed.
    geometry.notchGaps = NotchSpans::of(*services_.screens).spans;
    // Other applications' cells stand for their scanned items in the same order, left to right.
    std::map<std::string, std::vector<const MenuBarItem*>> scanned;
    for (const auto& item : lastItems_)
        if (!item.isDormant && item.frame.width() > 0) scanned[item.id.bundleID].push_back(&item);
    for (auto& [owner, items] : scanned) {
        std::ranges::stable_sort(items, {}, [](const MenuBarItem* item) { return item->frame.minX(); });
        auto cells = othersByOwner[owner];
        std::ranges::stable_sort(cells, {}, &platform::Rect::minX);
        for (std::size_t i = 0; i < items.size() && i < cells.size(); ++i)
            geometry.frames[items[i]->id] = cells[i];
    }
    return geometry;
}

std::optional<platform::Rect> GoldenGateEngine::hiddenChainLeftOfDrawnCells(const BarWindow& bar,
                                                                             const platform::Rect& display) const {
    const auto chevronEnd = bar.chevronEnd();
    std::optional<double> leftmostDrawn;
    for (const auto& cell : bar.cells)
        if (!cell.isOverflowChevron && (!chevronEnd || cell.frame.midX() > *chevronEnd))
            leftmostDrawn = std::min(leftmostDrawn.value_or(cell.frame.minX()), cell.frame.minX());
    if (!leftmostDrawn) return std::nullopt;
    // Every display's bar lays the same row out from its right edge; the chain's right end is the spacer most
    // likely on a screen.
    const auto screen = StatusItemGeometry::windowScreen(*separators_.hiddenFill());
    if (!screen) return std::nullopt;
    auto onThisBar = [&](const GoldenGateSeparators::Item& spacer) -> std::optional<platform::Rect> {
        auto frame = StatusItemGeometry::windowFrame(*spacer);
        if (frame) frame->origin.x += display.maxX() - screen->frame.maxX();
        return frame;
    };
    for (const auto& spacer : separators_.spacers()) {
        const auto frame = onThisBar(spacer);
        if (!frame || frame->maxX() > *leftmostDrawn + orderedSlack) return std::nullopt;
    }
    return SpacerSeating::chainFrame(*onThisBar(separators_.hiddenWide()), *onThisBar(separators_.hiddenFill()));
}

std::optional<BarGeometry> GoldenGateEngine::barGeometryAsRead() const {
    if (liveCellGeometry_) return liveCellGeometry_;
    const auto hidden = separators_.chainFrame(separators_.hiddenChain());
    const auto icon = StatusItemGeometry::windowFrame(*separators_.icon());
    if (!hidden || !icon) return std::nullopt;
    BarGeometry geometry;
    geometry.frames = lastFrames_;
    geometry.hiddenSep = *hidden;
    geometry.alwaysSep = separators_.chainFrame(separators_.alwaysChain());
    geometry.iconFrame = *icon;
    geometry.iconHidden = separators_.iconHidden();
    geometry.iconSafelyRightmost = separators_.iconIsSafelyRightmost();
    geometry.separatorsOrdered = separators_.separatorsAreOrdered();
    auto drawn = [](const GoldenGateSeparators::Item& item) -> std::optional<platform::Rect> {
        auto frame = StatusItemGeometry::windowFrame(*item);
        if (!frame || frame->width() <= 0) return std::nullopt;
        return frame;
    };
    auto wide = drawn(separators_.hiddenWide());
    auto sep = drawn(separators_.hiddenSep());
    auto fill = drawn(separators_.hiddenFill());
    auto alwaysSep = drawn(separators_.alwaysHiddenSep());
    auto alwaysFill = drawn(separators_.alwaysHiddenFill());
    if (wide && sep && fill && alwaysSep && alwaysFill)
        geometry.spacers = SpacerFrames{*wide, *sep, *fill, *alwaysSep, *alwaysFill};
    if (auto screen = StatusItemGeometry::windowScreen(*separators_.icon()))
        geometry.drawnSpan = statusArea(screen->frame, screen->frame.minX());
    return geometry;
}

std::pair<double, double> GoldenGateEngine::statusArea(const platform::Rect& display, double leftLimit) const {
    double left = std::max(leftLimit, display.minX());
    if (menuExtent_ && std::abs(menuExtent_->displayMinX - display.minX()) <= extentDisplaySlack)
        left = std::max(left, display.minX() + menuExtent_->menuEnd);
    return {left + displayInset, display.maxX() - displayInset};
}

std::optional<double> GoldenGateEngine::barY() const {
    auto frame = StatusItemGeometry::windowFrame(*separators_.icon());
    if (!frame) frame = StatusItemGeometry::windowFrame(*separators_.hiddenFill());
    const auto screens = services_.screens->screens();
    if (!frame || screens.empty()) return std::nullopt;
    return screens.front().frame.maxY() - frame->midY();
}

}  // namespace zorvel::goldengate
