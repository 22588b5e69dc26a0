
#include <utility>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

namespace zorvel::goldengate {

namespace {

// An identity not seen for this long no longer counts towards its application's churn.
constexpr double identityChurnWindow = 120;

// std::set keeps its texts in plain text order, as the snapshot lists them.
rt::json::Value sorted(const std::set<std::string>& texts) {
    return rt::json::Value(std::vector<std::string>(texts.begin(), texts.end()));
}

}  // namespace

rt::json::Value GoldenGateEngine::verifiedDriftRecord() const {
    if (!lastVerifiedDrift_) return rt::json::Value::object();
    std::set<std::string> givenUp;
    for (const auto& tried : driftAttempts_)
        if (driftGivenUp(tried.first)) givenUp.insert(tried.first);
    return {{"misplaced", sorted(lastVerifiedDrift_->misplaced)},
            {"outOfOrder", sorted(lastVerifiedDrift_->outOfOrder)},
            {"drawnShown", lastVerifiedDrift_->drawnShown.size()},
            {"revealDrift", sorted(revealDrift_)},
            {"givenUp", sorted(givenUp)}};
}

void GoldenGateEngine::writeDiagnostics(const std::string& file, const std::string& kind) {
    IdentityChurn::record(identitiesSeen_, lastItems_, now());
    IdentityChurn::forget(identitiesSeen_, now(), identityChurnWindow);

    // Moved into the snapshot below, not copied: the items are most of it.
    auto items = Diagnostics::itemRecords(lastItems_);
    auto unmovable = Diagnostics::sortedBundleIDs(unmovable_);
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
                {{"icon", StatusItemGeometry::windowMinXOrMissing(*s.icon())},
                 {"hiddenSep", StatusItemGeometry::windowMinXOrMissing(*s.hiddenSep())},
                 {"alwaysHiddenSep", StatusItemGeometry::windowMinXOrMissing(*s.alwaysHiddenSep())}}},
               {"spacers", s.geometry()},
               {"menuExtent", menus},
               {"hiddenPlan", lastHiddenPlan_ ? rt::json::Value(lastHiddenPlan_->lengths) : rt::json::Value::array()},
               {"ordinalSlots",
                {{"apps", discovery_->registeredApps()}, {"freshSlots", discovery_->freshAssignments()}}},
               {"identityChurn", IdentityChurn::records(identityChurn())},
               {"unmovable", std::move(unmovable)},
               {"verifiedDrift", verifiedDriftRecord()},
               {"items", std::move(items)}});
}

}  // namespace zorvel::goldengate
