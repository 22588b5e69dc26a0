#include "MenuBarEngineGoldenGate/SpacerSeating.hpp"

#include <algorithm>
#include <cmath>

namespace zorvel::goldengate::SpacerSeating {

namespace {

// Neighbours closer than this touch; the always chain may end this far right of the hidden one.
constexpr double touching = 2;
constexpr std::int64_t dragsPerSpacer = 2;
// Without another thing between the neighbours, a drop lands this far left of the right one.
constexpr double intoTheGap = 2;

struct Seat {
    const char* name;
    const platform::Rect& spacer;
    const platform::Rect& rightNeighbour;
    bool mustTouch;
};

std::array<Seat, 4> seats(const SpacerFrames& s) {
    // The hidden chain first, from its fill out, then the always chain.
    return {Seat{"hiddenSep", s.hiddenSep, s.hiddenFill, true},
            Seat{"hiddenWide", s.hiddenWide, s.hiddenSep, true},
            Seat{"alwaysHiddenFill", s.alwaysFill, s.hiddenWide, false},
            Seat{"alwaysHiddenSep", s.alwaysSep, s.alwaysFill, true}};
}

bool isSeated(const Seat& seat) {
    if (seat.mustTouch) return std::abs(seat.rightNeighbour.minX() - seat.spacer.maxX()) <= touching;
    return seat.spacer.maxX() <= seat.rightNeighbour.minX() + touching;
}

// Between the middle of whatever stands left of the right neighbour and that neighbour's left edge.
double dropX(const Seat& seat, const SpacerFrames& spacers, const std::vector<double>& others) {
    const double edge = seat.rightNeighbour.minX();
    std::optional<double> left;
    auto consider = [&](double middle) {
        if (middle < edge) left = std::max(left.value_or(middle), middle);
    };
    for (double middle : others) consider(middle);
    for (double middle : centers(spacers))
        if (middle != seat.spacer.midX()) consider(middle);
    return left ? (*left + edge) / 2 : edge - intoTheGap;
}

}  // namespace

std::optional<DragPlan> next(const SpacerFrames& spacers, const std::vector<double>& others, double barY,
                             Attempts& attempts) {
    for (const auto& seat : seats(spacers)) {
        if (isSeated(seat)) continue;
        const std::string key = std::string("seat-") + seat.name;
        if (attempts[key] >= dragsPerSpacer) continue;
        const auto attempt = ++attempts[key];
        return DragPlan{seat.name,
                        {seat.spacer.midX(), barY},
                        {dropX(seat, spacers, others), barY},
                        std::nullopt,
                        attempt};
    }
    return std::nullopt;
}

bool seated(const SpacerFrames& spacers, const std::vector<double>& others) {
    Attempts none;
    return !next(spacers, others, 0, none);
}

std::array<double, 5> centers(const SpacerFrames& spacers) {
    return {spacers.hiddenWide.midX(), spacers.hiddenSep.midX(), spacers.hiddenFill.midX(),
            spacers.alwaysSep.midX(), spacers.alwaysFill.midX()};
}

platform::Rect chainFrame(const platform::Rect& left, const platform::Rect& right) {
    const double minX = std::min(left.minX(), right.minX());
    const double maxX = std::max(left.maxX(), right.maxX());
    return platform::Rect::make(minX, left.minY(), maxX - minX, left.height());
}

}  // namespace zorvel::goldengate::SpacerSeating
