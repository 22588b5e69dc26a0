#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuBarEngine/Adoption.hpp"
#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "MenuBarEngineClassic/DriftVerdict.hpp"

namespace zorvel::classic {

// Laid-out items on the wrong side of the divide between the shown lane and the hidden lanes. Without a
// divide, x 0 stands in for it; an item right on the divide is on the hidden side.
std::set<MenuBarItemID> driftedItems(const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                                     std::optional<double> hiddenSepX);

DriftVerdict driftVerdict(const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                          std::optional<double> hiddenSepX, double barMinX);

}  // namespace zorvel::classic
