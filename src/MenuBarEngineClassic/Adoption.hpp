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
#include "Runtime/Date.hpp"
#include "Runtime/Json.hpp"

namespace zorvel::classic {

// Never-placed items that have stood in one lane for stableScans passes in a row, with that lane. Updates the
// sightings in place: after the call they hold exactly this pass's never-placed countable items.
std::vector<std::pair<MenuBarItemID, Section>> adoptions(const std::vector<MenuBarItem>& items,
                                                         const SectionLayout& layout,
                                                         const std::set<std::string>& churning,
                                                         std::map<MenuBarItemID, LaneSighting>& seen,
                                                         std::int64_t stableScans);

// What a lane drag that kept failing leaves behind, per item.
struct LaneFailures {
    std::map<MenuBarItemID, rt::Date>& laneFailed;
    std::map<MenuBarItemID, std::int64_t>& laneFailedRuns;
    std::set<MenuBarItemID>& unmovable;
};

// Gives up on moving the item: records it at the end of the lane it stands in, marks it unmovable and forgets
// its failures. Returns the reconcile-log record (without "at").
rt::json::Value retire(const MenuBarItemID& id, Section lane, SectionLayout& layout, LaneFailures failures);

// Applications that have produced more identities than they show live items, most identities first: one
// record {"bundleID", "identities", "liveItems"} each.
std::vector<rt::json::Value> identityChurn(const std::vector<MenuBarItem>& items,
                                           const std::map<std::string, std::set<MenuBarItemID>>& identitiesSeen);

}  // namespace zorvel::classic
