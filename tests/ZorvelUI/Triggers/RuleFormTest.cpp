#include <gtest/gtest.h>

#include "ZorvelUI/Triggers/SceneParts.hpp"
#include "ZorvelUI/Triggers/RuleForm.hpp"

namespace zorvel {
namespace {

using testsupport::item;
using testsupport::rule;
using C = TriggerCondition;
using A = TriggerAction;
using CK = RuleForm::ConditionKind;
using AK = RuleForm::ActionKind;

class RuleFormTest : public ::testing::Test {
protected:
    RuleFormTest() {
        parts.items = {item("com.drop", "Dropit", "Dropit Sync")};
        parts.profiles.profiles.push_back(Profile{work, "Work", {}});
        parts.installed["us.zoom.xos"] = "zoom.us";
    }
    RuleForm seeded(const TriggerRule& seed) { return RuleForm::seeded(&seed, parts.items, parts.profiles); }
    ApplicationNamer names() { return parts.scene().applicationName; }

    rt::Uuid work = rt::Uuid::random();
    MenuBarItemID drop{"com.drop", std::nullopt, std::nullopt, 0};
    testsupport::SceneParts parts;
};

TEST_F(RuleFormTest, ABlankFormIsTheLowBatteryRevealAndSavesUnderItsConditionWords) {
    const auto form = RuleForm::seeded(nullptr, parts.items, parts.profiles);
    EXPECT_EQ(form.conditionKind, CK::batteryBelow);
    EXPECT_EQ(form.batteryPct, 20);
    EXPECT_EQ(form.actionKind, AK::revealHidden);
    EXPECT_EQ(form.sentence(parts.scene()), "When the battery is below 20%, reveal hidden items.");
    EXPECT_EQ(form.suggestedName(names()), "The battery is below 20%");
    const auto saved = form.finished(nullptr, names());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "The battery is below 20%");
    EXPECT_TRUE(saved->isEnabled);
    EXPECT_EQ(saved->condition, C::batteryBelow(20));
    EXPECT_EQ(saved->action, A::revealHidden());
}

TEST_F(RuleFormTest, SeedingFromARuleOrAnExample) {
    struct Row {
        TriggerRule seed;
        CK condition;
        AK action;
        double percent;
        std::string ssid, bundleID, message;
        std::optional<MenuBarItemID> item;
        std::optional<rt::Uuid> profile;
        Section lane;
    };
    const MenuBarItemID gone{"com.gone", std::nullopt, "Gone", 0};
    const Row rows[] = {
        {rule(C::batteryAbove(23), A::notify("Hi")), CK::batteryAbove, AK::notify, 23, "", "", "Hi", {}, {}, Section::shown},
        {rule(C::allOf({C::onBattery(), C::wifiSSID("Home")}), A::hideHidden()), CK::batteryBelow, AK::hideHidden, 20,
         "", "", "", {}, {}, Section::shown},
        {rule(C::notOf(C::batteryAbove(50)), A::hideHidden()), CK::batteryBelow, AK::hideHidden, 20, "", "", "", {}, {},
         Section::shown},
        {rule(C::wifiSSID(" Home "), A::moveItem(drop, Section::alwaysHidden)), CK::wifiSSID, AK::moveItem, 20,
         " Home ", "", "", drop, {}, Section::alwaysHidden},
        {rule(C::appFrontmost("us.zoom.xos"), A::moveItem(gone, Section::hidden)), CK::appFrontmost, AK::moveItem, 20,
         "", "us.zoom.xos", "", {}, {}, Section::hidden},
        {rule(C::focusActive(), A::revealItem(drop)), CK::focusActive, AK::revealItem, 20, "", "", "", drop, {},
         Section::shown},
        {rule(C::onBattery(), A::switchProfile(work)), CK::onBattery, AK::switchProfile, 20, "", "", "", {}, work,
         Section::shown},
        {rule(C::charging(), A::switchProfile(rt::Uuid::random())), CK::charging, AK::switchProfile, 20, "", "", "", {},
         {}, Section::shown},
    };
    for (const auto& row : rows) {
        const auto form = seeded(row.seed);
        SCOPED_TRACE(row.seed.condition.summary() + " / " + row.seed.action.summary());
        EXPECT_EQ(form.name, "Rule");
        EXPECT_EQ(form.conditionKind, row.condition);
        EXPECT_EQ(form.actionKind, row.action);
        EXPECT_EQ(form.batteryPct, row.percent);
        EXPECT_EQ(form.ssid, row.ssid);
        EXPECT_EQ(form.bundleID, row.bundleID);
        EXPECT_EQ(form.message, row.message);
        EXPECT_EQ(form.itemID, row.item);
        EXPECT_EQ(form.profileID, row.profile);
        EXPECT_EQ(form.lane, row.lane);
    }
}

TEST_F(RuleFormTest, AnEditKeepsItsIdAndSwitchAndAnExampleBecomesANewRule) {
    auto existing = rule(C::allOf({C::onBattery()}), A::hideHidden(), "Mine", false);
    auto form = seeded(existing);
    const auto edited = form.finished(&existing, names());
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->id, existing.id);
    EXPECT_FALSE(edited->isEnabled);
    EXPECT_EQ(edited->condition, C::batteryBelow(20));

