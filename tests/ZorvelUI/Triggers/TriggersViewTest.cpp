#include <gtest/gtest.h>

#include "ZorvelUI/Triggers/SceneParts.hpp"
#include "ZorvelUI/Triggers/TriggersView.hpp"

namespace zorvel {
namespace {

using testsupport::rule;
using C = TriggerCondition;
using A = TriggerAction;
using Ask = TriggersView::Ask;
using Location = platform::LocationAuthorizationStatus;
using Focus = platform::FocusAuthorizationStatus;

TEST(TriggersViewText, KickerPausedTextAndSwitchHelp) {
    EXPECT_EQ(TriggersView::kicker(0), "No Rules Yet");
    EXPECT_EQ(TriggersView::kicker(1), "1 Rule");
    EXPECT_EQ(TriggersView::kicker(12), "12 Rules");
    EXPECT_EQ(TriggersView::pausedText("Dim was paused: it was switching on and off too fast."),
              "Dim was paused: it was switching on and off too fast. It resumes by itself in a minute.");
    EXPECT_EQ(TriggersView::switchHelp(true), "On: Zorvel acts when this happens. Click to turn it off.");
    EXPECT_EQ(TriggersView::switchHelp(false), "Off: Zorvel ignores this rule. Click to turn it on.");
}

std::vector<std::string> titles(const std::vector<TriggersView::Banner>& banners) {
    std::vector<std::string> found;
    for (const auto& banner : banners) found.push_back(banner.symbol + " " + banner.button);
    return found;
}

TEST(TriggersViewBanners, OneBannerPerMissingPermissionThatAnEnabledRuleNeeds) {
    const std::vector<TriggerRule> rules{
        rule(C::charging(), A::notify("Hi"), "Ping"),
        rule(C::charging(), A::notify(""), "Off ping", false),
        rule(C::wifiSSID("Office"), A::hideHidden(), "Office"),
        rule(C::allOf({C::wifiSSID("Home"), C::focusActive()}), A::hideHidden(), "Nested"),
        rule(C::focusActive(), A::notify("Focus"), "Focus"),
    };
    struct Row {
        RulePermissions permissions;
        std::vector<std::string> banners;
    };
    const Row rows[] = {
        {{}, {"bell.badge Allow Notifications\u2026", "wifi.exclamationmark Allow Location Access\u2026",
              "moon Allow Focus Status\u2026"}},
        {{.notificationsRefused = true, .location = Location::denied, .focus = Focus::restricted},
         {"bell.badge Open Notification Settings", "wifi.exclamationmark Open Location Settings",
          "moon Open Focus Settings"}},
        {{.notificationsAllowed = true, .bannersOff = true, .location = Location::restricted,
          .focus = Focus::authorized},
         {"bell.slash Open Notification Settings", "wifi.exclamationmark Open Location Settings"}},
        {{.notificationsAllowed = true, .location = Location::authorizedAlways, .focus = Focus::authorized}, {}},
    };
    for (const auto& row : rows) EXPECT_EQ(titles(TriggersView::permissionBanners(rules, row.permissions)), row.banners);

    const auto banners = TriggersView::permissionBanners(rules, {});
    EXPECT_EQ(banners[0].text, "Your rules \u201CPing\u201D and \u201CFocus\u201D can't tell you anything until macOS "
                               "lets Zorvel show notifications.");
    EXPECT_EQ(banners[0].ask, Ask::notifications);
    EXPECT_TRUE(banners[1].text.starts_with("Your rule \u201COffice\u201D can't start until Zorvel can see"));
    EXPECT_EQ(banners[1].ask, Ask::location);
    EXPECT_EQ(banners[2].ask, Ask::focus);
    const auto bannersOff = TriggersView::permissionBanners(rules, {.notificationsAllowed = true, .bannersOff = true});
    EXPECT_EQ(bannersOff[0].ask, Ask::notificationSettings);
}

TEST(TriggersViewReadout, BatteryPowerAndTheWiFiPlace) {
    using Pill = TriggersView::Pill;
    struct Row {
        TriggerContext context;
        RulePermissions permissions;
        std::vector<Pill> pills;
        bool asks;
    };
    auto context = [](std::optional<std::int64_t> percent, bool charging, bool onBattery,
                      std::optional<std::string> ssid) {
        TriggerContext c;
        c.batteryPercent = percent;
        c.isCharging = charging;
        c.isOnBattery = onBattery;
        c.currentSSID = std::move(ssid);
        return c;
    };
    const RulePermissions granted{.location = Location::authorizedAlways};
    const Row rows[] = {
        {context(82, false, false, "Home \"5G\"\u200F"), {},
         {{"82%", "battery.100"}, {"Plugged in", "powerplug"}, {"Home \"5G\"\u200F", "wifi"}}, false},
        {context(40, false, true, std::nullopt), granted,
         {{"40%", "battery.100"}, {"On battery", "bolt.slash"}, {"No Wi-Fi", "wifi.slash"}}, false},
        {context(40, true, true, std::nullopt), {}, {{"40%", "battery.100"}, {"Charging", "bolt.slash"}}, true},
        {context(std::nullopt, true, false, std::nullopt), {}, {}, true},
        {context(std::nullopt, false, false, "Cafe"), {}, {{"Cafe", "wifi"}}, false},
    };
    for (const auto& row : rows) {
        const auto line = TriggersView::readout(row.context, row.permissions);
        EXPECT_EQ(line.pills, row.pills);
        EXPECT_EQ(line.asksForWifiName, row.asks);
    }
}

TEST(TriggersViewReadout, FocusRowShowsTheStateOnlyWithAccess) {
    TriggerContext focused;
    focused.focusActive = true;
    using Row = TriggersView::FocusRow;
    EXPECT_EQ(TriggersView::focusRow(focused, {.focus = Focus::authorized}), (Row{true, "A Focus is on", "moon.fill"}));
    EXPECT_EQ(TriggersView::focusRow({}, {.focus = Focus::authorized}), (Row{true, "No Focus is on", "moon"}));
    EXPECT_EQ(TriggersView::focusRow(focused, {.focus = Focus::notDetermined}), (Row{false, "Allow Focus Status\u2026", ""}));
    EXPECT_EQ(TriggersView::focusRow(focused, {.focus = Focus::denied}), (Row{false, "Open Focus Settings", ""}));
}

TEST(TriggersViewTests, OnlyAnEnabledAllowedNotificationRuleWithNothingToFixIsTestable) {
    testsupport::SceneParts parts;
    parts.permissions.notificationsAllowed = true;
    auto notify = rule(C::charging(), A::notify(""), "Named");
    auto status = [&](const TriggerRule& r) { return RuleStatus::of(r, parts.scene()); };
    EXPECT_TRUE(TriggersView::canTest(notify, status(notify), parts.permissions));
    EXPECT_EQ(TriggersView::testMessage(notify), "Named");
    EXPECT_EQ(TriggersView::testMessage(rule(C::charging(), A::notify("  ."), "Named")), "  .");

    auto off = notify;
    off.isEnabled = false;
    EXPECT_FALSE(TriggersView::canTest(off, status(off), parts.permissions));
    auto reveal = rule(C::charging(), A::revealHidden());
    EXPECT_FALSE(TriggersView::canTest(reveal, status(reveal), parts.permissions));
    parts.permissions.notificationsAllowed = false;
    parts.active.insert(notify.id);
    EXPECT_TRUE(status(notify).fix);
    EXPECT_FALSE(TriggersView::canTest(notify, status(notify), parts.permissions));
}

TEST(TriggersViewTests, TheTestLineWarnsWhenAFocusCanHoldTheNotification) {
    const LocalCalendar calendar{"en_US", "UTC"};
    EXPECT_FALSE(TriggersView::testLine({}, calendar));
    RulePermissions permissions{.lastTestAt = rt::Date::fromUnix(1798466700)};
    EXPECT_EQ(TriggersView::testLine(permissions, calendar),
              (TriggersView::TestLine{"Sent at 2:05\u202FPM. A Focus can hold it in Notification Center.", true}));
    permissions.timeSensitiveOn = true;
    EXPECT_EQ(TriggersView::testLine(permissions, calendar), (TriggersView::TestLine{"Sent at 2:05\u202FPM.", false}));
}

}  // namespace
}  // namespace zorvel
