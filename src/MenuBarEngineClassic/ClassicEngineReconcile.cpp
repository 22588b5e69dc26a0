#include "MenuBarEngine/CompetingManager.hpp"
#include "MenuBarEngine/DragPlanner.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngine/Reconciler.hpp"
#include "MenuBarEngine/SortHandOn.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "MenuBarEngineClassic/ReconcilePacing.hpp"
#include "Runtime/MainThread.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

// A person who keeps typing or moving the mouse must not hold a run open for ever: reconcileInFlight keeps
// every published list back while the run waits.
constexpr auto idleWaitLimit = rt::seconds(30);
constexpr double settleWithin = 1.5;
constexpr double onBarInset = 4;
const std::string inputNeverIdle = "input never went idle";

}  // namespace

rt::Task<void> ClassicEngine::reconcileMenuBar(std::string trigger) {
    RT_ASSERT_MAIN_THREAD(loop_);
    if (!reorderEnabled_) co_return;
    if (reconcileBusy()) {
        queuedTrigger_ = std::move(trigger);
        co_return;
    }
    if (CompetingManager::isRunning(*services_.workspace)) {
        diagnostics_.write("last-reconcile.json", ReconcileRecords::skipRecord());
        diagnostics_.append(ReconcileRecords::logFile, ReconcileRecords::skipLine(trigger));
        co_return;
    }
    auto self = shared_from_this();
    RunScope run(*this, RunScope::Start::waitingForQuiet);
    const rt::Date started = now();
    input_->resetBorrowedMicros();

    // Only dragging holds the published lists back: while the person is still busy the bar keeps being
    // published, and later requests still wait in the queue.
    const IdleWait idle = co_await waitForInputIdle();
    if (idle == IdleWait::cancelled) co_return;
    if (idle == IdleWait::gaveUp) {
        diagnostics_.append(ReconcileRecords::logFile,
                            ReconcileRecords::abortLine(trigger, inputNeverIdle, nullptr));
        run.releaseFlag();
        co_await refresh();
        co_return;
    }
    run.holdPublication();

    auto sort = Reconciler::sortPlan(lastItems_, storedLayout_);
    if (!sort.record["lanes"].empty()) diagnostics_.append(ReconcileRecords::logFile, sort.record);
    rehideTask_.cancel();
    revealForDragging();

    // A named callable: GCC 12 destroys a capturing temporary of a co_await expression twice.
    std::function<bool()> revealSettled = [controller = separatorController_] {
        return controller->revealSettled();
    };
    const bool settled = co_await waitForRevealToSettle(revealSettled, settleWithin);
    if (!settled) {
        diagnostics_.append(ReconcileRecords::logFile,
                            ReconcileRecords::abortLine(trigger, "the reveal did not settle",
                                                        separatorController_->geometry()));
        lastDriftReconcile_ = now();
        co_await rt::sleep(ReconcilePacing::beforeRehiding);
        co_await setHiddenRevealed(false, false, "reconcile aborted", false);
        run.releaseFlag();
        co_await refresh();
        co_return;
    }
    co_await rt::sleep(ReconcilePacing::beforeFirstLook);
    co_await refresh();
    const auto outcome = co_await runDragPhase(trigger, started, sort.microseconds);
    if (co_await rt::isCancelled()) co_return;
    if (sortHandsOn(trigger, outcome.settled, outcome.progressed, queuedTrigger_.has_value())) queuedTrigger_ = trigger;

    co_await rt::sleep(ReconcilePacing::beforeRehiding);
    co_await setHiddenRevealed(false, false, "reconcile", false);
    run.releaseFlag();
    co_await rt::sleep(ReconcilePacing::afterRehiding);
    co_await refresh();
    if (queuedTrigger_) {
        std::string next = std::move(*queuedTrigger_);
        queuedTrigger_.reset();
        co_await reconcileMenuBar(std::move(next));
    }
}