    const auto example = rule(C::batteryAbove(23), A::notify("Hi"), "Example", false);
    const auto made = seeded(example).finished(nullptr, names());
    ASSERT_TRUE(made);
    EXPECT_NE(made->id, example.id);
    EXPECT_TRUE(made->isEnabled);
    EXPECT_EQ(made->condition, C::batteryAbove(23));
}

TEST_F(RuleFormTest, WhatEachKindNeedsBeforeItBuilds) {
    RuleForm form;
    form.conditionKind = CK::wifiSSID;
    for (const char* blank : {"", "   ", "\t \u2003"}) {
        form.ssid = blank;
        EXPECT_FALSE(form.buildCondition()) << blank;
    }
    EXPECT_FALSE(form.isValid());
    EXPECT_EQ(form.sentence(parts.scene()), "When\u2026");
    EXPECT_EQ(form.suggestedName(names()), "On a Wi-Fi network");
    form.ssid = "  Caf\u00E9\n ";
    EXPECT_EQ(form.buildCondition(), C::wifiSSID("Caf\u00E9\n"));

    form.conditionKind = CK::appRunning;
    EXPECT_FALSE(form.isValid());
    EXPECT_EQ(form.suggestedName(names()), "An app is open");
    form.conditionKind = CK::appFrontmost;
    EXPECT_EQ(form.suggestedName(names()), "An app is in front");
    form.bundleID = "us.zoom.xos";
    EXPECT_EQ(form.buildCondition(), C::appFrontmost("us.zoom.xos"));
    EXPECT_EQ(form.suggestedName(names()), "Zoom.us is in front");

    form.actionKind = AK::moveItem;
    EXPECT_FALSE(form.buildAction());
    EXPECT_EQ(form.sentence(parts.scene()), "When zoom.us is in front, \u2026");
    form.itemID = drop;
    form.lane = Section::hidden;
    EXPECT_EQ(form.buildAction(), A::moveItem(drop, Section::hidden));
    EXPECT_EQ(form.sentence(parts.scene()), "When zoom.us is in front, move Dropit Sync to Hidden.");
    form.actionKind = AK::switchProfile;
    EXPECT_FALSE(form.buildAction());
    form.profileID = work;
    EXPECT_EQ(form.buildAction(), A::switchProfile(work));

    form.actionKind = AK::notify;
    form.message = "  \t";
    EXPECT_EQ(form.buildAction(), A::notify(""));
    EXPECT_TRUE(form.isValid());

    // Switching kinds keeps every field.
    form.conditionKind = CK::wifiSSID;
    EXPECT_EQ(form.buildCondition(), C::wifiSSID("Caf\u00E9\n"));
}

TEST_F(RuleFormTest, TheThresholdIsItsWholeNumberAndANameIsTrimmed) {
    RuleForm form;
    for (auto [pct, stored] : {std::pair{23.0, 23}, {97.9, 97}, {4.5, 4}, {20.0, 20}}) {
        form.batteryPct = pct;
        EXPECT_EQ(form.buildCondition(), C::batteryBelow(stored));
    }
    form.name = " \t ";
    EXPECT_EQ(form.finished(nullptr, names())->name, "The battery is below 20%");
    form.name = "  Low \t";
    EXPECT_EQ(form.finished(nullptr, names())->name, "Low");
}

TEST(RuleFormScroll, TheFormScrollsPastItsCap) {
    EXPECT_EQ(RuleForm::scrollHeight(900, std::nullopt), 520);
    EXPECT_EQ(RuleForm::scrollHeight(300, std::nullopt), 300);
    EXPECT_EQ(RuleForm::scrollHeight(10, std::nullopt), 80);
    EXPECT_EQ(RuleForm::scrollHeight(900, 500), 280);
    EXPECT_EQ(RuleForm::scrollHeight(900, 982), 702);
}

TEST(RuleFormKinds, RawValuesRoundTripAndLabelsReadAsTheMenus) {
    for (auto kind : RuleForm::conditionKinds) EXPECT_EQ(RuleForm::conditionKindNamed(RuleForm::rawValue(kind)), kind);
    for (auto kind : RuleForm::actionKinds) EXPECT_EQ(RuleForm::actionKindNamed(RuleForm::rawValue(kind)), kind);
    EXPECT_FALSE(RuleForm::conditionKindNamed("allOf"));
    EXPECT_EQ(RuleForm::menuLabel(AK::notify), "Send me a notification\u2026");
    EXPECT_EQ(RuleForm::hint(AK::revealItem), "Opens the item once, each time the condition becomes true.");
    EXPECT_EQ(RuleForm::hint(AK::switchProfile), "Holds while the condition is true, and undoes itself when it ends.");
}

}  // namespace
}  // namespace zorvel
