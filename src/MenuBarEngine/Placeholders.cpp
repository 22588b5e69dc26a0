#include "MenuBarEngine/Placeholders.hpp"

#include <set>
#include <string>

namespace zorvel {

void appendPlaceholders(std::vector<MenuBarItem>& items, const SectionLayout& layout) {
    std::set<MenuBarItemID> liveIds;
    std::set<std::string> liveBundles;
    for (const auto& item : items) {
        liveIds.insert(item.id);
        liveBundles.insert(item.id.bundleID);
    }
    std::set<std::string> keys;
    for (const auto& [lane, ids] : layout.sections) {
        for (const auto& id : ids) {
            if (liveIds.contains(id) || liveBundles.contains(id.bundleID)) continue;
            if (!keys.insert(id.bundleID + "#" + std::to_string(id.ordinal)).second) continue;
            MenuBarItem placeholder;
            placeholder.id = id;
            placeholder.appName = id.title.value_or(id.bundleID);
            placeholder.section = lane;
            placeholder.isDormant = true;
            items.push_back(std::move(placeholder));
        }
    }
}

}  // namespace zorvel
