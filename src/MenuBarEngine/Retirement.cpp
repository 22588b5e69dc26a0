#include "MenuBarEngine/Retirement.hpp"

#include <algorithm>
#include <string>

namespace zorvel::Retirement {

std::vector<std::pair<MenuBarItemID, Section>> due(Since& laneFailed, Runs& laneFailedRuns,
                                                   const std::vector<MenuBarItem>& items, const SectionLayout& layout,
                                                   const std::function<Section(const platform::Rect&)>& laneOf,
                                                   rt::Date now) {
    std::vector<MenuBarItemID> settled;
    std::vector<std::pair<MenuBarItemID, Section>> retirements;
    for (const auto& [id, first] : laneFailed) {
        if (now.sinceReference - first.sinceReference < afterSeconds) continue;
        auto item = std::ranges::find_if(
            items, [&](const MenuBarItem& i) { return i.id == id && !i.isDormant && i.frame.width() > 0; });
        const auto wanted = layout.section(id);
        if (item == items.end() || !wanted) {
            settled.push_back(id);
            continue;
        }
        const Section drawn = laneOf(item->frame);
        if (drawn == *wanted) {
            settled.push_back(id);
        } else if (auto runs = laneFailedRuns.find(id); runs != laneFailedRuns.end() && runs->second >= afterRuns) {
            retirements.emplace_back(id, drawn);
        }
    }
    for (const auto& id : settled) {
        laneFailed.erase(id);
        laneFailedRuns.erase(id);
    }
    return retirements;
}

rt::json::Value retire(const MenuBarItemID& id, Section lane, SectionLayout& layout, std::set<MenuBarItemID>& unmovable,
                       Since& laneFailed, Runs& laneFailedRuns) {
    layout = layout.placing(id, {lane, std::nullopt});
    unmovable.insert(id);
    laneFailed.erase(id);
    laneFailedRuns.erase(id);
    return {{"kind", "adopt"},
            {"item", id.bundleID},
            {"lane", rawValue(lane)},
            {"reason", "lane drag refused on " + std::to_string(afterRuns) + " runs, still out of place " +
                           std::to_string(static_cast<int>(afterSeconds)) + "s later"}};
}

}  // namespace zorvel::Retirement
