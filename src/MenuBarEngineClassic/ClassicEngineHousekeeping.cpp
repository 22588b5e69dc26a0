#include <algorithm>

#include "MenuBarEngine/Adoption.hpp"
#include "MenuBarEngine/IdentityChurn.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"

namespace zorvel::classic {

namespace {

// Retirement thresholds: refused in at least this many runs, the latest at least this long ago.
constexpr std::int64_t retireAfterRuns = 2;
constexpr double retireAfterSeconds = 45.0;

}  // namespace

std::vector<MenuBarItemID> ClassicEngine::retireRefusedItems(const ItemList& items,
                                                             const DividePositions& divides) {
    const rt::Date at = now();
    std::vector<MenuBarItemID> clear;
    std::vector<std::pair<MenuBarItemID, Section>> retireList;
    for (const auto& [id, latestRefusal] : laneFailed_) {
        if (at.sinceReference - latestRefusal.sinceReference < retireAfterSeconds) continue;
        auto item = std::ranges::find_if(
            items, [&](const MenuBarItem& i) { return i.id == id && !i.isDormant && i.frame.width() > 0; });
        const auto wanted = storedLayout_.section(id);
        if (item == items.end() || !wanted) {
            clear.push_back(id);
            continue;
        }
        const Section where = laneOf(item->frame, divides);
        if (where == *wanted) {
            clear.push_back(id);
        } else if (auto runs = laneFailedRuns_.find(id);
                   runs != laneFailedRuns_.end() && runs->second >= retireAfterRuns) {
            retireList.emplace_back(id, where);
        }
    }
    for (const auto& id : clear) {
        laneFailed_.erase(id);
        laneFailedRuns_.erase(id);
    }
    std::vector<MenuBarItemID> retired;
    for (const auto& [id, lane] : retireList) {
        retire(id, lane);
        retired.push_back(id);
    }
    return retired;
}

void ClassicEngine::forgetPlacement(const MenuBarItemID& id) {
    for (auto& [lane, ids] : storedLayout_.sections) std::erase(ids, id);
    laneFailed_.erase(id);
    laneFailedRuns_.erase(id);
}

void ClassicEngine::retire(const MenuBarItemID& id, Section lane) {
    forgetPlacement(id);
    storedLayout_.sections[lane].push_back(id);
    storedLayout_ = storedLayout_.normalized();
    unmovable_.insert(id);
    diagnostics_.append(
        "reconcile-log.jsonl",
        {{"kind", "adopt"},
         {"item", id.bundleID},
         {"lane", rawValue(lane)},
         {"reason", "lane drag refused on " + std::to_string(retireAfterRuns) + " runs, still out of place " +
                        std::to_string(static_cast<int>(retireAfterSeconds)) + "s later"}});
}

std::vector<std::pair<MenuBarItemID, Section>> ClassicEngine::adoptItems(const ItemList& items) {
    const auto churningBundles = IdentityChurn::bundles(IdentityChurn::of(lastItems_, identitiesSeen_));
    const auto adopted = adoptions(items, storedLayout_, churningBundles, seenUnassigned_, 2);
    auto records = recordAdoptions(storedLayout_, adopted, items);
    // A first scan can adopt a whole bar: one write of the log for all of them.
    if (!records.empty()) diagnostics_.appendAll("reconcile-log.jsonl", std::move(records));
    return adopted;
}

}  // namespace zorvel::classic
