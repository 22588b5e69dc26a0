#include <gtest/gtest.h>

#include "RuleLogReader.hpp"
#include "SimulatedRuleServices.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestBundle.hpp"
#include "ZorvelUI/Rules/FocusGate.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"
#include "ZorvelUI/Rules/TriggerLog.hpp"

namespace zorvel {
namespace {

using platform::FocusAuthorizationStatus;
using platform::LocationAuthorizationStatus;

const rt::Uuid lowBattery = *rt::Uuid::parse("0F8E7A52-3C1B-4D2E-9A6F-1B2C3D4E5F60");
const rt::Uuid atWork = *rt::Uuid::parse("A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF");
const rt::Uuid deleted = *rt::Uuid::parse("5D41402A-BC4B-4A76-B971-9D911017C592");

class TriggerLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        mac.notifications->setSettings({platform::NotificationAuthorizationStatus::authorized});
        notifier->refresh();
        mac.loop.runUntilIdle();
    }
    void note(const TriggerStep& step, const TriggerContext& context, const std::set<rt::Uuid>& before) {
        log->note(step, rules, context, before, *locationGate, *focusGate, *notifier);
    }
    std::vector<rt::json::Value> records() const { return testing::ruleLogRecords(*log); }

    testing::SimulatedRuleServices mac;
    testsupport::TemporaryFolder folder;
    std::shared_ptr<TriggerLog> log = std::make_shared<TriggerLog>(
        mac.loop, ZorvelPaths::at(folder.path() / "Zorvel"), testing::TestBundle::application());
    std::shared_ptr<FocusGate> focusGate = FocusGate::create(mac.loop, mac.focus, mac.urls);
    std::shared_ptr<LocationGate> locationGate = LocationGate::create(mac.loop, mac.location, mac.urls);
    std::shared_ptr<Notifier> notifier =
        Notifier::create(mac.loop, mac.notifications, testing::TestBundle::application(), mac.urls, log);
    std::vector<TriggerRule> rules = {
        {lowBattery, "Low battery", true, TriggerCondition::batteryBelow(20), TriggerAction::revealHidden()},
        {atWork, "At work", true, TriggerCondition::wifiSSID("Office"), TriggerAction::notify("Hello")},
    };
};

TEST_F(TriggerLogTest, AStepThatOnlyPausesARuleWritesOneCompactRecord) {
    TriggerStep step;
    step.newlySuspended = {lowBattery};
    step.suspended = {lowBattery};
    note(step, TriggerContext{}, {});
    EXPECT_EQ(
        rt::files::read(log->file()),
        R"({"at":"2026-01-01T09:00:00Z","context":{"battery":-1,"focus":"unreadable","notifications":true,)"
        R"("onBattery":false,"pluggedIn":true,"wifi":"unreadable"},"fired":[],"kind":"rules",)"
        R"("paused":[{"do":"revealHidden","rule":"0F8E7A52","when":"batteryBelow"}],"started":[],"stopped":[]})"
        "\n");
}

TEST_F(TriggerLogTest, ReferencesStartedStoppedAndFiredRules) {
    TriggerStep step;
    step.holding = {lowBattery, atWork};
    step.fired = {atWork};
    TriggerContext context;
    context.batteryPercent = 15;
    note(step, context, {lowBattery, deleted});
    auto record = records().at(0);
    EXPECT_EQ(record["started"], rt::json::parse(R"([{"do":"notify","rule":"A1B2C3D4","when":"wifiSSID"}])"));
    EXPECT_EQ(record["stopped"], rt::json::parse(R"([{"rule":"5D41402A"}])"));
    EXPECT_EQ(record["fired"], rt::json::parse(R"([{"do":"notify","rule":"A1B2C3D4","when":"wifiSSID"}])"));
    EXPECT_EQ(record["context"]["battery"], 15);

    // Nothing started, stopped, fired or paused: nothing is written.
    TriggerStep quiet;
    quiet.holding = {lowBattery};
    note(quiet, context, {lowBattery});
    EXPECT_EQ(records().size(), 1u);
}

TEST_F(TriggerLogTest, TheContextSaysWhatThePermissionsLetUsRead) {
    struct Row {
        const char* name;
        std::optional<std::string> ssid;
        LocationAuthorizationStatus location;
        FocusAuthorizationStatus focus;
        bool focusActive;
        const char* wifi;
        const char* focusText;
    };
    const Row rows[] = {
        {"nothing readable", std::nullopt, LocationAuthorizationStatus::denied,
         FocusAuthorizationStatus::denied, false, "unreadable", "unreadable"},
        {"no network", std::nullopt, LocationAuthorizationStatus::authorizedAlways,
         FocusAuthorizationStatus::authorized, false, "none", "off"},
        {"on a network", "Office", LocationAuthorizationStatus::denied, FocusAuthorizationStatus::authorized,
         true, "readable", "on"},
    };
    for (const auto& row : rows) {
        mac.location->changeInSystemSettings(row.location);
        mac.focus->setAuthorizationStatus(row.focus);
        focusGate->refresh();
        mac.loop.runUntilIdle();
        TriggerContext context;
        context.currentSSID = row.ssid;
        context.focusActive = row.focusActive;
        TriggerStep step;
        step.fired = {atWork};
        note(step, context, {});
        auto record = records().back()["context"];
        EXPECT_EQ(record["wifi"], row.wifi) << row.name;
        EXPECT_EQ(record["focus"], row.focusText) << row.name;
    }
}

TEST_F(TriggerLogTest, KeepsTheNewest400Records) {
    std::string full;
    for (int i = 1; i <= 400; ++i)
        full += R"({"kind":"notification","outcome":")" + std::to_string(i) + "\"}\n";
    rt::files::writeAtomically(log->file(), full);
    log->append({{"kind", "notification"}, {"outcome", "401"}});
    auto lines = records();
    ASSERT_EQ(lines.size(), 400u);
    EXPECT_EQ(lines.front()["outcome"], "2");
    EXPECT_EQ(lines.back()["outcome"], "401");
}

TEST_F(TriggerLogTest, ABareExecutableKeepsNoLog) {
    TriggerLog bare(mac.loop, ZorvelPaths::at(folder.path() / "Zorvel"),
                    testing::TestBundle::bareExecutable());
    bare.append({{"kind", "notification"}, {"outcome", "x"}});
    EXPECT_FALSE(std::filesystem::exists(bare.file()));
}

}  // namespace
}  // namespace zorvel
