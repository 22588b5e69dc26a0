#include "MenuBarEngine/HarnessCommands.hpp"

#include "MenuBarEngine/DragTestRequest.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel {

namespace {

// The bar takes this long to seat a shown or hidden icon.
constexpr auto afterIconToggle = rt::seconds(0.6);

}  // namespace

rt::Task<void> runHarnessCommand(std::string command, bool batch, HarnessEngine engine) {
    engine.diagnostics.append(ReconcileRecords::logFile, {{"kind", "test-command"}, {"command", command}});
    const bool reorder = engine.reorderEnabled;
    if (command == "collapse-separators") {
        engine.collapseSeparators();
    } else if (command == "hide-icon" || command == "show-icon") {
        engine.setIconVisible(command == "show-icon");
        co_await rt::sleep(afterIconToggle);
        auto record = engine.iconState();
        record["kind"] = "icon-toggle-result";
        record["command"] = command;
        engine.diagnostics.append(ReconcileRecords::logFile, std::move(record));
    } else if (command == "sort") {
        engine.reconcileInFlight = false;
        engine.reorderEnabled = true;
        co_await engine.reconcile("sort-test");
        engine.reorderEnabled = reorder;
    } else if (command == "reverse-hidden") {
        engine.reconcileInFlight = false;
        engine.reorderEnabled = true;
        if (engine.storedLayout.ids(Section::hidden).size() > 1) {
            engine.storedLayout = withHiddenReversed(engine.storedLayout);
            if (engine.onLayoutChanged) engine.onLayoutChanged(engine.storedLayout);
            co_await engine.reconcile("reverse-hidden");
        }
        engine.reorderEnabled = reorder;
    } else if (command == "bench-sort") {
        const bool batchBefore = engine.batchExecutionEnabled;
        engine.batchExecutionEnabled = batch;
        engine.reconcileInFlight = false;
        auto layoutChanged = std::move(engine.onLayoutChanged);
        engine.onLayoutChanged = nullptr;
        const SectionLayout noted = engine.storedLayout;
        engine.reorderEnabled = true;
        if (noted.ids(Section::hidden).size() > 1) {
            engine.storedLayout = withHiddenReversed(noted);
            co_await engine.reconcile("bench-scramble");
        }
        engine.storedLayout = noted.normalized();
        co_await engine.reconcile("bench-restore");
        engine.reorderEnabled = reorder;
        engine.batchExecutionEnabled = batchBefore;
        engine.onLayoutChanged = std::move(layoutChanged);
        if (engine.onLayoutChanged) engine.onLayoutChanged(engine.storedLayout);
    }
}

}  // namespace zorvel
