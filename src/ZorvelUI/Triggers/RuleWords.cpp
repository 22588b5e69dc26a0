#include "ZorvelUI/Triggers/RuleWords.hpp"

#include <algorithm>

#include "ZorvelCore/UnicodeText.hpp"

namespace zorvel {

namespace {

bool endsItsOwnSentence(const std::string& message) {
    const auto trimmed = unicode::trimmed(message, unicode::Trim::whitespace);
    if (trimmed.empty()) return false;
    const char last = trimmed.back();
    return last == '.' || last == '!' || last == '?';
}

}  // namespace

std::string RuleWords::quoted(const std::string& text) { return "\u201C" + unicode::isolated(text) + "\u201D"; }

std::string RuleWords::laneWord(Section lane) {
    switch (lane) {
        case Section::shown: return "Shown";
        case Section::hidden: return "Hidden";
        case Section::alwaysHidden: return "Always Hidden";
    }
    return "Shown";
}

std::string RuleWords::itemLabel(const MenuBarItem& item) {
    if (item.id.title && !item.id.title->empty()) return *item.id.title;
    return item.appName;
}

std::string RuleWords::condition(const TriggerCondition& condition, const ApplicationNamer& applicationName) {
    using Kind = TriggerCondition::Kind;
    switch (condition.kind()) {
        case Kind::batteryBelow: return "the battery is below " + std::to_string(condition.percent()) + "%";
        case Kind::batteryAbove: return "the battery is above " + std::to_string(condition.percent()) + "%";
        case Kind::onBattery: return "running on battery";
        case Kind::charging: return "plugged in";
        case Kind::wifiSSID: return "on the Wi-Fi network " + RuleWords::quoted(condition.text());
        case Kind::appRunning: return unicode::isolated(applicationName(condition.text())) + " is open";
        case Kind::appFrontmost: return unicode::isolated(applicationName(condition.text())) + " is in front";
        case Kind::focusActive:
        case Kind::allOf:
        case Kind::anyOf:
        case Kind::not_: return condition.summary();
    }
    return condition.summary();
}

std::string RuleWords::itemName(const MenuBarItemID& id, const RuleScene& scene) {
    auto found = std::ranges::find(scene.items, id, &MenuBarItem::id);
    if (found != scene.items.end()) return itemLabel(*found);
    if (id.title) return *id.title;
    return scene.applicationName(id.bundleID);
}

std::string RuleWords::action(const TriggerAction& action, const RuleScene& scene) {
    using Kind = TriggerAction::Kind;
    switch (action.kind()) {
        case Kind::revealHidden: return "reveal hidden items";
        case Kind::hideHidden: return "hide hidden items";
        case Kind::switchProfile: {
            const auto& profiles = scene.profiles.profiles;
            auto found = std::ranges::find(profiles, action.profileID(), &Profile::id);
            if (found == profiles.end()) return "switch to a profile that no longer exists";
            return "switch to the " + unicode::isolated(found->name) + " profile";
        }
        case Kind::moveItem:
            return "move " + unicode::isolated(itemName(action.item(), scene)) + " to " + laneWord(action.section());
        case Kind::revealItem: return "open " + unicode::isolated(itemName(action.item(), scene));
        case Kind::notify:
            if (action.message().empty()) return "send you a notification";
            return "tell you " + RuleWords::quoted(action.message());
    }
    return {};
}

std::string RuleWords::sentence(const TriggerRule& rule, const RuleScene& scene) {
    auto text = "When " + condition(rule.condition, scene.applicationName) + ", " + action(rule.action, scene);
    if (rule.action.kind() == TriggerAction::Kind::notify && endsItsOwnSentence(rule.action.message())) return text;
    return text + ".";
}

}  // namespace zorvel
