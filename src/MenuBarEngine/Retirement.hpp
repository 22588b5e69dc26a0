#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Date.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// Giving up on items whose lane drag keeps being refused. The reorder runs note when an item's lane drag was
// first refused (`laneFailed`) and in how many runs (`laneFailedRuns`); an item refused in two runs and still
// drawn in another lane 45 s after the first refusal is recorded where it is drawn and marked unmovable, so the
// runs stop trying to move it.
namespace Retirement {

inline constexpr std::int64_t afterRuns = 2;
inline constexpr double afterSeconds = 45;

using Since = std::map<MenuBarItemID, rt::Date>;
using Runs = std::map<MenuBarItemID, std::int64_t>;

// The items to retire, each with the lane `laneOf` draws it in; forgets the entries that need no more watching
// (the item is gone, no lane holds it, or it is back in its lane).
std::vector<std::pair<MenuBarItemID, Section>> due(Since& laneFailed, Runs& laneFailedRuns,
                                                   const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                                                   const std::function<Section(const platform::Rect&)>& laneOf,
                                                   rt::Date now);

// Records the item in the lane, marks it unmovable and forgets its refusals; the "adopt" record for the
// reconcile log.
rt::json::Value retire(const MenuBarItemID& id, Section lane, SectionLayout& layout, std::set<MenuBarItemID>& unmovable,
                       Since& laneFailed, Runs& laneFailedRuns);

}  // namespace Retirement

}  // namespace zorvel
