#include "MenuBarEngineClassic/Adoption.hpp"

#include <algorithm>

#include "MenuBarEngineClassic/DriftVerdict.hpp"

namespace zorvel::classic {

std::vector<std::pair<MenuBarItemID, Section>> adoptions(const std::vector<MenuBarItem>& items,
                                                         const SectionLayout& layout,
                                                         const std::set<std::string>& churning,
                                                         std::map<MenuBarItemID, LaneSighting>& seen,
                                                         std::int64_t stableScans) {
    std::set<MenuBarItemID> present;
    std::vector<std::pair<MenuBarItemID, Section>> result;
    for (const auto& item : items) {
        if (!isCountable(item) || layout.section(item.id)) continue;
        present.insert(item.id);
        auto previous = seen.find(item.id);
        const std::int64_t scans =
            previous != seen.end() && previous->second.lane == item.section ? previous->second.scans + 1 : 1;
        seen[item.id] = LaneSighting{item.section, scans};
        if (scans >= stableScans && !churning.contains(item.id.bundleID)) result.emplace_back(item.id, item.section);
    }
    std::erase_if(seen, [&](const auto& entry) { return !present.contains(entry.first); });
    return result;
}

rt::json::Value retire(const MenuBarItemID& id, Section lane, SectionLayout& layout, LaneFailures failures) {
    for (Section each : allSections) {
        auto found = layout.sections.find(each);
        if (found != layout.sections.end()) std::erase(found->second, id);
        layout = layout.normalized();
    }
    layout.sections[lane].push_back(id);
    layout = layout.normalized();
    failures.unmovable.insert(id);
    failures.laneFailed.erase(id);
    failures.laneFailedRuns.erase(id);
    return {{"kind", "adopt"},
            {"item", id.bundleID},
            {"lane", rawValue(lane)},
            {"reason", "lane drag refused on 2 runs, still out of place 45s later"}};
}

std::vector<rt::json::Value> identityChurn(const std::vector<MenuBarItem>& items,
                                           const std::map<std::string, std::set<MenuBarItemID>>& identitiesSeen) {
    std::map<std::string, std::int64_t> live;
    for (const auto& item : items) {
        if (!item.isDormant && item.frame.width() > 0) ++live[item.id.bundleID];
    }
    std::vector<std::pair<std::string, std::size_t>> churning;
    for (const auto& [bundleID, identities] : identitiesSeen) {
        if (MenuBarItemID::isSystemPinned(bundleID) || MenuBarItemID::isEphemeral(bundleID)) continue;
        auto count = live.find(bundleID);
        const std::int64_t liveItems = count == live.end() ? 0 : count->second;
        if (static_cast<std::int64_t>(identities.size()) > std::max<std::int64_t>(liveItems, 1)) {
            churning.emplace_back(bundleID, identities.size());
        }
    }
    std::stable_sort(churning.begin(), churning.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<rt::json::Value> records;
    for (const auto& [bundleID, identities] : churning) {
        records.push_back({{"bundleID", bundleID}, {"identities", identities}, {"liveItems", live[bundleID]}});
    }
    return records;
}

}  // namespace zorvel::classic
