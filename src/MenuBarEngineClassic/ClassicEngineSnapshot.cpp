#include <algorithm>

#include "MenuBarEngineClassic/ClassicEngine.hpp"

namespace zorvel::classic {

namespace {

double minXOrMissing(const platform::StatusItem& item) {
    auto frame = SeparatorController::frameOf(item);
    return frame ? frame->minX() : -1;
}

}  // namespace

void ClassicEngine::writeDiagnostics(const std::string& file, const std::string& kind) {
    IdentityChurn::record(identitiesSeen_, lastItems_);

    auto items = rt::json::Value::array();
    for (const auto& item : lastItems_) items.push_back(Diagnostics::itemRecord(item));
    std::vector<std::string> unmovable;
    for (const auto& id : unmovable_) unmovable.push_back(id.bundleID);
    std::ranges::sort(unmovable);
    const auto& separators = *separatorController_;

    diagnostics_.write(
        file, {{"os", services_.processInfo->operatingSystemVersionString()},
               {"identityChurn", IdentityChurn::records(IdentityChurn::of(lastItems_, identitiesSeen_))},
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
