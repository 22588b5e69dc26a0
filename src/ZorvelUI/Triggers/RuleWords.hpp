#pragma once

#include <string>
#include <vector>

#include "MenuBarEngine/MenuBarItem.hpp"
#include "MenuBarEngine/Section.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelUI/Triggers/RuleScene.hpp"

// Rules in plain words: "When the battery is below 20%, reveal hidden items."
namespace zorvel::RuleWords {

// The text between curly quotation marks, isolated as a name from outside (unicode::isolated).
std::string quoted(const std::string& text);
// "Shown", "Hidden", "Always Hidden".
std::string laneWord(Section lane);
// How lists name an item: its title when it has one, else its application's name.
std::string itemLabel(const MenuBarItem& item);
// A clause that follows "When ".
std::string condition(const TriggerCondition& condition, const ApplicationNamer& applicationName);
// The item as it is in the bar now, else as the rule stored it; a sentence isolates it (unicode::isolated).
std::string itemName(const MenuBarItemID& id, const RuleScene& scene);
std::string action(const TriggerAction& action, const RuleScene& scene);
// The whole sentence; a message that ends in its own punctuation ends it.
std::string sentence(const TriggerRule& rule, const RuleScene& scene);

}  // namespace zorvel::RuleWords
