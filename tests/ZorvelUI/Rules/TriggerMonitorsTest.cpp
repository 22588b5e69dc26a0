#include <gtest/gtest.h>

#include "SimulatedRuleServices.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/TriggerMonitors.hpp"

namespace zorvel {
namespace {

using platform::FocusAuthorizationStatus;
using platform::LocationAuthorizationStatus;

class TriggerMonitorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        mac.power->setLaptop(100, false, false);
        sim::ApplicationSpec mail;
        mail.bundleIdentifier = "com.example.mail";
        mail.running = false;
        mac.applications.add(mail);
        sim::ApplicationSpec helper;  // a process without a bundle identifier
        helper.name = "Helper";
        helper.running = false;
        mac.applications.add(helper);
        mac.loop.runUntilIdle();
    }

    void start() {
        focusGate = FocusGate::create(mac.loop, mac.focus, mac.urls);
        monitors = TriggerMonitors::create(
            mac.loop, {mac.workspace, mac.distributed, mac.power, mac.wifi, focusGate},
            [this](const TriggerContext& context) { emitted.push_back(context); });
        monitors->onTick = [this] { ++ticks; };
        monitors->start();
    }
    // Moves the virtual clock to `seconds` after the start.
    void at(double seconds) { mac.loop.advance(rt::seconds(seconds) - mac.loop.now().time_since_epoch()); }

    testing::SimulatedRuleServices mac;
    std::shared_ptr<FocusGate> focusGate;
    std::shared_ptr<TriggerMonitors> monitors;
    std::vector<TriggerContext> emitted;
    int ticks = 0;
};

TEST_F(TriggerMonitorsTest, StartRegistersEverythingAndEmitsAtOnceEvenOnBattery) {
    mac.power->setLaptop(42, false, true);
    start();
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_TRUE(emitted[0].isOnBattery);
    EXPECT_FALSE(emitted[0].isPluggedIn);
    EXPECT_EQ(emitted[0].batteryPercent, 42);
    EXPECT_EQ(mac.distributed->observerCount("com.apple.donotdisturb.stateChanged"), 1u);
    EXPECT_TRUE(mac.wifi->isMonitoring(platform::WiFiEventType::ssidDidChange));
    EXPECT_TRUE(mac.wifi->isMonitoring(platform::WiFiEventType::linkDidChange));
}

TEST_F(TriggerMonitorsTest, AShortUnplugNeverReachesTheRules) {
    start();
    at(1);
    mac.power->setLaptop(99, false, true);
    at(4);
    mac.power->setLaptop(99, true, false);
    at(60);
    // Plugged in again: only the charging state changed, never the power source.
    for (const auto& context : emitted) EXPECT_FALSE(context.isOnBattery);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_TRUE(emitted[1].isCharging);
    EXPECT_EQ(emitted[1].batteryPercent, 99);
}

TEST_F(TriggerMonitorsTest, ALastingUnplugIsLetThroughAfterTheHold) {
    start();
    at(1);
    mac.power->setLaptop(80, false, true);
    mac.loop.runUntilIdle();
    EXPECT_EQ(emitted.size(), 1u);

    // Other fields stay current during the hold; the power part keeps its last values.
    at(2);
    mac.applications.launch("com.example.mail");
    mac.loop.runUntilIdle();
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_FALSE(emitted[1].isOnBattery);
    EXPECT_TRUE(emitted[1].isPluggedIn);
    EXPECT_EQ(emitted[1].batteryPercent, 100);
    EXPECT_TRUE(emitted[1].isRunning("com.example.mail"));

    at(11.4);
    EXPECT_EQ(emitted.size(), 2u);
    at(11.5);
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_TRUE(emitted[2].isOnBattery);
    EXPECT_FALSE(emitted[2].isPluggedIn);
    EXPECT_EQ(emitted[2].batteryPercent, 80);
    at(60);
    EXPECT_EQ(emitted.size(), 3u);
}

