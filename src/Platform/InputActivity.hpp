#pragma once

#include "Platform/Event.hpp"

namespace platform {

// How long ago the person last produced input of a kind: the idle times that decide whether synthesized input
// may start.
class InputActivity {
public:
    virtual ~InputActivity() = default;

    // Seconds since the last event of that type seen through the given source state; events posted at the HID
    // tap from the combined-session source count too.
    virtual double secondsSinceLastEvent(EventSourceStateId state, EventType type) const = 0;
};

}  // namespace platform
