#include "MenuBarEngineGoldenGate/DriftCheck.hpp"

#include <algorithm>
#include <limits>

#include "MenuBarEngine/LongestIncreasingRun.hpp"
#include "MenuBarEngine/MenuBarItemID.hpp"

namespace zorvel::goldengate::DriftCheck {

namespace {

constexpr double unbounded = std::numeric_limits<double>::max();

struct Range {
    Section lane;
    double from;
    double to;
    bool holds(double x) const { return from <= x && x <= to; }
};

// Cuts the bar at our own cells, left to right.
std::vector<Range> rangesOf(const std::vector<BarCell>& own, GoldenGateSeparators::Mode mode) {
    using Mode = GoldenGateSeparators::Mode;
    const std::size_t n = own.size();
    std::vector<Range> ranges{{Section::shown, own.back().frame.maxX(), unbounded}};
    if (mode == Mode::tucked) return ranges;
    // The hidden lane lies between the always chain's right end and the hidden chain's left end.
    auto hiddenBetweenChains = [&] {
        const double from = own[n - 4].frame.maxX();
        const double to = own[n - 3].frame.minX();
        if (from <= to) ranges.push_back({Section::hidden, from, to});
    };
    if (mode == Mode::revealHidden) {
        if (n == 3) ranges.push_back({Section::hidden, -unbounded, own.front().frame.minX()});
        if (n >= 4) hiddenBetweenChains();
        return ranges;
    }
    if (n >= 4) hiddenBetweenChains();
    if (n >= 5) ranges.push_back({Section::alwaysHidden, -unbounded, own[n - 5].frame.minX()});
    return ranges;
}

}  // namespace

Lanes lanes(const SectionLayout& layout) {
    std::map<std::string, int> count;
    for (const auto& [lane, ids] : layout.sections)
        for (const auto& id : ids) ++count[id.bundleID];
    Lanes result;
    for (const auto& [lane, ids] : layout.sections) {
        for (const auto& id : ids) {
            if (count[id.bundleID] != 1) continue;
            result.lane[id.bundleID] = lane;
            result.order[lane].push_back(id.bundleID);
        }
    }
    return result;
}

std::optional<VerifiedDrift> check(const BarWindow& bar, const std::string& own, bool iconShown,
                                   GoldenGateSeparators::Mode mode, const Lanes& lanes) {
    const auto chevronEnd = bar.chevronEnd();
    // Cells folded behind the chevron are not drawn, ours included.
    std::vector<BarCell> candidates;
    for (const auto& cell : bar.cells)
        if (!cell.isOverflowChevron && cell.owner && (!chevronEnd || cell.frame.midX() > *chevronEnd))
            candidates.push_back(cell);
    std::ranges::stable_sort(candidates, {}, [](const BarCell& cell) { return cell.frame.minX(); });
    std::vector<BarCell> ours;
    for (const auto& cell : candidates)
        if (*cell.owner == own) ours.push_back(cell);
    if (iconShown && !ours.empty()) ours.pop_back();
    if (ours.empty()) return std::nullopt;

    VerifiedDrift drift;
    for (const auto& range : rangesOf(ours, mode)) {
        std::vector<std::string> drawn;
        for (const auto& cell : candidates)
            if (*cell.owner != own && !MenuBarItemID::isSystemPinned(*cell.owner) &&
                range.holds(cell.frame.midX()))
                drawn.push_back(*cell.owner);
        if (range.lane == Section::shown) drift.drawnShown.insert(drawn.begin(), drawn.end());
        auto wanted = [&](const std::string& bundle) {
            auto found = lanes.lane.find(bundle);
            return found == lanes.lane.end() ? std::nullopt : std::optional(found->second);
        };
        for (const auto& bundle : drawn)
            if (auto lane = wanted(bundle); lane && *lane != range.lane) drift.misplaced.insert(bundle);
        // An application drawn twice here cannot be placed in the lane's order.
        std::vector<std::string> placed;
        for (const auto& bundle : drawn)
            if (wanted(bundle) == range.lane && std::ranges::count(drawn, bundle) == 1)
                placed.push_back(bundle);
        std::vector<std::string> expected;
        if (auto order = lanes.order.find(range.lane); order != lanes.order.end())
            for (const auto& bundle : order->second)
                if (std::ranges::find(placed, bundle) != placed.end()) expected.push_back(bundle);
        if (placed == expected) continue;
        std::vector<double> positions;
        for (const auto& bundle : placed)
            positions.push_back(static_cast<double>(std::ranges::find(expected, bundle) - expected.begin()));
        const auto inOrder = longestIncreasingRun(positions);
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (!inOrder.contains(i)) drift.outOfOrder.insert(placed[i]);
    }
    return drift;
}

}  // namespace zorvel::goldengate::DriftCheck
