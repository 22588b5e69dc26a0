#include "ZorvelUI/Triggers/RuleForm.hpp"

#include <algorithm>
#include <cmath>

#include "ZorvelCore/UnicodeText.hpp"
#include "ZorvelUI/Triggers/RuleWords.hpp"

namespace zorvel {

namespace {

using ConditionKind = RuleForm::ConditionKind;
using ActionKind = RuleForm::ActionKind;

constexpr const char* holdsHint = "Holds while the condition is true, and undoes itself when it ends.";

std::string trimmed(const std::string& text) { return unicode::trimmed(text, unicode::Trim::whitespace); }

template <typename Kind, std::size_t count>
std::optional<Kind> kindNamed(std::string_view raw, const std::array<Kind, count>& kinds) {
    for (auto kind : kinds)
        if (RuleForm::rawValue(kind) == raw) return kind;
    return std::nullopt;
}

void seedCondition(RuleForm& form, const TriggerCondition& condition) {
    using Kind = TriggerCondition::Kind;
    switch (condition.kind()) {
        case Kind::batteryBelow:
            form.conditionKind = ConditionKind::batteryBelow;
            form.batteryPct = static_cast<double>(condition.percent());
            break;
        case Kind::batteryAbove:
            form.conditionKind = ConditionKind::batteryAbove;
            form.batteryPct = static_cast<double>(condition.percent());
            break;
        case Kind::onBattery: form.conditionKind = ConditionKind::onBattery; break;
        case Kind::charging: form.conditionKind = ConditionKind::charging; break;
        case Kind::focusActive: form.conditionKind = ConditionKind::focusActive; break;
        case Kind::wifiSSID:
            form.conditionKind = ConditionKind::wifiSSID;
            form.ssid = condition.text();
            break;
        case Kind::appRunning:
            form.conditionKind = ConditionKind::appRunning;
            form.bundleID = condition.text();
            break;
        case Kind::appFrontmost:
            form.conditionKind = ConditionKind::appFrontmost;
            form.bundleID = condition.text();
            break;
        case Kind::allOf:
        case Kind::anyOf:
        case Kind::not_: form.conditionKind = ConditionKind::batteryBelow; break;
    }
}

std::optional<MenuBarItemID> itemInBar(const MenuBarItemID& id, const std::vector<MenuBarItem>& items) {
    if (std::ranges::find(items, id, &MenuBarItem::id) == items.end()) return std::nullopt;
    return id;
}

void seedAction(RuleForm& form, const TriggerAction& action, const std::vector<MenuBarItem>& items,
                const ProfileSet& profiles) {
    using Kind = TriggerAction::Kind;
    switch (action.kind()) {
        case Kind::revealHidden: form.actionKind = ActionKind::revealHidden; break;
        case Kind::hideHidden: form.actionKind = ActionKind::hideHidden; break;
        case Kind::notify:
            form.actionKind = ActionKind::notify;
            form.message = action.message();
            break;
        case Kind::switchProfile:
            form.actionKind = ActionKind::switchProfile;
            if (std::ranges::find(profiles.profiles, action.profileID(), &Profile::id) != profiles.profiles.end())
                form.profileID = action.profileID();
            break;
        case Kind::moveItem:
            form.actionKind = ActionKind::moveItem;
            form.lane = action.section();
            form.itemID = itemInBar(action.item(), items);
            break;
        case Kind::revealItem:
            form.actionKind = ActionKind::revealItem;
            form.itemID = itemInBar(action.item(), items);
            break;
    }
}

// The first letter in capitals, the rest as it is; the condition words begin with an ASCII letter unless an
// application's name starts them, and such a name keeps a first letter of another script as it is.
std::string capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

std::string_view RuleForm::rawValue(ConditionKind kind) {
    switch (kind) {
        case ConditionKind::batteryBelow: return "batteryBelow";
        case ConditionKind::batteryAbove: return "batteryAbove";
        case ConditionKind::onBattery: return "onBattery";
        case ConditionKind::charging: return "charging";
        case ConditionKind::wifiSSID: return "wifiSSID";
        case ConditionKind::appRunning: return "appRunning";
        case ConditionKind::appFrontmost: return "appFrontmost";
        case ConditionKind::focusActive: return "focusActive";
    }
    return "batteryBelow";
}

std::string_view RuleForm::rawValue(ActionKind kind) {
    switch (kind) {
        case ActionKind::revealHidden: return "revealHidden";
        case ActionKind::hideHidden: return "hideHidden";
        case ActionKind::moveItem: return "moveItem";
        case ActionKind::revealItem: return "revealItem";
        case ActionKind::switchProfile: return "switchProfile";
        case ActionKind::notify: return "notify";
    }
    return "revealHidden";
}

std::optional<ConditionKind> RuleForm::conditionKindNamed(std::string_view raw) { return kindNamed(raw, conditionKinds); }
std::optional<ActionKind> RuleForm::actionKindNamed(std::string_view raw) { return kindNamed(raw, actionKinds); }

std::string RuleForm::menuLabel(ConditionKind kind) {
    switch (kind) {
        case ConditionKind::batteryBelow: return "Battery is below\u2026";
        case ConditionKind::batteryAbove: return "Battery is above\u2026";
        case ConditionKind::onBattery: return "Running on battery";
        case ConditionKind::charging: return "Plugged in";
        case ConditionKind::wifiSSID: return "On a Wi-Fi network\u2026";
        case ConditionKind::appRunning: return "An app is open\u2026";
        case ConditionKind::appFrontmost: return "An app is in front\u2026";
        case ConditionKind::focusActive: return "A Focus is on";
    }
    return {};
}

std::string RuleForm::menuLabel(ActionKind kind) {
    switch (kind) {
        case ActionKind::revealHidden: return "Reveal hidden items";
        case ActionKind::hideHidden: return "Hide hidden items";
        case ActionKind::moveItem: return "Move an item to a lane\u2026";
        case ActionKind::revealItem: return "Open an item\u2026";
        case ActionKind::switchProfile: return "Switch to a profile\u2026";
        case ActionKind::notify: return "Send me a notification\u2026";
    }
    return {};
}

std::string RuleForm::hint(ActionKind kind) {
    switch (kind) {
        case ActionKind::revealItem: return "Opens the item once, each time the condition becomes true.";
        case ActionKind::notify: return "Tells you once, each time the condition becomes true.";
        case ActionKind::revealHidden:
        case ActionKind::hideHidden:
        case ActionKind::moveItem:
        case ActionKind::switchProfile: return holdsHint;
    }
    return holdsHint;
}

RuleForm RuleForm::seeded(const TriggerRule* seed, const std::vector<MenuBarItem>& items, const ProfileSet& profiles) {
    RuleForm form;
    if (!seed) return form;
    form.name = seed->name;
    seedCondition(form, seed->condition);
    seedAction(form, seed->action, items, profiles);
    return form;
}

std::int64_t RuleForm::percent() const { return static_cast<std::int64_t>(std::trunc(batteryPct)); }

std::optional<TriggerCondition> RuleForm::buildCondition() const {
    switch (conditionKind) {
        case ConditionKind::batteryBelow: return TriggerCondition::batteryBelow(percent());
        case ConditionKind::batteryAbove: return TriggerCondition::batteryAbove(percent());
        case ConditionKind::onBattery: return TriggerCondition::onBattery();
        case ConditionKind::charging: return TriggerCondition::charging();
        case ConditionKind::wifiSSID: {
            auto network = trimmed(ssid);
            if (network.empty()) return std::nullopt;
            return TriggerCondition::wifiSSID(std::move(network));
        }
        case ConditionKind::appRunning:
            if (bundleID.empty()) return std::nullopt;
            return TriggerCondition::appRunning(bundleID);
        case ConditionKind::appFrontmost:
            if (bundleID.empty()) return std::nullopt;
            return TriggerCondition::appFrontmost(bundleID);
        case ConditionKind::focusActive: return TriggerCondition::focusActive();
    }
    return std::nullopt;
}

std::optional<TriggerAction> RuleForm::buildAction() const {
    switch (actionKind) {
        case ActionKind::revealHidden: return TriggerAction::revealHidden();
        case ActionKind::hideHidden: return TriggerAction::hideHidden();
        case ActionKind::moveItem:
            if (!itemID) return std::nullopt;
            return TriggerAction::moveItem(*itemID, lane);
        case ActionKind::revealItem:
            if (!itemID) return std::nullopt;
            return TriggerAction::revealItem(*itemID);
        case ActionKind::switchProfile:
            if (!profileID) return std::nullopt;
            return TriggerAction::switchProfile(*profileID);
        case ActionKind::notify: return TriggerAction::notify(trimmed(message));
    }
    return std::nullopt;
}

std::string RuleForm::suggestedName(const ApplicationNamer& applicationName) const {
    if (auto condition = buildCondition()) return capitalized(RuleWords::condition(*condition, applicationName));
    auto label = menuLabel(conditionKind);
    for (auto at = label.find("\u2026"); at != std::string::npos; at = label.find("\u2026")) label.erase(at, 3);
    return label;
}

std::string RuleForm::sentence(const RuleScene& scene) const {
    auto condition = buildCondition();
    if (!condition) return "When\u2026";
    auto action = buildAction();
    if (!action) return "When " + RuleWords::condition(*condition, scene.applicationName) + ", \u2026";
    return RuleWords::sentence(TriggerRule{rt::Uuid::random(), "", true, std::move(*condition), std::move(*action)},
                               scene);
}

std::optional<TriggerRule> RuleForm::finished(const TriggerRule* existing,
                                              const ApplicationNamer& applicationName) const {
    auto condition = buildCondition();
    auto action = buildAction();
    if (!condition || !action) return std::nullopt;
    auto ruleName = trimmed(name);
    if (ruleName.empty()) ruleName = suggestedName(applicationName);
    return TriggerRule{existing ? existing->id : rt::Uuid::random(), std::move(ruleName),
                       existing ? existing->isEnabled : true, std::move(*condition), std::move(*action)};
}

double RuleForm::scrollHeight(double formHeight, std::optional<double> screenVisibleHeight) {
    const double cap = screenVisibleHeight ? std::max(*screenVisibleHeight - 280.0, 280.0) : 520.0;
    return std::min(std::max(formHeight, 80.0), cap);
}

}  // namespace zorvel
