#include <gtest/gtest.h>

#include "ZorvelUI/Triggers/SceneParts.hpp"
#include "ZorvelUI/Triggers/RuleStatus.hpp"

namespace zorvel {
namespace {

using testsupport::item;
using testsupport::rule;
using C = TriggerCondition;
using A = TriggerAction;
using State = RuleStatus::State;
using Gate = RuleStatus::Gate;
using Fix = RuleStatus::Fix;
using Location = platform::LocationAuthorizationStatus;
using Focus = platform::FocusAuthorizationStatus;

// 14:05 UTC.
const rt::Date fired = rt::Date::fromUnix(1798466700);

TEST(RuleStatusTest, OffBeforePausedBeforeActiveBeforeWaiting) {
    testsupport::SceneParts parts;
    auto r = rule(C::charging(), A::revealHidden());
    auto status = [&] { return RuleStatus::of(r, parts.scene()); };
    EXPECT_EQ(status(), (RuleStatus{State::waiting, "WAITING", "This Mac is on battery.", std::nullopt}));
    parts.active.insert(r.id);
    EXPECT_EQ(status(), (RuleStatus{State::active, "ACTIVE NOW", "Your hidden items are showing.", std::nullopt}));
    parts.suspended.insert(r.id);
    EXPECT_EQ(status(), (RuleStatus{State::paused, "PAUSED",
                                    "It was switching on and off too fast. It resumes in a minute.", std::nullopt}));
    r.isEnabled = false;
    EXPECT_EQ(status(),
              (RuleStatus{State::off, "OFF", "Zorvel ignores this rule until you switch it on.", std::nullopt}));
}

TEST(RuleStatusTest, ActiveDetailByAction) {
    testsupport::SceneParts parts;
    parts.items = {item("com.drop", "Dropit", "Dropit Sync")};
    parts.permissions.notificationsAllowed = true;
    const MenuBarItemID drop{"com.drop", std::nullopt, std::nullopt, 0};
    struct Row {
        A action;
        bool hasFired;
        std::string detail;
    };
    const Row rows[] = {
        {A::hideHidden(), false, "Your hidden items are tucked away."},
        {A::moveItem(drop, Section::alwaysHidden), false, "Dropit Sync is in Always Hidden."},
        {A::revealItem(drop), true, "Opened Dropit Sync at 2:05\u202FPM."},
        {A::revealItem(drop), false, ""},
        {A::switchProfile(rt::Uuid::random()), true, ""},
        {A::notify("Hi"), true, "Told you at 2:05\u202FPM."},
        {A::notify("Hi"), false, "It tells you the next time this starts."},
    };
    for (const auto& row : rows) {
        auto r = rule(C::charging(), row.action);
        parts.active = {r.id};
        parts.firedAt.clear();
        if (row.hasFired) parts.firedAt[r.id] = fired;
        const auto status = RuleStatus::of(r, parts.scene());
        EXPECT_EQ(status.state, State::active);
        EXPECT_EQ(status.detail, row.detail) << row.action.summary();
        EXPECT_FALSE(status.fix);
    }
}

TEST(RuleStatusTest, AnActiveNotificationRuleAsksForThePermissionItLacks) {
    testsupport::SceneParts parts;
    auto r = rule(C::charging(), A::notify("Hi"));
    parts.active = {r.id};
    parts.firedAt[r.id] = fired;
    struct Row {
        bool allowed, refused;
        std::string detail;
        std::optional<Fix> fix;
    };
    const Row rows[] = {
        {false, true, "macOS is blocking Zorvel's notifications.", Fix{"Open Notification Settings", Gate::notifications}},
        {false, false, "Zorvel needs your OK to show notifications.", Fix{"Allow Notifications\u2026", Gate::notifications}},
        {true, false, "Told you at 2:05\u202FPM.", std::nullopt},
    };
    for (const auto& row : rows) {
        parts.permissions.notificationsAllowed = row.allowed;
        parts.permissions.notificationsRefused = row.refused;
        const auto status = RuleStatus::of(r, parts.scene());
        EXPECT_EQ(status.detail, row.detail);
        EXPECT_EQ(status.fix, row.fix);
    }
}

TEST(RuleStatusTest, WaitingDetailAndFixByConditionContextAndPermission) {
    struct Row {
        C condition;
        std::function<void(testsupport::SceneParts&)> setUp;
        std::string detail;
        std::optional<Fix> fix;
    };
    auto on = [](std::string ssid) { return [ssid](testsupport::SceneParts& p) { p.context.currentSSID = ssid; }; };
    auto location = [](Location status) {
        return [status](testsupport::SceneParts& p) { p.permissions.location = status; };
    };
    auto focus = [](Focus status) { return [status](testsupport::SceneParts& p) { p.permissions.focus = status; }; };
    auto nothing = [](testsupport::SceneParts&) {};
    const Row rows[] = {
        {C::batteryBelow(20), nothing, "This Mac has no battery.", std::nullopt},
        {C::batteryAbove(80), [](auto& p) { p.context.batteryPercent = 64; }, "The battery is at 64%.", std::nullopt},
        {C::onBattery(), nothing, "This Mac is plugged in.", std::nullopt},
        {C::charging(), nothing, "This Mac is on battery.", std::nullopt},
        // A right-to-left mark in the name is isolated with it.
        {C::wifiSSID("Office"), on("Home \u201C\u200F"),
         "You're on \u201C\u2068Home \u201C\u200F\u2069\u201D, not \u201COffice\u201D.", std::nullopt},
        {C::wifiSSID("Office"), location(Location::authorizedAlways), "This Mac isn't on Wi-Fi.", std::nullopt},
        {C::wifiSSID("Office"), location(Location::notDetermined),
         "Zorvel can't see which Wi-Fi you're on without Location access.",
         Fix{"Allow Location Access\u2026", Gate::location}},
        {C::wifiSSID("Office"), location(Location::denied),
         "Zorvel can't see which Wi-Fi you're on without Location access.", Fix{"Open Location Settings", Gate::location}},
        {C::wifiSSID("Office"), location(Location::restricted),
         "Zorvel can't see which Wi-Fi you're on without Location access.", Fix{"Open Location Settings", Gate::location}},
        {C::appRunning("us.zoom.xos"), nothing, "zoom.us isn't open.", std::nullopt},
        {C::appFrontmost("com.nobody"), nothing, "com.nobody isn't in front.", std::nullopt},
        {C::focusActive(), focus(Focus::authorized), "No Focus is on, or the one on doesn't share its Focus status.",
         std::nullopt},
        {C::focusActive(), focus(Focus::notDetermined), "Zorvel can't see whether a Focus is on until you allow it.",
         Fix{"Allow Focus Status\u2026", Gate::focus}},
        {C::focusActive(), focus(Focus::denied), "Zorvel can't see whether a Focus is on until you allow it.",
         Fix{"Open Focus Settings", Gate::focus}},
        {C::allOf({C::wifiSSID("Office")}), nothing, "", std::nullopt},
        {C::notOf(C::focusActive()), nothing, "", std::nullopt},
    };
    for (const auto& row : rows) {
        testsupport::SceneParts parts;
        parts.installed["us.zoom.xos"] = "zoom.us";
        row.setUp(parts);
        const auto status = RuleStatus::of(rule(row.condition, A::revealHidden()), parts.scene());
        EXPECT_EQ(status.state, State::waiting);
        EXPECT_EQ(status.tag, "WAITING");
        EXPECT_EQ(status.detail, row.detail) << row.condition.summary();
        EXPECT_EQ(status.fix, row.fix) << row.condition.summary();
    }
}

}  // namespace
}  // namespace zorvel
