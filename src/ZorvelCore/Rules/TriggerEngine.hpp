#pragma once

#include <vector>

#include "Runtime/Time.hpp"
#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelCore/Rules/TriggerRuntime.hpp"
#include "ZorvelCore/Rules/TriggerStep.hpp"

namespace zorvel::TriggerEngine {

// How far back flips count, how many a rule may make inside that window, and how long a rule that makes
// more is paused.
inline constexpr double flapWindow = 60;
inline constexpr std::size_t flapLimit = 6;
inline constexpr double flapCooldown = 60;

// One step over every rule against one snapshot of the machine. Pure: everything it remembers is in the
// runtime it is given and the one it returns.
TriggerStep step(const std::vector<TriggerRule>& rules, const TriggerContext& context, rt::MonoTime now,
                 const TriggerRuntime& runtime);

}  // namespace zorvel::TriggerEngine
