#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZorvelCore/Rules/TriggerContext.hpp"
#include "ZorvelCore/Rules/TriggerRule.hpp"
#include "ZorvelUI/Triggers/RuleScene.hpp"
#include "ZorvelUI/Triggers/RuleStatus.hpp"

// The Triggers pane's words and what it shows, worked out from the rules, the rule context and the
// permissions; the view only lays them out.
namespace zorvel::TriggersView {

// The rules as the subject of a sentence: "Your rule “A”", "Your rules “A”, “B”, and “C”".
std::string names(const std::vector<TriggerRule>& rules);

// "No Rules Yet", "1 Rule", "12 Rules".
std::string kicker(std::size_t count);
// The paused banner's sentence after the model's notice.
std::string pausedText(const std::string& notice);
std::string switchHelp(bool enabled);

// What a banner's button does.
enum class Ask { notifications, notificationSettings, location, focus };

struct Banner {
    std::string symbol;
    std::string title;
    std::string text;
    std::string button;
    Ask ask;
    friend bool operator==(const Banner&, const Banner&) = default;
};

// The enabled rules that need each permission; only a rule's own condition counts, not one inside a
// compound condition.
std::vector<TriggerRule> notifyRules(const std::vector<TriggerRule>& rules);
std::vector<TriggerRule> wifiRules(const std::vector<TriggerRule>& rules);
std::vector<TriggerRule> focusRules(const std::vector<TriggerRule>& rules);
// One banner per permission that an enabled rule lacks, naming those rules.
std::vector<Banner> permissionBanners(const std::vector<TriggerRule>& rules, const RulePermissions& permissions);

struct Pill {
    std::string text;
    std::string symbol;
    friend bool operator==(const Pill&, const Pill&) = default;
};

// The Right Now card's line: battery and power (on a Mac with a battery), then the Wi-Fi network, or a
// button that asks for Location access when the name cannot be read.
struct Readout {
    std::vector<Pill> pills;
    bool asksForWifiName = false;
    friend bool operator==(const Readout&, const Readout&) = default;
};
Readout readout(const TriggerContext& context, const RulePermissions& permissions);

// The Focus row: a label while access is granted, else the button that asks for it.
struct FocusRow {
    bool granted = false;
    std::string text;
    std::string symbol;
    friend bool operator==(const FocusRow&, const FocusRow&) = default;
};
FocusRow focusRow(const TriggerContext& context, const RulePermissions& permissions);

// A rule offers "Send a Test" only when nothing needs fixing and it can tell the person something.
bool canTest(const TriggerRule& rule, const RuleStatus& status, const RulePermissions& permissions);
// What a test of the rule posts: its message, or its name when the message is empty.
std::string testMessage(const TriggerRule& rule);
// "Sent at 2:05 PM." after the last test of any rule, with a warning when a Focus can hold it back.
struct TestLine {
    std::string text;
    bool offersFocusSettings = false;
    friend bool operator==(const TestLine&, const TestLine&) = default;
};
std::optional<TestLine> testLine(const RulePermissions& permissions, const LocalCalendar& calendar);

}  // namespace zorvel::TriggersView
