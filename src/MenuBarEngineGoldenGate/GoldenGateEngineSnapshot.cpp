#include <algorithm>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

namespace zorvel::goldengate {

namespace {

double minXOrMissing(const platform::StatusItem& item) {
    auto frame = StatusItemGeometry::windowFrame(item);
    return frame ? frame->minX() : -1;
}

}  // namespace

void GoldenGateEngine::writeDiagnostics(const std::string& file, const std::string& kind) {
    IdentityChurn::record(identitiesSeen_, lastItems_);

    auto items = rt::json::Value::array();
    for (const auto& item : lastItems_) items.push_back(Diagnostics::itemRecord(item));
    std::vector<std::string> unmovable;
    for (const auto& id : unmovable_) unmovable.push_back(id.bundleID);
    std::ranges::sort(unmovable);
    auto menus = rt::json::Value::object();
    if (menuExtent_) menus = {{"menuEnd", menuExtent_->menuEnd}, {"cutLine", menuExtent_->cutLine}};
    const auto& s = separators_;
    const auto alwaysFill = s.restFrame(s.alwaysHiddenFill());
    const auto wide = s.restFrame(s.hiddenWide());

    diagnostics_.write(
        file, {{"engine", "macOS 27"},
               {"os", services_.processInfo->operatingSystemVersionString()},
               {"kind", kind},
               {"isRevealed", isRevealed_},
               {"reorderEnabled", reorderEnabled_},
               {"itemFramesAsOf", lastScanAt_.iso8601()},
               {"tuckVerdict", lastVerdict_},
               {"chainsWhole", s.chainsAreWhole()},
               {"separatorsOrdered", alwaysFill && wide && alwaysFill->maxX() <= wide->minX() + 1},
               {"separators",
                {{"icon", minXOrMissing(*s.icon())},
                 {"hiddenSep", minXOrMissing(*s.hiddenSep())},
                 {"alwaysHiddenSep", minXOrMissing(*s.alwaysHiddenSep())}}},
               {"spacers", s.geometry()},
               {"menuExtent", menus},
               {"hiddenPlan", lastHiddenPlan_ ? rt::json::Value(lastHiddenPlan_->lengths) : rt::json::Value::array()},
               {"ordinalSlots",
                {{"apps", discovery_->registeredApps()}, {"freshSlots", discovery_->freshAssignments()}}},
               {"identityChurn", IdentityChurn::records(identityChurn())},
               {"unmovable", unmovable},
               {"verifiedDrift", rt::json::Value::object()},
               {"items", std::move(items)}});
}

}  // namespace zorvel::goldengate
