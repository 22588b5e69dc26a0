#pragma once

#include <set>
#include <vector>

#include "Runtime/Uuid.hpp"
#include "ZorvelCore/Rules/TriggerAction.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelCore/Rules/TriggerRuntime.hpp"

namespace zorvel {

// What one rule step decided.
struct TriggerStep {
    // The rules that hold, are not paused and have a declarative action, in rule order.
    std::vector<TriggerRule> activeOverrides;
    // The one-shot actions of the rules that started to hold at this step, in rule order.
    std::vector<TriggerAction> oneShots;
    // The rules this step paused, in rule order.
    std::vector<rt::Uuid> newlySuspended;
    // Every rule paused at this step, the newly paused included.
    std::set<rt::Uuid> suspended;
    // The rules that hold and are not paused, whatever their action.
    std::set<rt::Uuid> holding;
    // The rules whose actions are in oneShots, in the same order.
    std::vector<rt::Uuid> fired;
    TriggerRuntime runtime;

    friend bool operator==(const TriggerStep&, const TriggerStep&) = default;
};

}  // namespace zorvel
