#include "MenuBarEngineClassic/ClassicEngine.hpp"

// The reconcile run, its cursor borrowing and the drag-test harness are wired in here. Until they are, a run
// only keeps the queue of one waiting request.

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

}  // namespace zorvel::classic
