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
        co_await refresh();
        auto found = std::ranges::find_if(lastFrames_, [&](const auto& entry) {
            return entry.first.bundleID == *request.bundleID && entry.second.width() > 0;
        });
        if (found == lastFrames_.end()) {
            result["outcome"] = "item not on the bar";
        } else {
            const MenuBarItemID id = found->first;
            const platform::Point from{found->second.midX(), found->second.midY()};
            const platform::Point to{from.x + request.deltaX, from.y};
            result["before"] = reflowSnapshot();
            const auto dragStart = loop_.now();
            co_await input_->performDrag(from, to, request.gesture);
            result["dragMs"] = rt::toMilliseconds(loop_.now() - dragStart);
            input_->endCursorSession();
            co_await rt::sleep(rt::seconds(0.3));
            co_await refresh();
            result["after"] = reflowSnapshot();
            auto after = lastFrames_.find(id);
            DragTestRequest::addOutcome(result, from.x, to.x,
                                        after == lastFrames_.end() ? -1 : after->second.midX());
        }
    }
    diagnostics_.write(resultFile, result);
    diagnostics_.append(reconcileLog, result);
    co_await rt::sleep(rt::seconds(0.35));
    run.end();
    co_await setHiddenRevealed(false, false, "drag-test", false);
}

}  // namespace zorvel::goldengate
