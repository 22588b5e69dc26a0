#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "MenuBarEngine/LaneSighting.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// Not dormant, of some width, and of an application a layout can keep (not the system's, not a bare process,
// not the other manager's): the items drift and adoption look at.
bool isCountable(const MenuBarItem& item);

// Never-placed items that have stood in one lane for stableScans passes in a row, with that lane. Updates the
// sightings in place: after the call they hold exactly this pass's never-placed countable items.
std::vector<std::pair<MenuBarItemID, Section>> adoptions(const std::vector<MenuBarItem>& items,
                                                         const SectionLayout& layout,
                                                         const std::set<std::string>& churning,
                                                         std::map<MenuBarItemID, LaneSighting>& seen,
                                                         std::int64_t stableScans);

// The reconcile log's record of an adoption.
rt::json::Value adoptionRecord(const MenuBarItemID& id, Section lane);

// Puts each adopted item into its lane of the layout where the bar draws it: before the first laid-out item of
// that lane drawn right of it, else at the lane's end (so the next run leaves it where it stands). Returns one
// log record per adoption.
std::vector<rt::json::Value> recordAdoptions(SectionLayout& layout,
                                             const std::vector<std::pair<MenuBarItemID, Section>>& adopted,
                                             const std::vector<MenuBarItem>& items);

}  // namespace zorvel
