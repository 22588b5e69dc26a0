#pragma once

#include <map>
#include <vector>

#include "Runtime/Time.hpp"
#include "Runtime/Uuid.hpp"

namespace zorvel {

// The memory one rule step hands to the next, per rule id. Lives only in memory: after a launch every rule
// starts without history. Its times are the main loop's monotonic clock, so setting the Mac's clock neither
// lengthens a pause nor ends it early.
struct TriggerRuntime {
    // Whether the rule was satisfied at the previous step; a missing entry counts as false.
    std::map<rt::Uuid, bool> lastSatisfied;
    // When the rule's satisfied state changed, oldest first, only those inside the flap window.
    std::map<rt::Uuid, std::vector<rt::MonoTime>> flips;
    // The end of the rule's current or most recent pause; kept after the pause has ended.
    std::map<rt::Uuid, rt::MonoTime> suspendedUntil;

    friend bool operator==(const TriggerRuntime&, const TriggerRuntime&) = default;
};

}  // namespace zorvel
