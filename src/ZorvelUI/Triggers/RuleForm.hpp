#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/Section.hpp"
#include "Runtime/Uuid.hpp"
#include "ZorvelCore/Profiles.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelUI/Triggers/RuleScene.hpp"

namespace zorvel {

// The rule sheet's form: one value per field, whatever kind is chosen, so switching a kind away and back
// finds the earlier value again. Only single conditions can be written here.
struct RuleForm {
    enum class ConditionKind { batteryBelow, batteryAbove, onBattery, charging, wifiSSID, appRunning, appFrontmost, focusActive };
    enum class ActionKind { revealHidden, hideHidden, moveItem, revealItem, switchProfile, notify };

    static constexpr std::array conditionKinds{
        ConditionKind::batteryBelow, ConditionKind::batteryAbove, ConditionKind::onBattery,
        ConditionKind::charging,     ConditionKind::wifiSSID,     ConditionKind::appRunning,
        ConditionKind::appFrontmost, ConditionKind::focusActive};
    static constexpr std::array actionKinds{ActionKind::revealHidden, ActionKind::hideHidden,
                                            ActionKind::moveItem,     ActionKind::revealItem,
                                            ActionKind::switchProfile, ActionKind::notify};

    // The case's name ("batteryBelow"), and back; an unknown name is none.
    static std::string_view rawValue(ConditionKind kind);
    static std::string_view rawValue(ActionKind kind);
    static std::optional<ConditionKind> conditionKindNamed(std::string_view raw);
    static std::optional<ActionKind> actionKindNamed(std::string_view raw);
    // The menu entry ("Battery is below…").
    static std::string menuLabel(ConditionKind kind);
    static std::string menuLabel(ActionKind kind);
    // The note under the name: how the action behaves over time.
    static std::string hint(ActionKind kind);

    // A blank sheet; or one filled in from a rule being edited or an example. An item or a profile that is
    // no longer there starts unchosen; a compound condition becomes the blank battery condition.
    static RuleForm seeded(const TriggerRule* seed, const std::vector<MenuBarItem>& items, const ProfileSet& profiles);

    // What the form describes now; none while the chosen kind still misses its network, app, item or profile.
    std::optional<TriggerCondition> buildCondition() const;
    std::optional<TriggerAction> buildAction() const;
    bool isValid() const { return buildCondition() && buildAction(); }
    // The name a blank name field stands for: the condition's words with a capital first letter.
    std::string suggestedName(const ApplicationNamer& applicationName) const;
    // The header: "When…", "When the battery is below 20%, …", or the rule's whole sentence.
    std::string sentence(const RuleScene& scene) const;
    // The rule to save: an edited rule keeps its id and its switch; a new one gets a fresh id and is on.
    std::optional<TriggerRule> finished(const TriggerRule* existing, const ApplicationNamer& applicationName) const;
    // The battery threshold as the readout shows it and the rule stores it.
    std::int64_t percent() const;

    // How tall the form's scroll area is: the form's height, at least 80, at most the main screen's visible
    // height less 280 (never under 280), or 520 without a screen.
    static double scrollHeight(double formHeight, std::optional<double> screenVisibleHeight);

    std::string name;
    ConditionKind conditionKind = ConditionKind::batteryBelow;
    double batteryPct = 20;
    std::string ssid;
    std::string bundleID;
    ActionKind actionKind = ActionKind::revealHidden;
    std::optional<rt::Uuid> profileID;
    std::optional<MenuBarItemID> itemID;
    Section lane = Section::shown;
    std::string message;
};

}  // namespace zorvel
