#pragma once

#include <optional>
#include <string>

#include "MenuBarEngine/MoveCoordinator.hpp"
#include "Platform/ProcessInfo.hpp"
#include "Runtime/Json.hpp"

namespace zorvel {

// One developer request of the drag-test harness: a named command, or one drag of an application's item.
// Numbers that would make a drag run away (a zero step, hour-long pauses) are clamped to sane ranges.
struct DragTestRequest {
    std::optional<std::string> command;
    bool batch = true;  // "bench-sort" only
    std::optional<std::string> bundleID;
    double deltaX = 60;
    std::string variant = "standard";
    MoveCoordinator::Gesture gesture = MoveCoordinator::Gesture::standard;

    static constexpr double maxDeltaX = 4000;
    static constexpr double minStepPx = 1;
    static constexpr double maxStepPx = 400;
    static constexpr double maxPauseMicros = 2'000'000;

    // Reads the request object; anything of the wrong type falls back to its default.
    static DragTestRequest from(const rt::json::Value& request);

    // The developer switch ("--drag-test-harness" or ZORVEL_DRAG_TEST_HARNESS): without it a request file
    // in the data folder does nothing, since it makes the app drag and rewrite the layout.
    static bool harnessEnabled(const platform::ProcessInfo& processInfo);
};

}  // namespace zorvel
