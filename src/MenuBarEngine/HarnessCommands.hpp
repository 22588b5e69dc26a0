#pragma once

#include <functional>
#include <string>

#include "MenuBarEngine/Diagnostics.hpp"
#include "MenuBarEngine/MenuBarEngine.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
#include "Runtime/Json.hpp"
#include "Runtime/Task.hpp"

namespace zorvel {

// What the harness's commands need of the engine that runs them: the reorder flags and the layout, which the
// commands change and put back, and the few steps that differ between the engines.
struct HarnessEngine {
    bool& reconcileInFlight;
    bool& reorderEnabled;
    bool& batchExecutionEnabled;
    SectionLayout& storedLayout;
    MenuBarEngine::LayoutChangedCallback& onLayoutChanged;
    const Diagnostics& diagnostics;
    // One reorder run of the whole bar under the trigger.
    std::function<rt::Task<void>(std::string trigger)> reconcile;
    // Every separator or spacer at its rest length, nothing tucked, no refused tuck remembered.
    std::function<void()> collapseSeparators;
    std::function<void(bool visible)> setIconVisible;
    // The icon toggle's record: "iconHidden", "safelyRightmost" and the separators' "geometry".
    std::function<rt::json::Value()> iconState;
};

// Logs the command, then runs it: "collapse-separators", "hide-icon", "show-icon", "sort", "reverse-hidden" or
// "bench-sort" (with `batch` as batchExecutionEnabled while it runs); any other text is only logged. The flags
// it changes are put back; the layout "reverse-hidden" writes stays.
rt::Task<void> runHarnessCommand(std::string command, bool batch, HarnessEngine engine);

}  // namespace zorvel
