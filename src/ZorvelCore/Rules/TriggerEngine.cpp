#include "ZorvelCore/Rules/TriggerEngine.hpp"

#include <set>

namespace zorvel::TriggerEngine {

namespace {

template <typename Map>
void keepOnly(Map& map, const std::set<rt::Uuid>& ids) {
    std::erase_if(map, [&](const auto& entry) { return !ids.contains(entry.first); });
}

}  // namespace

TriggerStep step(const std::vector<TriggerRule>& rules, const TriggerContext& context, rt::MonoTime now,
                 const TriggerRuntime& runtime) {
    TriggerStep result;
    TriggerRuntime& memory = result.runtime;
    memory = runtime;

    for (const auto& rule : rules) {
        // A disabled rule's condition is not even evaluated.
        const bool satisfied = rule.isEnabled && rule.condition.isSatisfied(context);
        const bool previous = memory.lastSatisfied.contains(rule.id) && memory.lastSatisfied[rule.id];
        memory.lastSatisfied[rule.id] = satisfied;

        std::vector<rt::MonoTime> kept;
        if (auto it = memory.flips.find(rule.id); it != memory.flips.end()) {
            for (rt::MonoTime t : it->second)
                if (now - t < rt::seconds(flapWindow)) kept.push_back(t);
        }
        if (satisfied != previous) {
            kept.push_back(now);
            auto pause = memory.suspendedUntil.find(rule.id);
            const bool paused = pause != memory.suspendedUntil.end() && pause->second > now;
            // A running pause is never extended.
            if (kept.size() > flapLimit && !paused) {
                memory.suspendedUntil[rule.id] = now + rt::seconds(flapCooldown);
                result.newlySuspended.push_back(rule.id);
            }
        }
        memory.flips[rule.id] = std::move(kept);

        if (auto pause = memory.suspendedUntil.find(rule.id);
            pause != memory.suspendedUntil.end() && pause->second > now) {
            result.suspended.insert(rule.id);
            continue;
        }
        if (!satisfied) continue;
        result.holding.insert(rule.id);
        if (rule.action.isDeclarative()) {
            result.activeOverrides.push_back(rule);
        } else if (!previous) {
            result.oneShots.push_back(rule.action);
            result.fired.push_back(rule.id);
        }
    }

    std::set<rt::Uuid> ids;
    for (const auto& rule : rules) ids.insert(rule.id);
    keepOnly(memory.lastSatisfied, ids);
    keepOnly(memory.flips, ids);
    keepOnly(memory.suspendedUntil, ids);
    return result;
}

}  // namespace zorvel::TriggerEngine
