#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "MenuBarEngineClassic/LaneSighting.hpp"

namespace zorvel::classic {

// Never-placed items that have stood in one lane for stableScans passes in a row, with that lane. Updates the
// sightings in place: after the call they hold exactly this pass's never-placed countable items.
std::vector<std::pair<MenuBarItemID, Section>> adoptions(const std::vector<MenuBarItem>& items,
                                                         const SectionLayout& layout,
                                                         const std::set<std::string>& churning,
                                                         std::map<MenuBarItemID, LaneSighting>& seen,
                                                         std::int64_t stableScans);

}  // namespace zorvel::classic
