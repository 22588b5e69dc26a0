#include "MenuBarEngineGoldenGate/TuckCheck.hpp"

#include <algorithm>
#include <cmath>

namespace zorvel::goldengate::TuckCheck {

namespace {

// A planned length that no resting or draggable spacer has: long, or a sliver.
constexpr double distinctiveLong = 48;
constexpr double distinctiveFrom = 0.5;
constexpr double distinctiveBelow = 3;
constexpr double sameLength = 0.6;
constexpr double sameWidth = 1.5;
// A spacer this close to half the display may not be drawn there.
constexpr double halfWidthSlack = 8;

}  // namespace

DrawnState drawnState(const BarWindow& window, double boundary,
                      const std::function<bool(const BarCell&)>& isSpacer) {
    const auto chevronEnd = window.chevronEnd();
    DrawnState drawn;
    for (const auto& cell : window.cells) {
        if (cell.isOverflowChevron || isSpacer(cell)) continue;
        const double middle = cell.frame.midX();
        // A cell the chain pushed wholly past the bar's left end is listed but drawn where no one sees it.
        const bool onTheBar = cell.frame.maxX() > window.frame.minX();
        if (middle < boundary && onTheBar && (!chevronEnd || middle > *chevronEnd))
            drawn.strays.push_back(cell.frame);
    }
    drawn.state = !drawn.strays.empty() ? "leak" : chevronEnd ? "overflow" : "clean";
    return drawn;
}

std::vector<int> missingPlacedSpacers(const std::vector<double>& lengths, const ChainOutcome& outcome,
                                      double width, double padding, const std::vector<double>& allLengths,
                                      const BarWindow& window, const std::string& own) {
    int considered = 0;
    switch (outcome.kind) {
        case ChainOutcome::Kind::leak:
            considered = static_cast<int>(lengths.size());
            break;
        case ChainOutcome::Kind::ambiguous:
            considered = 0;
            break;
        case ChainOutcome::Kind::cut:
        case ChainOutcome::Kind::overflow:
            considered = std::min(outcome.at, static_cast<int>(lengths.size()));
            break;
    }
    const auto chevronEnd = window.chevronEnd();
    std::vector<int> missing;
    for (int i = 0; i < considered; ++i) {
        const double length = lengths[static_cast<std::size_t>(i)];
        const bool distinctive =
            length >= distinctiveLong || (length >= distinctiveFrom && length < distinctiveBelow);
        const auto alike =
            std::ranges::count_if(allLengths, [&](double l) { return std::abs(l - length) <= sameLength; });
        if (!distinctive || alike != 1 || padding + length >= width / 2 - halfWidthSlack) continue;
        const bool drawn = std::ranges::any_of(window.cells, [&](const BarCell& cell) {
            return !cell.isOverflowChevron && cell.owner == own &&
                   (!chevronEnd || cell.frame.midX() > *chevronEnd) &&
                   std::abs(cell.frame.width() - (padding + length)) <= sameWidth;
        });
        if (!drawn) missing.push_back(i);
    }
    return missing;
}

std::string strayLabel(const platform::Rect& frame) {
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::trunc(v))); };
    return whole(frame.minX()) + "+" + whole(frame.width());
}

}  // namespace zorvel::goldengate::TuckCheck
