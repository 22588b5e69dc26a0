#include "MenuBarEngineClassic/ClassicEngine.hpp"

// The reconcile run, its cursor borrowing, the drift judgements and the drag-test harness are wired in here.
// Until they are, a run only keeps the queue of one waiting request, scans judge no drift and adopt nothing.

namespace zorvel::classic {

rt::Task<void> ClassicEngine::reconcileMenuBar(std::string trigger) {
    if (!reorderEnabled_) co_return;
    if (reconcileInFlight_) {
        queuedTrigger_ = std::move(trigger);
        co_return;
    }
}

void ClassicEngine::endCursorSession() {
    cursorSession_.reset();
}

rt::Task<void> ClassicEngine::runDragExperimentIfRequested() {
    co_return;
}

DriftVerdict ClassicEngine::driftVerdictOf(const ItemList&, std::optional<double>, double) const {
    return DriftVerdict{DriftVerdict::NoDrift{}};
}

std::vector<std::pair<MenuBarItemID, Section>> ClassicEngine::adoptionsOf(const ItemList&,
                                                                          const std::set<std::string>&) {
    return {};
}

}  // namespace zorvel::classic
