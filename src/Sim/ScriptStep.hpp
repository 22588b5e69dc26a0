#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "Platform/Event.hpp"
#include "Platform/Geometry.hpp"
#include "Sim/DisplaySpec.hpp"
#include "Sim/Faults.hpp"

namespace sim {

// A moment of the world that a script step can wait for instead of a time, so that a fault strikes in the
// middle of what starts then.
enum class Moment {
    dragStarts,  // a Command-press on a status item, the person's or a synthesized one
    scanBegins,  // an application's menu extras are read through Accessibility
};

// One event of a scenario's script, at a time or at a moment: the person's input, an application coming or
// going, a display change, or a knob turned (the menu-bar agent's faults among them). Applications are named by their key (bundle identifier, or name without one).
struct ScriptStep {
    struct MoveMouse {
        platform::Point to;
        friend bool operator==(const MoveMouse&, const MoveMouse&) = default;
    };
    struct Click {
        platform::Point at;
        platform::MouseButton button = platform::MouseButton::left;
        platform::EventFlags flags = 0;
        friend bool operator==(const Click&, const Click&) = default;
    };
    struct CommandDrag {
        platform::Point from;
        platform::Point to;
        double hold = 0.3;  // seconds
        friend bool operator==(const CommandDrag&, const CommandDrag&) = default;
    };
    struct KeyPress {
        platform::KeyCode key = 0;
        platform::EventFlags flags = 0;
        friend bool operator==(const KeyPress&, const KeyPress&) = default;
    };
    struct Scroll {
        friend bool operator==(const Scroll&, const Scroll&) = default;
    };
    struct Launch {
        std::string app;
        friend bool operator==(const Launch&, const Launch&) = default;
    };
    struct Quit {
        std::string app;
        friend bool operator==(const Quit&, const Quit&) = default;
    };
    struct Activate {
        std::string app;
        friend bool operator==(const Activate&, const Activate&) = default;
    };
    struct SetHung {
        std::string app;
        bool hung = true;
        friend bool operator==(const SetHung&, const SetHung&) = default;
    };
    struct SetItemLength {
        std::string app;
        std::size_t item = 0;  // index among the application's items
        double length = 0;
        friend bool operator==(const SetItemLength&, const SetItemLength&) = default;
    };
    struct AddDisplay {
        DisplaySpec display;
        friend bool operator==(const AddDisplay&, const AddDisplay&) = default;
    };
    struct RemoveDisplay {
        platform::DisplayId id = 0;
        friend bool operator==(const RemoveDisplay&, const RemoveDisplay&) = default;
    };
    struct SetDisplayFrame {
        platform::DisplayId id = 0;
        platform::Rect frame;
        friend bool operator==(const SetDisplayFrame&, const SetDisplayFrame&) = default;
    };
    struct SetMainDisplay {
        platform::DisplayId id = 0;
        friend bool operator==(const SetMainDisplay&, const SetMainDisplay&) = default;
    };
    struct SetAutoHide {
        bool on = true;
        friend bool operator==(const SetAutoHide&, const SetAutoHide&) = default;
    };
    struct SetTrusted {
        bool trusted = true;
        friend bool operator==(const SetTrusted&, const SetTrusted&) = default;
    };
    struct SetCaptureAllowed {
        bool allowed = true;
        friend bool operator==(const SetCaptureAllowed&, const SetCaptureAllowed&) = default;
    };

    struct SetAgentFaults {
        AgentFaults faults;
        friend bool operator==(const SetAgentFaults&, const SetAgentFaults&) = default;
    };
    // What a killall of the agent does: its bars go away and come back laid out afresh.
    struct RestartMenuBarAgent {
        friend bool operator==(const RestartMenuBarAgent&, const RestartMenuBarAgent&) = default;
    };

    using Action = std::variant<MoveMouse, Click, CommandDrag, KeyPress, Scroll, Launch, Quit, Activate, SetHung,
                                SetItemLength, AddDisplay, RemoveDisplay, SetDisplayFrame, SetMainDisplay,
                                SetAutoHide, SetTrusted, SetCaptureAllowed, SetAgentFaults, RestartMenuBarAgent>;

    double at = 0;  // seconds after the world started
    Action action;
    // Waits from `at` on for the next such moment and runs right inside it.
    std::optional<Moment> when = std::nullopt;

    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

}  // namespace sim
