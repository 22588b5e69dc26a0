#include "MenuBarEngine/Adoption.hpp"

#include <algorithm>

#include "MenuBarEngine/CompetingManager.hpp"

namespace zorvel {

bool isCountable(const MenuBarItem& item) {
    // A process without a bundle and the other manager never stay in a layout: adopting them would only be
    // undone by the next scan's normalising.
    return !item.isDormant && item.frame.width() > 0 && !item.id.isSystemPinned() && !item.id.isEphemeral() &&
           !CompetingManager::owns(item.id.bundleID);
}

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
        if (scans >= stableScans && !churning.contains(item.id.bundleID))
            result.emplace_back(item.id, item.section);
    }
    std::erase_if(seen, [&](const auto& entry) { return !present.contains(entry.first); });
    return result;
}

rt::json::Value adoptionRecord(const MenuBarItemID& id, Section lane) {
    return {{"kind", "adopt"},
            {"item", id.bundleID},
            {"lane", rawValue(lane)},
            {"reason", "never assigned; recorded where macOS put it"}};
}

std::vector<rt::json::Value> recordAdoptions(SectionLayout& layout,
                                             const std::vector<std::pair<MenuBarItemID, Section>>& adopted,
                                             const std::vector<MenuBarItem>& items) {
    std::map<MenuBarItemID, double> drawnX;
    for (const auto& item : items)
        if (isCountable(item)) drawnX[item.id] = item.frame.minX();
    std::vector<rt::json::Value> records;
    for (const auto& [id, lane] : adopted) {
        auto& ids = layout.sections[lane];
        auto at = ids.end();
        if (auto x = drawnX.find(id); x != drawnX.end()) {
            at = std::ranges::find_if(ids, [&](const MenuBarItemID& other) {
                const auto o = drawnX.find(other);
                return o != drawnX.end() && o->second > x->second;
            });
        }
        ids.insert(at, id);
        layout = layout.normalized();
        records.push_back(adoptionRecord(id, lane));
    }
    return records;
}

}  // namespace zorvel
