#include "MenuBarEngine/DragTestDrag.hpp"
#include "MenuBarEngine/DragTestRequest.hpp"
#include "MenuBarEngine/InputIdle.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::goldengate {

namespace {

constexpr auto resultFile = "drag-test-result.json";
constexpr auto reconcileLog = "reconcile-log.jsonl";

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
    diagnostics_.append(reconcileLog, {{"kind", "test-command"}, {"command", command}});
    const bool reorder = reorderEnabled_;
    if (command == "collapse-separators") {
        separators_.showEverything();
    } else if (command == "hide-icon" || command == "show-icon") {
        setIconVisible(command == "show-icon");
        co_await rt::sleep(rt::seconds(0.6));
        diagnostics_.append(reconcileLog, {{"kind", "icon-toggle-result"},
                                           {"command", command},
                                           {"iconHidden", separators_.iconHidden()},
                                           {"safelyRightmost", separators_.iconIsSafelyRightmost()},
                                           {"geometry", separators_.geometry()}});
    } else if (command == "sort") {
        reconcileInFlight_ = false;
        reorderEnabled_ = true;
        co_await runReconcile("sort-test", std::nullopt, true);
        reorderEnabled_ = reorder;
    } else if (command == "reverse-hidden") {
        reconcileInFlight_ = false;
        reorderEnabled_ = true;
        if (storedLayout_.ids(Section::hidden).size() > 1) {
            storedLayout_ = withHiddenReversed(storedLayout_);
            if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
            co_await runReconcile("reverse-hidden", std::nullopt, true);
        }
        reorderEnabled_ = reorder;
    } else if (command == "bench-sort") {
        const bool batchBefore = batchExecutionEnabled_;
        batchExecutionEnabled_ = batch;
        reconcileInFlight_ = false;
        auto layoutChanged = std::move(onLayoutChanged_);
        onLayoutChanged_ = nullptr;
        const SectionLayout noted = storedLayout_;
        reorderEnabled_ = true;
        if (noted.ids(Section::hidden).size() > 1) {
            storedLayout_ = withHiddenReversed(noted);
            co_await runReconcile("bench-scramble", std::nullopt, true);
        }
        storedLayout_ = noted.normalized();
        co_await runReconcile("bench-restore", std::nullopt, true);
        reorderEnabled_ = reorder;
        batchExecutionEnabled_ = batchBefore;
        onLayoutChanged_ = std::move(layoutChanged);
        if (onLayoutChanged_) onLayoutChanged_(storedLayout_);
    }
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
    diagnostics_.append(reconcileLog, result);
    co_await rt::sleep(rt::seconds(0.35));
    run.end();
    co_await setHiddenRevealed(false, false, "drag-test", false);
}

}  // namespace zorvel::goldengate
