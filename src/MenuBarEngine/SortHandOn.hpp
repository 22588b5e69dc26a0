#pragma once

#include <string_view>

namespace zorvel {

// The app model's sort command.
inline constexpr std::string_view sortMyBarTrigger = "sort-my-bar";

// The person asked for a sorted bar, but a run stops at the planner's cap of order drags per lane: one that ended
// unsettled with the bar better than it found it hands on to another "sort-my-bar", until the bar matches or a
// run gets no further. A request already queued goes first and hands nothing on.
bool sortHandsOn(std::string_view trigger, bool settled, bool progressed, bool somethingQueued);

}  // namespace zorvel
