#include "MenuBarEngine/Adoption.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

namespace zorvel::goldengate {

namespace {

// An unassigned item is recorded where the system put it once two scans in a row drew it in the same lane.
constexpr std::int64_t stableScans = 2;

}  // namespace

bool GoldenGateEngine::keepHouse(ItemList& items, const Boundaries& boundaries) {
    const auto laneDrawn = [&](const platform::Rect& frame) { return laneOf(frame, boundaries); };
    const auto retirements = Retirement::due(laneFailed_, laneFailedRuns_, items, storedLayout_, laneDrawn, now());
    for (const auto& [id, lane] : retirements)
        diagnostics_.append("reconcile-log.jsonl",
                            Retirement::retire(id, lane, storedLayout_, unmovable_, laneFailed_, laneFailedRuns_));

    const auto churning = IdentityChurn::bundles(identityChurn());
    const auto adopted = adoptions(items, storedLayout_, churning, seenUnassigned_, stableScans);
    auto records = recordAdoptions(storedLayout_, adopted, items);
    // A first scan can adopt a whole bar: one write of the log for all of them.
    if (!records.empty()) diagnostics_.appendAll("reconcile-log.jsonl", std::move(records));
    if (retirements.empty() && adopted.empty()) return false;
    for (auto& item : items) {
        if (auto lane = storedLayout_.section(item.id)) item.section = *lane;
        item.isUnmovable = unmovable_.contains(item.id);
    }
    return true;
}

std::vector<IdentityChurn> GoldenGateEngine::identityChurn() const { return IdentityChurn::of(lastItems_, identitiesSeen_); }

}  // namespace zorvel::goldengate
