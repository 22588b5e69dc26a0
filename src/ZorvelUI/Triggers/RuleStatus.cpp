#include "ZorvelUI/Triggers/RuleStatus.hpp"

#include <algorithm>

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/Triggers/RuleWords.hpp"

namespace zorvel {

namespace {

RuleStatus make(RuleStatus::State state, std::string detail, std::optional<RuleStatus::Fix> fix = std::nullopt) {
    return {state, RuleStatus::tagOf(state), std::move(detail), std::move(fix)};
}

RuleStatus active(const TriggerRule& rule, const RuleScene& scene) {
    using Kind = TriggerAction::Kind;
    using State = RuleStatus::State;
    std::optional<std::string> time;
    if (auto fired = scene.firedAt.find(rule.id); fired != scene.firedAt.end())
        time = RuleStatus::time(fired->second, scene.calendar);
    const auto& action = rule.action;
    switch (action.kind()) {
        case Kind::revealHidden: return make(State::active, "Your hidden items are showing.");
        case Kind::hideHidden: return make(State::active, "Your hidden items are tucked away.");
        case Kind::moveItem:
            return make(State::active, unicode::isolated(RuleWords::itemName(action.item(), scene)) + " is in " +
                                           RuleWords::laneWord(action.section()) + ".");
        case Kind::revealItem:
            if (!time) return make(State::active, "");
            return make(State::active,
                        "Opened " + unicode::isolated(RuleWords::itemName(action.item(), scene)) + " at " + *time + ".");
        case Kind::switchProfile: return make(State::active, "");
        case Kind::notify: {
            const auto& permissions = scene.permissions;
            const auto fix = RuleStatus::fixFor(RuleStatus::Gate::notifications, permissions);
            if (permissions.notificationsRefused)
                return make(State::active, "macOS is blocking Zorvel's notifications.", fix);
            if (!permissions.notificationsAllowed)
                return make(State::active, "Zorvel needs your OK to show notifications.", fix);
            if (time) return make(State::active, "Told you at " + *time + ".");
            return make(State::active, "It tells you the next time this starts.");
        }
    }
    return make(State::active, "");
}

}  // namespace

std::string RuleStatus::tagOf(State state) {
    switch (state) {
        case State::active: return "ACTIVE NOW";
        case State::waiting: return "WAITING";
        case State::off: return "OFF";
        case State::paused: return "PAUSED";
    }
    return "WAITING";
}

std::string RuleStatus::time(rt::Date date, const LocalCalendar& calendar) { return calendar.format(date, "jm"); }

RuleStatus::Fix RuleStatus::fixFor(Gate gate, const RulePermissions& permissions) {
    switch (gate) {
        case Gate::notifications:
            return {permissions.notificationsRefused ? "Open Notification Settings" : "Allow Notifications\u2026",
                    gate};
        case Gate::location:
            return {permissions.locationRefused() ? "Open Location Settings" : "Allow Location Access\u2026", gate};
        case Gate::focus:
            return {permissions.focusRefused() ? "Open Focus Settings" : "Allow Focus Status\u2026", gate};
    }
    return {"", gate};
}

RuleStatus RuleStatus::of(const TriggerRule& rule, const RuleScene& scene) {
    if (!rule.isEnabled) return make(State::off, "Zorvel ignores this rule until you switch it on.");
    if (scene.suspended.contains(rule.id))
        return make(State::paused, "It was switching on and off too fast. It resumes in a minute.");
    if (scene.active.contains(rule.id)) return active(rule, scene);
    return waiting(rule.condition, scene);
}

RuleStatus RuleStatus::waiting(const TriggerCondition& condition, const RuleScene& scene) {
    using Kind = TriggerCondition::Kind;
    const auto& context = scene.context;
    const auto& permissions = scene.permissions;
    switch (condition.kind()) {
        case Kind::batteryBelow:
        case Kind::batteryAbove:
            if (!context.batteryPercent) return make(State::waiting, "This Mac has no battery.");
            return make(State::waiting, "The battery is at " + std::to_string(*context.batteryPercent) + "%.");
        case Kind::onBattery: return make(State::waiting, "This Mac is plugged in.");
        case Kind::charging: return make(State::waiting, "This Mac is on battery.");
        case Kind::wifiSSID:
            if (context.currentSSID)
                return make(State::waiting, "You're on " + RuleWords::quoted(*context.currentSSID) + ", not " +
                                                RuleWords::quoted(condition.text()) + ".");
            if (permissions.locationGranted()) return make(State::waiting, "This Mac isn't on Wi-Fi.");
            return make(State::waiting, "Zorvel can't see which Wi-Fi you're on without Location access.",
                        fixFor(Gate::location, permissions));
        case Kind::appRunning:
            return make(State::waiting, unicode::isolated(scene.applicationName(condition.text())) + " isn't open.");
        case Kind::appFrontmost:
            return make(State::waiting, unicode::isolated(scene.applicationName(condition.text())) + " isn't in front.");
        case Kind::focusActive:
            if (permissions.focusGranted())
                return make(State::waiting, "No Focus is on, or the one on doesn't share its Focus status.");
            return make(State::waiting, "Zorvel can't see whether a Focus is on until you allow it.",
                        fixFor(Gate::focus, permissions));
        case Kind::allOf:
        case Kind::anyOf:
        case Kind::not_: return make(State::waiting, "");
    }
    return make(State::waiting, "");
}

}  // namespace zorvel
