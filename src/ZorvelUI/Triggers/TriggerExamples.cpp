#include "ZorvelUI/Triggers/TriggerExamples.hpp"

namespace zorvel::TriggerExamples {

namespace {

Example example(std::string title, std::string why, std::string name, TriggerCondition condition,
                TriggerAction action) {
    return {std::move(title), std::move(why),
            TriggerRule{rt::Uuid::random(), std::move(name), true, std::move(condition), std::move(action)}};
}

}  // namespace

std::vector<Example> all(const std::optional<std::string>& likelyHotspot) {
    std::vector<Example> examples;
    examples.push_back(example("On your office Wi-Fi: switch profile",
                               "Your work layout sets itself up when you arrive.", "Office",
                               TriggerCondition::wifiSSID(""), TriggerAction::switchProfile(rt::Uuid::random())));
    examples.push_back(example("Battery above 80%: tell me", "A banner when it has charged enough to unplug.",
                               "Charged enough", TriggerCondition::batteryAbove(80),
                               TriggerAction::notify("Charged to 80%. You can unplug.")));
    examples.push_back(example("On battery: bring a tucked-away item into view",
                               "Keep an item in Hidden until you unplug.", "On battery", TriggerCondition::onBattery(),
                               TriggerAction::moveItem(MenuBarItemID{}, Section::shown)));
    examples.push_back(example("On your phone's hotspot: tell me",
                               "A banner when you join your phone's hotspot instead of your usual Wi-Fi.", "Hotspot",
                               TriggerCondition::wifiSSID(likelyHotspot.value_or("")),
                               TriggerAction::notify("You're on your hotspot, not Wi-Fi.")));
    examples.push_back(example("Battery below 20%: reveal hidden items",
                               "So the icons that show power and sync are in sight when it matters.", "Low battery",
                               TriggerCondition::batteryBelow(20), TriggerAction::revealHidden()));
    examples.push_back(example("Zoom in front: hide hidden items", "A tidy menu bar while you share your screen.",
                               "Screen sharing", TriggerCondition::appFrontmost("us.zoom.xos"),
                               TriggerAction::hideHidden()));
    return examples;
}

}  // namespace zorvel::TriggerExamples
