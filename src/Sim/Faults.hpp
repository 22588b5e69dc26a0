#pragma once

#include <optional>

#include "Runtime/Time.hpp"

namespace sim {

// World-wide knobs for behaviour that a real Mac shows only sometimes. Everything is off by default.
// Per-application and per-item faults live in their blueprints.
struct Faults {
    bool accessibilityUntrusted = false;
    bool accessibilityGrantedOnPrompt = false;  // the person grants trust as soon as the prompt is shown
    bool captureDenied = false;
    bool captureGrantedOnRequest = false;  // the person allows capture when asked; it holds from the next launch
    bool activationRefused = false;        // this app's requests to become active are refused
    bool shareableContentFails = false;
    bool displayCaptureFails = false;
    rt::Duration captureLatency{};
    bool eventsUnavailable = false;  // no event source or event can be created
    bool cursorLocationUnreadable = false;
    int screenChangeBurst = 1;  // notifications per display change, 50 ms apart

    friend bool operator==(const Faults&, const Faults&) = default;
};

}  // namespace sim
