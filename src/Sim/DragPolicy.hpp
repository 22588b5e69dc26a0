#pragma once

#include "Runtime/Time.hpp"

namespace sim {

// How a status item answers a Command-drag.
struct DragPolicy {
    enum class Kind {
        normal,        // follows every Command-drag
        neverMovable,  // stays where it is
        slowGesture,   // follows only after a hold of at least minimumHold, or with the Command key held down
        snapsBack,     // follows the pointer, then returns to its place on release
    };
    Kind kind = Kind::normal;
    rt::Duration minimumHold = rt::milliseconds(100);

    friend bool operator==(const DragPolicy&, const DragPolicy&) = default;
};

}  // namespace sim
