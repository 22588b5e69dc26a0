#include <algorithm>

#include "MenuBarEngineClassic/ClassicEngine.hpp"

namespace zorvel::classic {

namespace {

double minXOrMissing(const platform::StatusItem& item) {
    auto frame = SeparatorController::frameOf(item);
    return frame ? frame->minX() : -1;
}

rt::json::Value itemRecord(const MenuBarItem& item) {
    return {{"bundleID", item.id.bundleID},      {"dormant", item.isDormant},
            {"midX", item.frame.midX()},         {"name", item.appName},
            {"section", rawValue(item.section)}, {"title", item.id.title.value_or("")},
            {"width", item.frame.width()}};
}

}  // namespace

void ClassicEngine::writeDiagnostics(const std::string& file, const std::string& kind) {
    for (const auto& item : lastItems_)
        if (!item.isDormant) identitiesSeen_[item.id.bundleID].insert(item.id);

    auto items = rt::json::Value::array();
    for (const auto& item : lastItems_) items.push_back(itemRecord(item));
    std::vector<std::string> unmovable;
    for (const auto& id : unmovable_) unmovable.push_back(id.bundleID);
    std::ranges::sort(unmovable);
    const auto& separators = *separatorController_;

    diagnostics_.write(
        file, {{"os", services_.processInfo->operatingSystemVersionString()},
               {"identityChurn", identityChurn()},
               {"ordinalSlots",
                {{"apps", discovery_->registeredApps()}, {"freshSlots", discovery_->freshAssignments()}}},
               {"itemFramesAsOf", lastScanAt_.iso8601()},
               {"kind", kind},
               {"isRevealed", isRevealed_},
               {"reorderEnabled", reorderEnabled_},
               {"separators",
                {{"alwaysHiddenSep", minXOrMissing(*separators.alwaysHiddenSep())},
                 {"hiddenSep", minXOrMissing(*separators.hiddenSep())},
                 {"icon", minXOrMissing(*separators.icon())}}},
               {"separatorsOrdered", separators.separatorsAreOrdered()},
               {"unmovable", unmovable},
               {"items", std::move(items)}});
}

}  // namespace zorvel::classic
