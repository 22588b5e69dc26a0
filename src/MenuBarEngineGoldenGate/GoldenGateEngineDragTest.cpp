#include "MenuBarEngine/DragTestDrag.hpp"
#include "MenuBarEngine/DragTestRequest.hpp"
#include "MenuBarEngine/HarnessCommands.hpp"
#include "MenuBarEngine/InputIdle.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto resultFile = "drag-test-result.json";

}  // namespace

rt::Task<void> GoldenGateEngine::runDragExperimentIfRequested() {
    if (!dragTestHarness_) co_return;
    auto request = DragTestRequest::take(diagnostics_.dir(), reconcileInFlight_ || !reorderEnabled_);
    if (!request) co_return;
    auto self = shared_from_this();
    const auto parsed = DragTestRequest::from(*request);
    if (parsed.command) {
        co_await runTestCommand(*parsed.command, parsed.batch);
    } else if (parsed.bundleID) {
        co_await runDragTest(parsed);
    }
}

rt::Task<void> GoldenGateEngine::runTestCommand(std::string command, bool batch) {
    auto self = shared_from_this();
    HarnessEngine engine{
        reconcileInFlight_,
        reorderEnabled_,
        batchExecutionEnabled_,
        storedLayout_,
        onLayoutChanged_,
        diagnostics_,
        [this](std::string trigger) { return runReconcile(std::move(trigger), std::nullopt, true); },
        [this] { separators_.showEverything(); },
        [this](bool visible) { setIconVisible(visible); },
        [this]() -> rt::json::Value {
            return {{"iconHidden", separators_.iconHidden()},
                    {"safelyRightmost", separators_.iconIsSafelyRightmost()},
                    {"geometry", separators_.geometry()}};
        }};
    auto run = runHarnessCommand(std::move(command), batch, std::move(engine));
    co_await std::move(run);
}

rt::Task<void> GoldenGateEngine::runDragTest(DragTestRequest request) {
    auto self = shared_from_this();
    DragRunScope run(runFlags(), *input_);
    rt::json::Value result = request.record();
    const IdleWait idle = co_await waitForQuietInput();
    if (idle == IdleWait::cancelled) co_return;
    if (idle == IdleWait::gaveUp) {
        result["outcome"] = "input never went idle";
    } else {
        rehideTask_.cancel();
        revealAllForDragging();
        co_await rt::sleep(rt::seconds(0.4));
        DragTestBar bar{[this] { return refresh(); }, [this]() -> const Frames& { return lastFrames_; },
                        [this] { return reflowSnapshot(); }};
        auto drag = dragTestDrag(input_, request, std::move(bar), std::move(result));
        result = co_await std::move(drag);
    }
    diagnostics_.write(resultFile, result);
    diagnostics_.append(ReconcileRecords::logFile, result);
    co_await rt::sleep(rt::seconds(0.35));
    run.end();
    co_await setHiddenRevealed(false, false, "drag-test", false);
}

}  // namespace zorvel::goldengate
