#include "MenuBarEngine/MoveCoordinator.hpp"

#include <cmath>
#include <limits>

#include "Runtime/MainLoop.hpp"
#include "Runtime/Sleep.hpp"

namespace zorvel::MoveCoordinator {

namespace {

using platform::Event;
using platform::EventSource;
using platform::EventType;
using platform::Point;

void pause(std::uint32_t micros) {
    rt::blockingSleep(rt::microseconds(micros));
}

void postMouse(platform::Events& events, const std::optional<EventSource>& source, EventType type, Point at) {
    auto event = events.createMouseEvent(source, type, at, platform::MouseButton::left);
    if (!event) return;
    // Every mouse event carries Command, with or without the key: that is what makes the bar move the item.
    event->flags = platform::eventFlags::command;
    event->clickState = 1;
    events.post(platform::EventTap::hid, *event);
}

void postCommandKey(platform::Events& events, const std::optional<EventSource>& source, bool down) {
    auto event = events.createKeyboardEvent(source, platform::keyCodes::command, down);
    if (!event) return;
    event->flags = down ? platform::eventFlags::command : 0;
    events.post(platform::EventTap::hid, *event);
}

}  // namespace

std::vector<double> legEnds(double fromX, double toX) {
    if (std::abs(toX - fromX) < swingPx) return {fromX <= toX ? fromX - swingPx : fromX + swingPx, toX};
    return {toX};
}

std::int64_t eventsPerLeg(double distance, double stepPx) {
    constexpr std::int64_t minimum = 5;
    if (!(stepPx > 0) || !std::isfinite(stepPx)) return minimum;
    const double quotient = std::trunc(std::abs(distance) / stepPx);
    if (!(quotient < static_cast<double>(std::numeric_limits<std::int64_t>::max()))) return minimum;
    return std::max(minimum, static_cast<std::int64_t>(quotient));
}

std::int64_t shortestDragMicroseconds(const Gesture& gesture) {
    return std::int64_t{gesture.warpSettle} + gesture.keySettle + gesture.hold +
           eventsPerLeg(swingPx, gesture.stepPx) * gesture.stepDelay + gesture.dwell + gesture.preUpSettle +
           gesture.postUpSettle;
}

DragReport commandDrag(platform::Events& events, platform::Cursor& cursor, Point from, Point to,
                       const Gesture& gesture) {
    DragReport report;
    const auto source = events.createSource(platform::EventSourceStateId::combinedSession);

    cursor.warp(from);
    pause(gesture.warpSettle);
    if (gesture.commandKey) {
        if (auto* loop = rt::MainLoop::current()) report.commandKeyDownAt = loop->now();
        postCommandKey(events, source, true);
    }
    pause(gesture.keySettle);
    postMouse(events, source, EventType::leftMouseDown, from);
    pause(gesture.hold);

    double x = from.x;
    for (double end : legEnds(from.x, to.x)) {
        const std::int64_t n = eventsPerLeg(end - x, gesture.stepPx);
        for (std::int64_t i = 1; i <= n; ++i) {
            const double at = x + (end - x) * static_cast<double>(i) / static_cast<double>(n);
            postMouse(events, source, EventType::leftMouseDragged, Point{at, from.y});
            pause(gesture.stepDelay);
        }
        pause(gesture.dwell);
        x = end;
    }

    pause(gesture.preUpSettle);
    postMouse(events, source, EventType::leftMouseUp, to);
    pause(gesture.postUpSettle);
    if (gesture.commandKey) postCommandKey(events, source, false);
    return report;
}

}  // namespace zorvel::MoveCoordinator
