#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Cursor.hpp"
#include "Platform/Events.hpp"
#include "Platform/Geometry.hpp"
#include "Runtime/Time.hpp"

namespace zorvel::MoveCoordinator {

// The shape and pace of one synthesized Command-drag. Durations are microseconds, each spent as one sleep of
// the thread that posts the events.
struct Gesture {
    bool commandKey = false;  // post a Command key-down before the press and a key-up after the release
    std::uint32_t hold = 0;   // between the mouse-down and the first dragged event
    double stepPx = 0;        // wanted distance between two dragged events
    std::uint32_t stepDelay = 0;
    std::uint32_t dwell = 0;  // at the end of each leg
    std::uint32_t warpSettle = 0;
    std::uint32_t keySettle = 0;  // taken also without the key-down
    std::uint32_t preUpSettle = 0;
    std::uint32_t postUpSettle = 0;

    static const Gesture standard;
    // The slower gesture for second attempts and items that did not follow the standard one.
    static const Gesture commandKeyGesture;
    static const Gesture humanLike;
    static const Gesture both;

    // The name the reconcile records give a drag made with this gesture.
    std::string_view recordName() const { return commandKey ? "commandKey" : "standard"; }

    friend bool operator==(const Gesture&, const Gesture&) = default;
};

inline constexpr Gesture Gesture::standard{false, 30'000, 40, 3'000, 15'000, 15'000, 10'000, 15'000, 8'000};
inline constexpr Gesture Gesture::commandKeyGesture{true,   130'000, 20,     8'000, 90'000,
                                                    45'000, 35'000,  45'000, 25'000};
inline constexpr Gesture Gesture::humanLike{false,  250'000, 6,      12'000, 120'000,
                                            15'000, 10'000,  15'000, 8'000};
inline constexpr Gesture Gesture::both{true, 250'000, 6, 12'000, 120'000, 15'000, 10'000, 15'000, 8'000};

// A short drag first swings this far away from its target, so the item is clearly picked up.
inline constexpr double swingPx = 80;

// The x at which each leg of a drag from fromX to toX ends.
std::vector<double> legEnds(double fromX, double toX);

// Dragged events of one leg: the distance over the step, truncated, and never fewer than 5. A step that is
// not a positive finite number gives 5, so no leg runs away.
std::int64_t eventsPerLeg(double distance, double stepPx);

// How long the quickest drag with this gesture takes: one leg, no longer than a swing.
std::int64_t shortestDragMicroseconds(const Gesture& gesture);

// What a drag did that its caller cannot see otherwise.
struct DragReport {
    // When the drag's own Command key-down was posted, on the loop's clock; absent without one.
    std::optional<rt::MonoTime> commandKeyDownAt;
};

// Posts one complete Command-drag and blocks the calling thread for the whole gesture; never call it on the
// main thread. Events that cannot be created are skipped, their pauses still taken.
DragReport commandDrag(platform::Events& events, platform::Cursor& cursor, platform::Point from,
                       platform::Point to, const Gesture& gesture);

}  // namespace zorvel::MoveCoordinator
