#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace zorvel::goldengate {

// One display as the planner sees it. x positions are local to the display (0 is its left edge).
struct DisplayBar {
    double width = 0;
    double chainRightEdge = 0;  // where the right edge of the chain's first spacer sits
    double menuEnd = 0;         // a chain that comes within the safety distance of it has reached the menus
    double cutLine = 0;         // left of it the bar draws no status item
    friend bool operator==(const DisplayBar&, const DisplayBar&) = default;
};

// What a chain does on one display; `at` counts spacers in walk order (right to left) from 0.
struct ChainOutcome {
    enum class Kind {
        cut,        // the spacer reaches left of the cut line: everything left of it is not drawn (wanted)
        overflow,   // the spacer reaches into the menus but stops short of the cut line
        ambiguous,  // the spacer is so close to half the display's width that whether it is drawn is unknown
        leak,       // the chain ends without reaching the menus: the items left of it stay drawn
    };
    Kind kind = Kind::leak;
    int at = 0;

    static ChainOutcome cut(int at) { return {Kind::cut, at}; }
    static ChainOutcome overflow(int at) { return {Kind::overflow, at}; }
    static ChainOutcome ambiguous(int at) { return {Kind::ambiguous, at}; }
    static ChainOutcome leak() { return {Kind::leak, 0}; }

    // "cut", "overflow", "ambiguous" or "leak", as the tuck checks log it.
    std::string_view name() const;
    friend bool operator==(const ChainOutcome&, const ChainOutcome&) = default;
};

// A planned spacer chain: one length per spacer in walk order, and per display its predicted outcome and the
// point the tuck check measures from (for cut and overflow the right edge of the spacer that reached the menus,
// for ambiguous that of the ambiguous spacer, for a leak the chain's left end).
struct ChainPlan {
    std::vector<double> lengths;
    std::vector<ChainOutcome> outcomes;
    std::vector<double> fittedStart;
    double margin = 0;  // the smallest per-display margin; 0 without displays

    bool isClean() const;
    bool hasLeak() const;
    friend bool operator==(const ChainPlan&, const ChainPlan&) = default;
};

// Chooses one set of spacer lengths that hides the items left of a chain on every display at once. A status
// item is drawn padding + length wide; one drawn wider than half a display is not drawn there and pushes
// nothing. Pure functions; the engine calls them on the main loop.
namespace TuckPlanner {

inline constexpr double safety = 8;
inline constexpr double itemPadding = 16;

// `count` spacers (at least 1).
ChainPlan plan(const std::vector<DisplayBar>& displays, int count, double padding);

struct Evaluation {
    ChainOutcome outcome;
    double fittedStart = 0;
    double margin = 0;
};
Evaluation evaluate(const std::vector<double>& lengths, const DisplayBar& display, double padding);

// The lengths the search tries for the next spacer, ascending, given each display's current left end of the
// chain and whether it is still open.
std::vector<double> candidates(const std::vector<std::pair<double, bool>>& running,
                               const std::vector<DisplayBar>& displays, double padding);

}  // namespace TuckPlanner

}  // namespace zorvel::goldengate
