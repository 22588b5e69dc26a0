#include <algorithm>
#include <cmath>
#include <filesystem>

#include "MenuBarEngine/DragTestDrag.hpp"
#include "MenuBarEngine/DragTestRequest.hpp"
#include "MenuBarEngine/HarnessCommands.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngine/Reconciler.hpp"
#include "MenuBarEngineClassic/ClassicEngine.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::classic {

namespace {

constexpr auto resultFile = "drag-test-result.json";

std::optional<double> minXOf(const std::shared_ptr<platform::StatusItem>& item) {
    auto frame = SeparatorController::frameOf(*item);
    if (!frame) return std::nullopt;
    return frame->minX();
}

}  // namespace

rt::json::Value ClassicEngine::reflowSnapshot() const {
    return Reconciler::reflowSnapshot(
        lastItems_, {minXOf(separatorController_->hiddenSep()),
                     minXOf(separatorController_->alwaysHiddenSep()), minXOf(separatorController_->icon())});
}

rt::Task<void> ClassicEngine::runDragExperimentIfRequested() {
    if (!dragTestHarness_) co_return;
    auto request = DragTestRequest::take(diagnostics_.dir(), reconcileBusy() || !reorderEnabled_);
    if (!request) co_return;
    auto self = shared_from_this();
    auto parsed = DragTestRequest::from(*request);
    if (parsed.command) {
        co_await runTestCommand(*parsed.command, parsed.batch);
    } else {
        co_await runDragTest(std::move(*request));
    }
}

rt::Task<void> ClassicEngine::runTestCommand(std::string command, bool batch) {
    auto self = shared_from_this();
    HarnessEngine engine{reconcileInFlight_,
                         reorderEnabled_,
                         batchExecutionEnabled_,
                         storedLayout_,
                         onLayoutChanged_,
                         diagnostics_,
                         [this](std::string trigger) { return reconcileMenuBar(std::move(trigger)); },
                         [this] {
                             separatorController_->collapseBoth();
                             separatorController_->clearTuckRefused();
                         },
                         [this](bool visible) { setIconVisible(visible); },
                         [this]() -> rt::json::Value {
                             return {{"iconHidden", separatorController_->iconHidden()},
                                     {"safelyRightmost", separatorController_->iconIsSafelyRightmost()},
                                     {"geometry", separatorController_->geometry()}};
                         }};
    auto run = runHarnessCommand(std::move(command), batch, std::move(engine));
    co_await std::move(run);
}

rt::Task<void> ClassicEngine::runDragTest(rt::json::Value request) {
    auto self = shared_from_this();
    const auto parsed = DragTestRequest::from(request);
    if (!parsed.bundleID) co_return;
    RunScope run(*this, RunScope::Start::holdingPublication);
    rt::json::Value result = parsed.record();
    const IdleWait idle = co_await waitForInputIdle();
    if (idle == IdleWait::gaveUp) {
        result["outcome"] = "input never went idle";
    } else {
        rehideTask_.cancel();
        revealForDragging();
        co_await rt::sleep(rt::seconds(0.4));
        DragTestBar bar{[this] { return refresh(); }, [this]() -> const Frames& { return lastFrames_; },
                        [this] { return reflowSnapshot(); }};
        auto drag = dragTestDrag(input_, parsed, std::move(bar), std::move(result));
        result = co_await std::move(drag);
    }
    diagnostics_.write(resultFile, result);
    diagnostics_.append(ReconcileRecords::logFile, result);
    co_await rt::sleep(rt::seconds(0.35));
    run.releaseFlag();
    co_await setHiddenRevealed(false, false, "drag-test", false);
}

}  // namespace zorvel::classic
