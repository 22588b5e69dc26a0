#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Geometry.hpp"

namespace platform {

// Input event kinds, numbered as the event system numbers them (idle times are asked for by these numbers).
enum class EventType : std::uint32_t {
    null = 0,
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    mouseMoved = 5,
    leftMouseDragged = 6,
    rightMouseDragged = 7,
    keyDown = 10,
    keyUp = 11,
    flagsChanged = 12,
    scrollWheel = 22,
    otherMouseDown = 25,
    otherMouseUp = 26,
    otherMouseDragged = 27,
};

enum class MouseButton : std::uint32_t { left = 0, right = 1, center = 2 };

// Where an event source takes its modifier and button state from.
enum class EventSourceStateId : std::int32_t { privateState = -1, combinedSession = 0, hidSystem = 1 };

// Where a posted event enters the event stream.
enum class EventTap : std::uint32_t { hid = 0, session = 1, annotatedSession = 2 };

using EventFlags = std::uint64_t;
namespace eventFlags {
inline constexpr EventFlags shift = 0x20000;
inline constexpr EventFlags control = 0x40000;
inline constexpr EventFlags alternate = 0x80000;  // Option
inline constexpr EventFlags command = 0x100000;
}  // namespace eventFlags

using KeyCode = std::uint16_t;
namespace keyCodes {
inline constexpr KeyCode command = 55;
inline constexpr KeyCode escape = 53;
}

struct EventSource {
    EventSourceStateId stateId = EventSourceStateId::combinedSession;
    friend bool operator==(const EventSource&, const EventSource&) = default;
};

// One input event. Mouse locations are in global display space (origin top left of the primary display, y down).
struct Event {
    EventType type = EventType::null;
    Point location;
    MouseButton button = MouseButton::left;
    EventFlags flags = 0;
    std::int64_t clickState = 0;  // the mouse-event click-state field
    KeyCode keyCode = 0;
    // The source it was created from; absent for an event made without one.
    std::optional<EventSource> source;
    // The process that posted it; 0 for input from a device.
    std::int32_t sourceProcess = 0;

    bool hasFlags(EventFlags mask) const { return (flags & mask) == mask; }
    bool isMouse() const {
        return type != EventType::null && type != EventType::keyDown && type != EventType::keyUp &&
               type != EventType::flagsChanged;
    }

    friend bool operator==(const Event&, const Event&) = default;
};

}  // namespace platform