ClassicEngine::RunScope::RunScope(ClassicEngine& engine, Start start) : engine_(engine) {
    if (start == Start::holdingPublication) {
        holdPublication();
    } else {
        engine_.waitingForQuiet_ = true;
        holdsWait_ = true;
    }
}

void ClassicEngine::RunScope::holdPublication() {
    releaseFlag();
    engine_.reconcileInFlight_ = true;
    holdsFlag_ = true;
}

ClassicEngine::RunScope::~RunScope() {
    engine_.input_->endCursorSession();
    releaseFlag();
}

void ClassicEngine::RunScope::releaseFlag() {
    if (holdsWait_) engine_.waitingForQuiet_ = false;
    if (holdsFlag_) engine_.reconcileInFlight_ = false;
    holdsWait_ = holdsFlag_ = false;
}

void ClassicEngine::revealForDragging() {
    separatorController_->clearTuckRefused();
    separatorController_->alwaysHiddenSep()->setLength(SeparatorController::collapsedLength);
    separatorController_->hiddenSep()->setLength(SeparatorController::collapsedLength);
}

std::optional<BarGeometry> ClassicEngine::currentBarGeometry() const {
    auto hidden = separatorController_->hiddenSeparatorFrame();
    auto icon = separatorController_->iconFrame();
    if (!hidden || !icon) return std::nullopt;
    return BarGeometry{lastFrames_,
                       *hidden,
                       separatorController_->alwaysHiddenSeparatorFrame(),
                       *icon,
                       separatorController_->iconHidden(),
                       separatorController_->iconIsSafelyRightmost(),
                       separatorController_->separatorsAreOrdered(),
                       NotchSpans::of(*services_.screens).spans};
}

std::set<MenuBarItemID> ClassicEngine::stubbornSet() const {
    return zorvel::stubbornSet(stubbornOrder_, unmovable_);
}

std::vector<platform::Rect> ClassicEngine::screenFrames() const {
    std::vector<platform::Rect> frames;
    for (const auto& screen : services_.screens->screens()) frames.push_back(screen.frame);
    return frames;
}

ReconcileRecords::Boundaries ClassicEngine::boundaries() const {
    auto minX = [](std::optional<platform::Rect> frame) -> std::optional<double> {
        if (!frame) return std::nullopt;
        return frame->minX();
    };
    return {separatorController_->separatorsAreOrdered(), minX(separatorController_->hiddenSeparatorFrame()),
            minX(separatorController_->alwaysHiddenSeparatorFrame())};
}

rt::Task<IdleWait> ClassicEngine::waitForInputIdle() {
    return zorvel::waitForInputIdle(services_.inputActivity, ReconcilePacing::quietBeforeDragging,
                                     idleWaitLimit);
}

