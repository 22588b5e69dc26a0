
#include <utility>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"

namespace zorvel::classic {

void ClassicEngine::writeDiagnostics(const std::string& file, const std::string& kind) {
    IdentityChurn::record(identitiesSeen_, lastItems_, now());

    // Moved into the snapshot below, not copied: the items are most of it.
    auto items = Diagnostics::itemRecords(lastItems_);
    auto unmovable = Diagnostics::sortedBundleIDs(unmovable_);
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
                {{"alwaysHiddenSep", StatusItemGeometry::windowMinXOrMissing(*separators.alwaysHiddenSep())},
                 {"hiddenSep", StatusItemGeometry::windowMinXOrMissing(*separators.hiddenSep())},
                 {"icon", StatusItemGeometry::windowMinXOrMissing(*separators.icon())}}},
               {"separatorsOrdered", separators.separatorsAreOrdered()},
               {"unmovable", std::move(unmovable)},
               {"items", std::move(items)}});
}

}  // namespace zorvel::classic
