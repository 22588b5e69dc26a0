#pragma once

#include <memory>
#include <optional>

#include "Platform/InputActivity.hpp"
#include "Runtime/Task.hpp"
#include "Runtime/Time.hpp"

namespace zorvel {

// The smallest idle time over mouse moves, left and right presses, left drags, scrolls and key presses.
double secondsSincePersonalInput(const platform::InputActivity& input);

enum class IdleWait {
    idle,
    cancelled,
    // Input kept coming for the whole limit: the caller must give up rather than hold its work open.
    gaveUp,
};

// Polls every 0.25 s until no input for `quiet` seconds, the task is cancelled, or `limit` has passed. With
// `since` given it also ends once the last input came no later than 0.15 s after that moment: input from
// before a run began (the run's own drags, the click that asked for it) does not hold the run back.
rt::Task<IdleWait> waitForInputIdle(std::shared_ptr<const platform::InputActivity> input, double quiet,
                                    rt::Duration limit, std::optional<rt::MonoTime> since = std::nullopt);

}  // namespace zorvel
