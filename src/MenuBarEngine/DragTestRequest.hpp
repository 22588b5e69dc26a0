#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "MenuBarEngine/MoveCoordinator.hpp"
#include "MenuBarEngine/SectionLayout.hpp"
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

    // Takes the request file out of the data folder: none when there is none, when `busy` (it stays for a
    // later pass), or when it does not hold a JSON object (it is deleted all the same).
    static std::optional<rt::json::Value> take(const std::filesystem::path& folder, bool busy);
    // The request a file's text holds: a JSON object, none for anything else.
    static std::optional<rt::json::Value> decode(std::string_view text);

    // The drag test's record before the drag: kind, item, variant and distance.
    rt::json::Value record() const;
    // Adds where the drag started and ended and where the item stands after it (-1: no longer scanned).
    static void addOutcome(rt::json::Value& record, double fromX, double toX, double afterX);
};

// The layout with its hidden lane reversed, normalised: what "reverse-hidden" and "bench-sort" reorder into.
SectionLayout withHiddenReversed(SectionLayout layout);

}  // namespace zorvel