rt::Task<ClassicEngine::DragPhaseOutcome> ClassicEngine::runDragPhase(std::string trigger, rt::Date started,
                                                                      std::int64_t modeledSortMicros) {
    auto self = shared_from_this();
    auto phase = std::make_shared<DragPhase>();
    if (batchExecutionEnabled_) co_await runBatch(phase);

    std::optional<std::size_t> outOfPlaceAtStart;
    while (true) {
        if (co_await rt::isCancelled()) break;
        if (CompetingManager::isRunning(*services_.workspace)) {
            phase->aborted = std::string(ReconcileRecords::competingManagerRuns);
            break;
        }
        ++phase->passes;
        co_await refresh();
        phase->checkPending(lastFrames_, needsSlowGesture_);
        auto geometry = currentBarGeometry();
        if (!geometry) break;
        if (!outOfPlaceAtStart) outOfPlaceAtStart = itemsOutOfPlace(*geometry, storedLayout_);
        std::vector<DragPlan> behindNotch;
        auto plan = planNextDrag(*geometry, storedLayout_, stubbornSet(), phase->attempts, &behindNotch);
        phase->recordBehindNotch(behindNotch);
        if (!plan) break;
        if (plan->from.x < 0) {
            // The item lies left of the screens: the lanes slid back; reveal them again and look once more.
            revealForDragging();
            co_await rt::sleep(rt::seconds(0.22));
        } else {
            const auto screens = screenFrames();
            if (!onABar(plan->to.x, screens, onBarInset) || !onABar(plan->from.x, screens, onBarInset)) {
                phase->recordRefused(*plan);
                phase->aborted = "a drag aimed off-screen";
                break;
            }
            const auto& gesture = DragPhase::gestureFor(*plan, needsSlowGesture_);
            phase->recordPassDrag(*plan, gesture);
            co_await input_->performDrag(plan->from, plan->to, gesture);
            if (co_await checkInputAfterDrag() == InputCheck::gaveUp) {
                phase->aborted = inputNeverIdle;
                break;
            }
        }
        if (phase->passes >= DragPhase::maxPasses) break;
    }

    input_->endCursorSession();
    phase->learn({needsSlowGesture_, stubbornOrder_, laneFailed_, laneFailedRuns_, unmovable_}, now());
    const bool settled = writeRunRecords(*phase, trigger, started, modeledSortMicros);
    const auto geometry = currentBarGeometry();
    const bool progressed =
        outOfPlaceAtStart && geometry && itemsOutOfPlace(*geometry, storedLayout_) < *outOfPlaceAtStart;
    co_return DragPhaseOutcome{settled, progressed};
}

rt::Task<void> ClassicEngine::runBatch(std::shared_ptr<DragPhase> phase) {
    auto self = shared_from_this();
    auto snapshot = currentBarGeometry();
    if (!snapshot) co_return;
    const auto stubborn = stubbornSet();
    const auto plans = phase->planBatch(
        std::move(*snapshot), storedLayout_,
        [&](const BarGeometry& bar, AttemptTable& attempts, std::vector<DragPlan>& behindNotch) {
            return planNextDrag(bar, storedLayout_, stubborn, attempts, &behindNotch);
        });
    const auto screens = screenFrames();
    for (const auto& plan : plans) {
        if (co_await rt::isCancelled() || CompetingManager::isRunning(*services_.workspace)) break;
        if (plan.from.x < 0 || !onABar(plan.to.x, screens, onBarInset) ||
            !onABar(plan.from.x, screens, onBarInset))
            continue;
        const auto& gesture = DragPhase::gestureFor(plan, needsSlowGesture_);
        phase->recordBatchDrag(plan, gesture);
        co_await input_->performDrag(plan.from, plan.to, gesture);
        if (co_await checkInputAfterDrag() != InputCheck::quiet) break;
    }
}

bool ClassicEngine::writeRunRecords(const DragPhase& phase, const std::string& trigger, rt::Date started,
                                    std::int64_t modeledSortMicros) {
    bool settled = true;
    if (auto geometry = currentBarGeometry()) {
        AttemptTable fresh;
        // An item behind the notch that still wants a drag keeps the bar unsettled.
        std::vector<DragPlan> behindNotch;
        settled = !planNextDrag(*geometry, storedLayout_, stubbornSet(), fresh, &behindNotch) && behindNotch.empty();
    }
    const ReconcileRecords::RunSummary summary{
        trigger,           phase.passes, settled,      secondsSince(started), input_->borrowedMicros(),
        modeledSortMicros, phase.moves,  phase.aborted, phase.passedOver};
    const auto record = ReconcileRecords::runRecord(summary, boundaries(), lastItems_);
    diagnostics_.write("last-reconcile.json", record);
    diagnostics_.append(ReconcileRecords::logFile, ReconcileRecords::runLine(record));
    if (auto giveUp = ReconcileRecords::noteDriftOutcome(trigger, settled, fruitlessDrift_)) {
        diagnostics_.append(ReconcileRecords::logFile, *giveUp);
    }
    return settled;
}

}  // namespace zorvel::classic
