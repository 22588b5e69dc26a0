#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Platform/InputActivity.hpp"
#include "Platform/Workspace.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Time.hpp"

namespace zorvel::classic {

// The smallest idle time over mouse moves, left and right presses, left drags, scrolls and key presses.
double secondsSincePersonalInput(const platform::InputActivity& input);

enum class IdleWait {
    idle,
    cancelled,
    // Input kept coming for the whole limit: the caller must give up rather than hold its work open.
    gaveUp,
};

// Polls every 0.25 s until no input for `quiet` seconds, the task is cancelled, or `limit` has passed.
rt::Task<IdleWait> waitForInputIdle(std::shared_ptr<const platform::InputActivity> input, double quiet,
                                    rt::Duration limit);

// Checks at once and then every 50 ms until settled() holds (true) or `within` seconds ran out (false).
rt::Task<bool> waitForRevealToSettle(std::function<bool()> settled, double within);

}  // namespace zorvel::classic
