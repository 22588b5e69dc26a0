#pragma once

#include <optional>

#include "Platform/Event.hpp"

namespace platform {

// Synthesized input: event sources, mouse and keyboard events, and posting them. Posting blocks like the real
// call and is made off the main loop by callers that also sleep between events.
class Events {
public:
    virtual ~Events() = default;

    // Absent when no source can be made.
    virtual std::optional<EventSource> createSource(EventSourceStateId state) = 0;
    // Absent when the event cannot be created; callers skip such events.
    virtual std::optional<Event> createMouseEvent(std::optional<EventSource> source, EventType type, Point location,
                                                  MouseButton button) = 0;
    virtual std::optional<Event> createKeyboardEvent(std::optional<EventSource> source, KeyCode key,
                                                     bool keyDown) = 0;
    // Delivers the event as if it came from a device at that tap; mouse events move the cursor.
    virtual void post(EventTap tap, const Event& event) = 0;
};

}  // namespace platform