TEST_F(TriggerMonitorsTest, ApplicationSignalsEmitOnlyRealChanges) {
    start();
    struct Step {
        const char* name;
        std::function<void()> act;
        bool emits;
    };
    const Step steps[] = {
        {"launch", [&] { mac.applications.launch("com.example.mail"); }, true},
        {"launch without bundle id", [&] { mac.applications.launch("Helper"); }, false},
        {"activate", [&] { mac.applications.activate("com.example.mail"); }, true},
        {"a notification that changes nothing",
         [&] { mac.distributed->post("com.apple.donotdisturb.stateChanged"); }, false},
        {"activate one without bundle id", [&] { mac.applications.activate("Helper"); }, true},
        {"quit the frontmost one without bundle id", [&] { mac.applications.quit("Helper"); }, false},
        {"quit", [&] { mac.applications.quit("com.example.mail"); }, true},
    };
    for (const auto& step : steps) {
        std::size_t before = emitted.size();
        step.act();
        mac.loop.runUntilIdle();
        EXPECT_EQ(emitted.size() - before, step.emits ? 1u : 0u) << step.name;
    }
    EXPECT_FALSE(emitted.back().isRunning("com.example.mail"));
    EXPECT_FALSE(emitted.back().frontmostBundleID);
}

TEST_F(TriggerMonitorsTest, FocusIsSeenByThePollWithoutANotificationAndOnlyWithPermission) {
    mac.focus->setAuthorizationStatus(FocusAuthorizationStatus::authorized);
    mac.focus->setPostsDoNotDisturbNotification(false);
    start();
    at(1);
    mac.focus->setFocused(true);
    at(4.9);
    EXPECT_EQ(emitted.size(), 1u);
    at(5);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_TRUE(emitted[1].focusActive);

    // With the notification the change is seen at once.
    mac.focus->setPostsDoNotDisturbNotification(true);
    mac.focus->setFocused(false);
    mac.loop.runUntilIdle();
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_FALSE(emitted[2].focusActive);

    // Without the permission a Focus is never seen.
    mac.focus->setAuthorizationStatus(FocusAuthorizationStatus::denied);
    focusGate->refresh();
    mac.focus->setFocused(true);
    at(60);
    EXPECT_FALSE(emitted.back().focusActive);
    EXPECT_EQ(emitted.size(), 3u);
}

TEST_F(TriggerMonitorsTest, TicksEveryFiveSecondsAndTakesAFullSnapshotEveryFourth) {
    // Without Wi-Fi events a new network is found only by the full snapshot at 20 s.
    mac.location->changeInSystemSettings(LocationAuthorizationStatus::authorizedAlways);
    mac.wifi->setMonitoringFails(true);
    start();
    at(1);
    mac.wifi->join("Office");
    at(19.9);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(emitted.size(), 1u);
    at(20);
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted[1].currentSSID, "Office");
    at(60);
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(emitted.size(), 2u);
}

TEST_F(TriggerMonitorsTest, WiFiEventsFromTheirOwnThreadRebuildOnTheMainLoop) {
    mac.location->changeInSystemSettings(LocationAuthorizationStatus::authorizedAlways);
    start();
    mac.wifi->join("Home");
    mac.loop.runUntilIdle();
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted[1].currentSSID, "Home");
    mac.wifi->disconnect();
    mac.loop.runUntilIdle();
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_FALSE(emitted[2].currentSSID);
}

TEST_F(TriggerMonitorsTest, TheNetworkNameAppearsWhenLocationAccessIsGranted) {
    start();
    mac.wifi->join("Home");
    mac.loop.runUntilIdle();
    EXPECT_EQ(emitted.size(), 1u);
    EXPECT_FALSE(emitted[0].currentSSID);

    auto locationGate = LocationGate::create(mac.loop, mac.location, mac.urls);
    locationGate->onChange = [weak = std::weak_ptr(monitors)] {
        if (auto monitors = weak.lock()) monitors->rebuild();
    };
    mac.location->changeInSystemSettings(LocationAuthorizationStatus::authorizedAlways);
    mac.loop.runUntilIdle();
    ASSERT_EQ(emitted.size(), 2u);
    EXPECT_EQ(emitted[1].currentSSID, "Home");
}

TEST_F(TriggerMonitorsTest, DestroyedMonitorsLeaveNoRegistrationBehind) {
    start();
    at(1);
    mac.power->setLaptop(100, false, true);  // starts a delayed re-check
    mac.loop.runUntilIdle();
    monitors.reset();
    EXPECT_EQ(mac.distributed->observerCount("com.apple.donotdisturb.stateChanged"), 0u);
    mac.applications.launch("com.example.mail");
    mac.wifi->join("Home");
    mac.focus->setFocused(true);
    at(60);
    EXPECT_EQ(emitted.size(), 1u);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace zorvel
