#include <gtest/gtest.h>

#include "ZorvelUI/Triggers/SceneParts.hpp"
#include "ZorvelUI/Triggers/RuleWords.hpp"
#include "ZorvelUI/Triggers/TriggersView.hpp"

namespace zorvel {
namespace {

using testsupport::item;
using testsupport::rule;
using C = TriggerCondition;
using A = TriggerAction;

class RuleWordsTest : public ::testing::Test {
protected:
    RuleWordsTest() {
        parts.installed["us.zoom.xos"] = "zoom.us";
        parts.items = {item("com.example.drop", "Dropit", "Dropit Sync"), item("com.example.blank", "Blanko", "")};
        parts.profiles.profiles.push_back(Profile{work, "Work", {}});
    }
    std::string sentence(C condition, A action) { return RuleWords::sentence(rule(condition, action), parts.scene()); }

    rt::Uuid work = rt::Uuid::random();
    testsupport::SceneParts parts;
};

TEST_F(RuleWordsTest, ConditionClauses) {
    const std::pair<C, std::string> rows[] = {
        {C::batteryBelow(20), "the battery is below 20%"},
        {C::batteryAbove(80), "the battery is above 80%"},
        {C::onBattery(), "running on battery"},
        {C::charging(), "plugged in"},
        {C::wifiSSID(" Caf\u00E9 \"5G\" "), "on the Wi-Fi network \u201C Caf\u00E9 \"5G\" \u201D"},
        {C::appRunning("us.zoom.xos"), "zoom.us is open"},
        {C::appFrontmost("com.unknown.app"), "com.unknown.app is in front"},
        {C::focusActive(), "a Focus is on"},
        {C::allOf({C::onBattery(), C::wifiSSID("Home")}), "on battery and Wi-Fi is \u201CHome\u201D"},
        {C::notOf(C::charging()), "not (plugged in)"},
    };
    const auto scene = parts.scene();
    for (const auto& [condition, clause] : rows) EXPECT_EQ(RuleWords::condition(condition, scene.applicationName), clause);
}

TEST_F(RuleWordsTest, ActionClausesNameItemsFromTheBarThenFromWhatTheRuleStored) {
    MenuBarItemID absentTitled{"com.gone", std::nullopt, "Old Title", 0};
    MenuBarItemID absentBlankTitle{"com.gone", std::nullopt, "", 1};
    MenuBarItemID absentInstalled{"us.zoom.xos", std::nullopt, std::nullopt, 0};
    MenuBarItemID absentUnknown{"com.nobody", std::nullopt, std::nullopt, 0};
    const std::pair<A, std::string> rows[] = {
        {A::revealHidden(), "reveal hidden items"},
        {A::hideHidden(), "hide hidden items"},
        {A::switchProfile(work), "switch to the Work profile"},
        {A::switchProfile(rt::Uuid::random()), "switch to a profile that no longer exists"},
        // In the bar: its title there, not the stored one; an empty title gives the application's name.
        {A::moveItem({"com.example.drop", std::nullopt, "stale", 0}, Section::alwaysHidden),
         "move Dropit Sync to Always Hidden"},
        {A::revealItem({"com.example.blank", std::nullopt, "stale", 0}), "open Blanko"},
        {A::moveItem(absentTitled, Section::hidden), "move Old Title to Hidden"},
        {A::revealItem(absentBlankTitle), "open "},
        {A::revealItem(absentInstalled), "open zoom.us"},
        {A::moveItem(absentUnknown, Section::shown), "move com.nobody to Shown"},
        {A::notify(""), "send you a notification"},
        {A::notify("   "), "tell you \u201C   \u201D"},
        {A::notify("<img src=x>"), "tell you \u201C<img src=x>\u201D"},
    };
    const auto scene = parts.scene();
    for (const auto& [action, clause] : rows) EXPECT_EQ(RuleWords::action(action, scene), clause);

    parts.profiles.profiles.clear();
    EXPECT_EQ(RuleWords::action(A::switchProfile(work), parts.scene()), "switch to a profile that no longer exists");
}

TEST_F(RuleWordsTest, AMessageThatEndsItsOwnSentenceGetsNoFullStop) {
    const std::pair<std::string, std::string> rows[] = {
        {"Charged.", "When plugged in, tell you \u201CCharged.\u201D"},
        {"Unplug!", "When plugged in, tell you \u201CUnplug!\u201D"},
        {"Unplug!  \t", "When plugged in, tell you \u201CUnplug!   \u201D"},
        {"Ready?", "When plugged in, tell you \u201CReady?\u201D"},
        {"Done", "When plugged in, tell you \u201CDone\u201D."},
        {"Done.\n", "When plugged in, tell you \u201CDone. \u201D."},
        {"", "When plugged in, send you a notification."},
        {"   ", "When plugged in, tell you \u201C   \u201D."},
    };
    for (const auto& [message, expected] : rows) EXPECT_EQ(sentence(C::charging(), A::notify(message)), expected);
    EXPECT_EQ(sentence(C::batteryBelow(20), A::revealHidden()), "When the battery is below 20%, reveal hidden items.");
}

TEST_F(RuleWordsTest, ANameFromOutsideCannotTurnTheRestOfTheSentenceAround) {
    parts.installed["com.example.shalom"] = "\u05E9\u05DC\u05D5\u05DD";
    parts.items.push_back(item("com.example.pop", "Pop", "Pop\u2069\u202E"));
    const std::pair<std::string, std::string> rows[] = {
        {sentence(C::wifiSSID("Caf\u00E9\u202E"), A::revealHidden()),
         "When on the Wi-Fi network \u201C\u2068Caf\u00E9\u202E\u2069\u201D, reveal hidden items."},
        {sentence(C::appFrontmost("com.example.shalom"), A::hideHidden()),
         "When \u2068\u05E9\u05DC\u05D5\u05DD\u2069 is in front, hide hidden items."},
        {sentence(C::charging(), A::moveItem({"com.example.pop", std::nullopt, std::nullopt, 0}, Section::hidden)),
         "When plugged in, move \u2068Pop\u202E\u2069 to Hidden."},
        {sentence(C::charging(), A::notify("line one\nline two")), "When plugged in, tell you \u201Cline one line two\u201D."},
        {sentence(C::allOf({C::onBattery(), C::wifiSSID("Caf\u00E9\u202E")}), A::hideHidden()),
         "When on battery and Wi-Fi is \u201C\u2068Caf\u00E9\u202E\u2069\u201D, hide hidden items."},
    };
    for (const auto& [made, expected] : rows) EXPECT_EQ(made, expected);
    EXPECT_EQ(TriggersView::names({rule(C::charging(), A::hideHidden(), "\u202Eevil")}),
              "Your rule \u201C\u2068\u202Eevil\u2069\u201D");
}

TEST(TriggersViewNames, JoinsQuotedNamesByCount) {
    auto named = [](std::vector<std::string> names) {
        std::vector<TriggerRule> rules;
        for (auto& name : names) rules.push_back(rule(C::charging(), A::hideHidden(), name));
        return TriggersView::names(rules);
    };
    EXPECT_EQ(named({}), "Your rule ");
    EXPECT_EQ(named({"A"}), "Your rule \u201CA\u201D");
    EXPECT_EQ(named({"A", "B"}), "Your rules \u201CA\u201D and \u201CB\u201D");
    EXPECT_EQ(named({"A", "B", "C"}), "Your rules \u201CA\u201D, \u201CB\u201D, and \u201CC\u201D");
    EXPECT_EQ(named({"A", "B", "C", "D"}), "Your rules \u201CA\u201D, \u201CB\u201D, \u201CC\u201D, and \u201CD\u201D");
}

}  // namespace
}  // namespace zorvel
