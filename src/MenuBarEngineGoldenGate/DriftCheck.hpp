#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/Section.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "MenuBarEngineGoldenGate/BarSnapshot.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateSeparators.hpp"

namespace zorvel::goldengate {

// Drift confirmed on the drawn bars, by application.
struct VerifiedDrift {
    // Drawn in another lane than the layout's, or (tucked, every display agreeing) wanted shown, live, and
    // drawn shown nowhere.
    std::set<std::string> misplaced;
    // Drawn in their own lane, out of the layout's order there.
    std::set<std::string> outOfOrder;
    // Drawn in the shown lane (our own cells and the system's pinned items left out).
    std::set<std::string> drawnShown;
    friend bool operator==(const VerifiedDrift&, const VerifiedDrift&) = default;
};

// Compares one drawn bar with the stored layout. Only applications with exactly one item in the whole layout
// take part, so a drawn cell can be matched to its entry without knowing which of several items it is. Pure.
namespace DriftCheck {

struct Lanes {
    std::map<std::string, Section> lane;
    std::map<Section, std::vector<std::string>> order;
};
Lanes lanes(const SectionLayout& layout);

// The bar's cells right of any overflow chevron are cut into lanes by our own cells (the spacers: the
// rightmost three the hidden chain, the two left of them the always chain); absent when the bar draws none
// of them. `iconShown`: the rightmost of our cells is the icon, not a spacer.
std::optional<VerifiedDrift> check(const BarWindow& bar, const std::string& own, bool iconShown,
                                   GoldenGateSeparators::Mode mode, const Lanes& lanes);

}  // namespace DriftCheck

}  // namespace zorvel::goldengate
