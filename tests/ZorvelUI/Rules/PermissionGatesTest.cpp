#include <gtest/gtest.h>

#include "SimulatedRuleServices.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"

namespace zorvel {
namespace {

using platform::FocusAuthorizationStatus;
using platform::LocationAuthorizationStatus;

struct Counters {
    int changes = 0;
    int statusChanges = 0;
};

template <typename Gate>
void count(Gate& gate, Counters& counters) {
    gate.onChange = [&counters] { ++counters.changes; };
    gate.onStatusChanged = [&counters] { ++counters.statusChanges; };
}

TEST(FocusGate, RequestAsksThePersonOnceAndReportsEveryAnswer) {
    testing::SimulatedRuleServices mac;
    mac.focus->setPromptAnswer(FocusAuthorizationStatus::authorized, rt::seconds(4));
    auto gate = FocusGate::create(mac.loop, mac.focus, mac.urls);
    Counters counters;
    count(*gate, counters);

    gate->request();
    mac.loop.advance(rt::seconds(3));
    EXPECT_EQ(gate->status(), FocusAuthorizationStatus::notDetermined);
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(gate->status(), FocusAuthorizationStatus::authorized);
    EXPECT_EQ(counters.changes, 1);
    EXPECT_EQ(counters.statusChanges, 1);

    // Already authorized: asked again, and the answer is reported though nothing changed.
    gate->request();
    mac.loop.runUntilIdle();
    EXPECT_EQ(mac.focus->requestCount(), 2);
    EXPECT_EQ(counters.changes, 2);
    EXPECT_EQ(counters.statusChanges, 1);
    EXPECT_TRUE(mac.urls->urls().empty());
}

TEST(FocusGate, RefusedPermissionOpensTheFocusPrivacyPage) {
    for (auto status : {FocusAuthorizationStatus::denied, FocusAuthorizationStatus::restricted}) {
        testing::SimulatedRuleServices mac;
        mac.focus->setAuthorizationStatus(status);
        auto gate = FocusGate::create(mac.loop, mac.focus, mac.urls);
        gate->request();
        mac.loop.runUntilIdle();
        EXPECT_EQ(mac.focus->requestCount(), 0);
        EXPECT_EQ(mac.urls->urls(),
                  std::vector<std::string>{
                      "x-apple.systempreferences:com.apple.preference.security?Privacy_Focus"});
    }
}

TEST(FocusGate, RefreshReportsOnlyChangesAndFocusNeedsThePermission) {
    testing::SimulatedRuleServices mac;
    auto gate = FocusGate::create(mac.loop, mac.focus, mac.urls);
    Counters counters;
    count(*gate, counters);
    mac.focus->setFocused(true);
    EXPECT_FALSE(gate->isFocused());

    gate->refresh();
    EXPECT_EQ(counters.changes, 0);

    // A change made in System Settings is learnt only through a refresh.
    mac.focus->setAuthorizationStatus(FocusAuthorizationStatus::authorized);
    EXPECT_FALSE(gate->isFocused());
    gate->refresh();
    EXPECT_EQ(counters.changes, 1);
    EXPECT_EQ(counters.statusChanges, 1);
    EXPECT_TRUE(gate->isFocused());
}

TEST(LocationGate, IsAuthorizedOnlyForAlways) {
    const std::pair<LocationAuthorizationStatus, bool> rows[] = {
        {LocationAuthorizationStatus::notDetermined, false},
        {LocationAuthorizationStatus::restricted, false},
        {LocationAuthorizationStatus::denied, false},
        {LocationAuthorizationStatus::authorizedAlways, true},
    };
    for (auto [status, authorized] : rows) {
        testing::SimulatedRuleServices mac;
        mac.location->changeInSystemSettings(status);
        mac.loop.runUntilIdle();
        EXPECT_EQ(LocationGate::create(mac.loop, mac.location, mac.urls)->isAuthorized(), authorized);
    }
}

TEST(LocationGate, FollowsThePromptAndSystemSettingsThroughItsDelegate) {
    testing::SimulatedRuleServices mac;
    mac.location->setPromptAnswer(LocationAuthorizationStatus::authorizedAlways, rt::seconds(2));
    auto gate = LocationGate::create(mac.loop, mac.location, mac.urls);
    Counters counters;
    count(*gate, counters);

    gate->request();
    mac.loop.advance(rt::seconds(2));
    EXPECT_TRUE(gate->isAuthorized());
    EXPECT_EQ(counters.changes, 1);

    mac.location->changeInSystemSettings(LocationAuthorizationStatus::denied);
    mac.loop.runUntilIdle();
    EXPECT_EQ(gate->status(), LocationAuthorizationStatus::denied);
    EXPECT_EQ(counters.changes, 2);
    EXPECT_EQ(counters.statusChanges, 2);

    gate->request();
    EXPECT_EQ(mac.location->requestCount(), 1);
    EXPECT_EQ(mac.urls->urls(),
              std::vector<std::string>{
                  "x-apple.systempreferences:com.apple.preference.security?Privacy_LocationServices"});
}

}  // namespace
}  // namespace zorvel
