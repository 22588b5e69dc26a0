#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"

namespace zorvel::goldengate {

rt::Task<void> GoldenGateEngine::apply(SectionLayout layout) {
    auto self = shared_from_this();
    storedLayout_ = layout.normalized();
    // The layout as passed; the next refresh reports the normalised one.
    if (onLayoutChanged_) onLayoutChanged_(layout);
    co_await refresh();
}

rt::Task<void> GoldenGateEngine::move(MenuBarItemID id, SectionPlacement placement) {
    storedLayout_ = storedLayout_.placing(id, placement);
    laneFailed_.erase(id);
    laneFailedRuns_.erase(id);
    unmovable_.erase(id);
    lanesWithoutRoom_.erase(id);
    forgetDrift();
    // The next run applies the order; a run under way re-plans at its next pass.
    orderDirty_ = true;
    ++orderEpoch_;
    if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
    for (auto& item : lastItems_) {
        if (item.id != id) continue;
        item.section = placement.section;
        item.isUnmovable = false;
        item.laneWithoutRoom.reset();
    }
    itemsStream_.yield(lastItems_);
    co_return;
}

}  // namespace zorvel::goldengate
