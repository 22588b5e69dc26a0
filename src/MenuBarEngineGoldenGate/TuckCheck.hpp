#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MenuBarEngineGoldenGate/BarSnapshot.hpp"
#include "MenuBarEngineGoldenGate/TuckPlanner.hpp"

namespace zorvel::goldengate {

// What one drawn bar shows of a tuck: the pure halves of the tuck check. Pure.
namespace TuckCheck {

struct DrawnState {
    std::string state;  // "clean", "leak" (strays drawn) or "overflow" (the chevron shows, nothing strays)
    std::vector<platform::Rect> strays;
};

// Strays are cells that are neither chevrons nor spacers, centred left of `boundary` (screen x), right of every
// chevron and not wholly past the window's left end: items the tuck should have pushed out of sight.
DrawnState drawnState(const BarWindow& window, double boundary,
                      const std::function<bool(const BarCell&)>& isSpacer);

// Indexes, in walk order, of planned spacers the bar should draw but does not: those before the one at which
// the chain reached the menus (all of them for a leak, none for an ambiguous outcome), with a length that
// tells them apart (at least 48, or from 0.5 to below 3, matching exactly one of `allLengths`), drawn
// narrower than half the display. One is missing when no cell of ours right of the chevron is that wide.
std::vector<int> missingPlacedSpacers(const std::vector<double>& lengths, const ChainOutcome& outcome,
                                      double width, double padding, const std::vector<double>& allLengths,
                                      const BarWindow& window, const std::string& own);

// "812+24": a stray cell's left edge and width, truncated, as the check logs it.
std::string strayLabel(const platform::Rect& frame);

}  // namespace TuckCheck

}  // namespace zorvel::goldengate
