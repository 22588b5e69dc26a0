#pragma once

#include <optional>
#include <string>

#include "Runtime/Date.hpp"
#include "ZorvelCore/LocalCalendar.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelUI/Triggers/RuleScene.hpp"

namespace zorvel {

// What one rule is doing right now: a tag, a sentence on why, and at most one thing the person can do about
// it.
struct RuleStatus {
    enum class State { active, waiting, off, paused };
    // The permission a fix asks for: its button runs that gate's request.
    enum class Gate { notifications, location, focus };

    struct Fix {
        std::string label;
        Gate gate;
        friend bool operator==(const Fix&, const Fix&) = default;
    };

    State state;
    std::string tag;
    std::string detail;
    std::optional<Fix> fix;

    // "ACTIVE NOW", "WAITING", "OFF", "PAUSED".
    static std::string tagOf(State state);
    static RuleStatus of(const TriggerRule& rule, const RuleScene& scene);
    // An enabled rule whose condition does not hold.
    static RuleStatus waiting(const TriggerCondition& condition, const RuleScene& scene);
    // The time alone, in the short style of the person's locale.
    static std::string time(rt::Date date, const LocalCalendar& calendar);
    // The button that asks for a permission: "Allow …" until asking cannot help, then "Open … Settings".
    static Fix fixFor(Gate gate, const RulePermissions& permissions);

    friend bool operator==(const RuleStatus&, const RuleStatus&) = default;
};

}  // namespace zorvel
