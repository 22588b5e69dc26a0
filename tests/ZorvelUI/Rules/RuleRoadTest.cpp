#include <gtest/gtest.h>

#include "RuleLogReader.hpp"
#include "SimulatedRuleServices.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TestBundle.hpp"
#include "ZorvelCore/Rules/TriggerEngine.hpp"
#include "ZorvelUI/Rules/LocationGate.hpp"
#include "ZorvelUI/Rules/Notifier.hpp"
#include "ZorvelUI/Rules/TriggerMonitors.hpp"

namespace zorvel {
namespace {

const rt::Uuid unpluggedRule = *rt::Uuid::parse("11111111-2222-4333-8444-555555555555");
const rt::Uuid lowBatteryRule = *rt::Uuid::parse("66666666-7777-4888-9999-AAAAAAAAAAAA");

// The whole road on the simulated Mac: a machine change becomes a context, the context one rule step, the
// step notifications and rule-log records, wired the way the app model wires them.
TEST(RuleRoad, AnUnplugThatLastsFiresItsRuleAndIsLogged) {
    testing::SimulatedRuleServices mac;
    testsupport::TemporaryFolder folder;
    mac.power->setLaptop(50, false, false);
    mac.notifications->setSettings({platform::NotificationAuthorizationStatus::authorized,
                                    platform::NotificationAlertStyle::banner,
                                    platform::NotificationSetting::enabled});
    const auto bundle = testing::TestBundle::application();
    auto log = std::make_shared<TriggerLog>(mac.loop, ZorvelPaths::at(folder.path()), bundle);
    auto focusGate = FocusGate::create(mac.loop, mac.focus, mac.urls);
    auto locationGate = LocationGate::create(mac.loop, mac.location, mac.urls);
    auto notifier = Notifier::create(mac.loop, mac.notifications, bundle, mac.urls, log);

    const std::vector<TriggerRule> rules = {
        {unpluggedRule, "Unplugged", true, TriggerCondition::onBattery(),
         TriggerAction::notify("On battery now")},
        {lowBatteryRule, "Low battery", true, TriggerCondition::batteryBelow(20),
         TriggerAction::revealHidden()},
    };
    TriggerRuntime runtime;
    std::set<rt::Uuid> holding;
    std::vector<TriggerStep> steps;
    auto monitors = TriggerMonitors::create(
        mac.loop, {mac.workspace, mac.distributed, mac.power, mac.wifi, focusGate},
        [&](const TriggerContext& context) {
            TriggerStep step =
                TriggerEngine::step(rules, context, mac.loop.now(), runtime);
            runtime = step.runtime;
            log->note(step, rules, context, holding, *locationGate, *focusGate, *notifier);
            holding = step.holding;
            for (const auto& action : step.oneShots)
                if (action.kind() == TriggerAction::Kind::notify) notifier->post(action.message());
            steps.push_back(step);
        });
    monitors->start();
    mac.loop.runUntilIdle();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].holding.empty());

    mac.loop.advance(rt::seconds(1));
    mac.power->setLaptop(50, false, true);
    mac.loop.advance(rt::seconds(10));
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_TRUE(testing::ruleLogRecords(*log).empty());

    mac.loop.advance(rt::seconds(0.5));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].fired, std::vector{unpluggedRule});
    ASSERT_EQ(mac.notifications->delivered().size(), 1u);
    EXPECT_EQ(mac.notifications->delivered()[0].request.content.body, "On battery now");

    mac.loop.advance(rt::seconds(20));
    mac.power->setLaptop(15, false, true);
    mac.loop.runUntilIdle();
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(steps[2].activeOverrides.size(), 1u);
    EXPECT_EQ(steps[2].activeOverrides[0].id, lowBatteryRule);
    EXPECT_TRUE(steps[2].fired.empty());

    auto records = testing::ruleLogRecords(*log);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "rules");
    EXPECT_EQ(records[0]["started"],
              rt::json::parse(R"([{"do":"notify","rule":"11111111","when":"onBattery"}])"));
    EXPECT_EQ(records[0]["fired"], records[0]["started"]);
    EXPECT_EQ(records[0]["context"]["battery"], 50);
    EXPECT_EQ(records[0]["at"], "2026-01-01T09:00:11Z");
    EXPECT_EQ(records[1]["outcome"], "accepted by macOS, time sensitive on");
    EXPECT_EQ(records[2]["started"],
              rt::json::parse(R"([{"do":"revealHidden","rule":"66666666","when":"batteryBelow"}])"));
    EXPECT_EQ(records[2]["context"]["battery"], 15);
}

}  // namespace
}  // namespace zorvel
