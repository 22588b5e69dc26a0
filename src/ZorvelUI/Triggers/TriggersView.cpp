#include "ZorvelUI/Triggers/TriggersView.hpp"

#include <algorithm>
#include <functional>

#include "ZorvelUI/Triggers/RuleWords.hpp"

namespace zorvel::TriggersView {

namespace {

std::vector<TriggerRule> enabledWhere(const std::vector<TriggerRule>& rules,
                                      const std::function<bool(const TriggerRule&)>& needs) {
    std::vector<TriggerRule> found;
    std::ranges::copy_if(rules, std::back_inserter(found),
                         [&](const TriggerRule& rule) { return rule.isEnabled && needs(rule); });
    return found;
}

}  // namespace

std::string names(const std::vector<TriggerRule>& rules) {
    using RuleWords::quoted;
    if (rules.empty()) return "Your rule ";
    if (rules.size() == 1) return "Your rule " + quoted(rules[0].name);
    if (rules.size() == 2) return "Your rules " + quoted(rules[0].name) + " and " + quoted(rules[1].name);
    std::string text = "Your rules ";
    for (std::size_t i = 0; i + 1 < rules.size(); ++i) text += quoted(rules[i].name) + ", ";
    return text + "and " + quoted(rules.back().name);
}

std::string kicker(std::size_t count) {
    if (count == 0) return "No Rules Yet";
    return std::to_string(count) + (count == 1 ? " Rule" : " Rules");
}

std::string pausedText(const std::string& notice) { return notice + " It resumes by itself in a minute."; }

std::string switchHelp(bool enabled) {
    return enabled ? "On: Zorvel acts when this happens. Click to turn it off."
                   : "Off: Zorvel ignores this rule. Click to turn it on.";
}

std::vector<TriggerRule> notifyRules(const std::vector<TriggerRule>& rules) {
    return enabledWhere(rules, [](const TriggerRule& r) { return r.action.kind() == TriggerAction::Kind::notify; });
}

std::vector<TriggerRule> wifiRules(const std::vector<TriggerRule>& rules) {
    return enabledWhere(rules,
                        [](const TriggerRule& r) { return r.condition.kind() == TriggerCondition::Kind::wifiSSID; });
}

std::vector<TriggerRule> focusRules(const std::vector<TriggerRule>& rules) {
    return enabledWhere(rules,
                        [](const TriggerRule& r) { return r.condition.kind() == TriggerCondition::Kind::focusActive; });
}

std::vector<Banner> permissionBanners(const std::vector<TriggerRule>& rules, const RulePermissions& permissions) {
    using Gate = RuleStatus::Gate;
    std::vector<Banner> banners;
    if (auto notifying = notifyRules(rules); !notifying.empty()) {
        if (!permissions.notificationsAllowed)
            banners.push_back({"bell.badge", "Zorvel needs your OK to show notifications",
                               names(notifying) +
                                   " can't tell you anything until macOS lets Zorvel show notifications.",
                               RuleStatus::fixFor(Gate::notifications, permissions).label, Ask::notifications});
        else if (permissions.bannersOff)
            banners.push_back({"bell.slash", "Zorvel's notifications are set to None",
                               names(notifying) +
                                   " can only reach Notification Center until banners are on for Zorvel.",
                               "Open Notification Settings", Ask::notificationSettings});
    }
    if (auto watching = wifiRules(rules); !watching.empty() && !permissions.locationGranted())
        banners.push_back({"wifi.exclamationmark", "Zorvel needs Location access to see your Wi-Fi",
                           names(watching) +
                               " can't start until Zorvel can see which network you're on. macOS only tells apps the "
                               "Wi-Fi name if they have Location access; Zorvel does not read your location.",
                           RuleStatus::fixFor(Gate::location, permissions).label, Ask::location});
    if (auto focusing = focusRules(rules); !focusing.empty() && !permissions.focusGranted())
        banners.push_back({"moon", "Zorvel needs your OK to see whether a Focus is on",
                           names(focusing) +
                               " can't start until macOS lets Zorvel know when a Focus is on. Zorvel does not learn "
                               "which Focus it is.",
                           RuleStatus::fixFor(Gate::focus, permissions).label, Ask::focus});
    return banners;
}

Readout readout(const TriggerContext& context, const RulePermissions& permissions) {
    Readout line;
    if (context.batteryPercent) {
        line.pills.push_back({std::to_string(*context.batteryPercent) + "%", "battery.100"});
        const char* source = context.isCharging ? "Charging" : context.isOnBattery ? "On battery" : "Plugged in";
        line.pills.push_back({source, context.isOnBattery ? "bolt.slash" : "powerplug"});
    }
    if (context.currentSSID)
        line.pills.push_back({*context.currentSSID, "wifi"});
    else if (permissions.locationGranted())
        line.pills.push_back({"No Wi-Fi", "wifi.slash"});
    else
        line.asksForWifiName = true;
    return line;
}

FocusRow focusRow(const TriggerContext& context, const RulePermissions& permissions) {
    if (!permissions.focusGranted())
        return {false, RuleStatus::fixFor(RuleStatus::Gate::focus, permissions).label, ""};
    if (context.focusActive) return {true, "A Focus is on", "moon.fill"};
    return {true, "No Focus is on", "moon"};
}

bool canTest(const TriggerRule& rule, const RuleStatus& status, const RulePermissions& permissions) {
    return !status.fix && rule.action.kind() == TriggerAction::Kind::notify && rule.isEnabled &&
           permissions.notificationsAllowed;
}

std::string testMessage(const TriggerRule& rule) {
    return rule.action.message().empty() ? rule.name : rule.action.message();
}

std::optional<TestLine> testLine(const RulePermissions& permissions, const LocalCalendar& calendar) {
    if (!permissions.lastTestAt) return std::nullopt;
    auto text = "Sent at " + RuleStatus::time(*permissions.lastTestAt, calendar);
    if (permissions.timeSensitiveOn) return TestLine{text + ".", false};
    return TestLine{text + ". A Focus can hold it in Notification Center.", true};
}

}  // namespace zorvel::TriggersView
