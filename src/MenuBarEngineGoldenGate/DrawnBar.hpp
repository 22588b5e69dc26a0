#pragma once

#include <string>

#include "MenuBarEngine/BarGeometry.hpp"
#include "MenuBarEngine/DragPlan.hpp"

namespace zorvel::goldengate {

// The records' reason for a drag left undone because it falls outside the drawn bar.
inline const std::string notOnDrawnBar = "not on the drawn bar";

// Whether a drag starts and ends where the drawn bar has room for our items: a drag that grabs or drops
// outside it lands on a menu title, behind the chevron or on another display. A geometry that does not know
// its drawn span lets every drag through.
inline bool onDrawnBar(const BarGeometry& geometry, const DragPlan& plan) {
    if (!geometry.drawnSpan) return true;
    auto holds = [&](double x) { return geometry.drawnSpan->first <= x && x <= geometry.drawnSpan->second; };
    return holds(plan.from.x) && holds(plan.to.x);
}

}  // namespace zorvel::goldengate
