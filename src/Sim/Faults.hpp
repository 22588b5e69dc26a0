#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "Platform/Screen.hpp"
#include "Runtime/Time.hpp"

namespace sim {

// How the menu-bar agent of OS 27 and later misdraws or misreports the bars, per display (by id) where it
// matters. Turned through World::setAgentFaults, so that the bars are drawn again.
struct AgentFaults {
    // This many of the rightmost other applications' items that the bar should cut off stay drawn where they
    // are.
    std::map<platform::DisplayId, int> leakedCells;
    // The bar folds behind the overflow chevron where it should cut.
    std::set<platform::DisplayId> unplannedChevron;
    // Status items, by autosave name, that the bar does not draw: they take no room there.
    std::map<platform::DisplayId, std::set<std::string>> missingItems;
    // Applications, by bundle identifier, whose items the bar stops drawing until the agent restarts.
    std::map<platform::DisplayId, std::set<std::string>> lostApplications;
    // The bar window is reported shifted by this many points, off its display's edges.
    std::map<platform::DisplayId, double> barOffset;
    // The bar is reported twice.
    std::set<platform::DisplayId> reportedTwice;
    // A second report of the bar that disagrees with the first: it leaves out the leftmost listed cell.
    std::set<platform::DisplayId> disagreeingBar;
    // After "killall MenuBarAgent" the agent is gone (no bars to read) this long before it runs again.
    rt::Duration restartTakes = rt::seconds(1);

    friend bool operator==(const AgentFaults&, const AgentFaults&) = default;
};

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
    AgentFaults agent;

    friend bool operator==(const Faults&, const Faults&) = default;
};

}  // namespace sim
