#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

const Lanes selfHealingLanes{{"com.a"}, {"com.h"}, {"com.s1", "com.s2", "com.s3"}};

// The laptop and a 1000-point display whose bar stops drawing two shown apps until the agent restarts.
struct AgentRestartOnSim : ::testing::Test {
    GoldenGateOnSim mac{selfHealingLanes, 1000};
    void SetUp() override { mac.start(mac.wanted()); }
    void loseShownApps() {
        sim::AgentFaults faults;
        faults.lostApplications = {{2, {"com.s1", "com.s2"}}};
        mac.world->setAgentFaults(faults);
        mac.loop.advance(rt::seconds(1));  // the agent lays its bars out again
    }
    std::size_t killalls() const {
        std::size_t n = 0;
        for (const auto& launch : mac.launcher->launches())
            if (launch.executable == "/usr/bin/killall" && launch.arguments == std::vector<std::string>{"MenuBarAgent"})
                ++n;
        return n;
    }
};

TEST_F(AgentRestartOnSim, ADisplayLackingTwoShownAppsForTwentySecondsRestartsTheAgentOnceIn900Seconds) {
    loseShownApps();
    mac.run(mac.engine->refresh());
    EXPECT_EQ(killalls(), 0u) << "the first sighting only starts the clock";
    mac.loop.advance(rt::seconds(19));
    mac.run(mac.engine->refresh());
    EXPECT_EQ(killalls(), 0u);
    mac.loop.advance(rt::seconds(2));
    mac.run(mac.engine->refresh());
    ASSERT_EQ(killalls(), 1u);
    const auto restart = mac.events("menubaragent-restart");
    ASSERT_EQ(restart.size(), 1u);
    EXPECT_EQ(restart[0]["outcome"], "killall ran");
    EXPECT_EQ(restart[0]["drawn"][0], (rt::json::Value{"com.s1", "com.s2", "com.s3"}));
    EXPECT_EQ(restart[0]["drawn"][1], (rt::json::Value{"com.s3"}));
    auto retuckChecks = [&] {
        return std::ranges::count(mac.events("tuck-check"), rt::json::Value("menubaragent-restart"),
                                  [](const rt::json::Value& check) { return check["reason"]; });
    };
    mac.loop.advance(rt::seconds(4.9));
    EXPECT_EQ(retuckChecks(), 0);
    mac.loop.advance(rt::seconds(2));
    EXPECT_GE(retuckChecks(), 1) << "the tuck is applied again 5 s after the restart";
    EXPECT_TRUE(mac.shows("com.s1", 2)) << "the restarted agent draws them again";

    // Lost again: not before 900 s have passed since the restart.
    loseShownApps();
    for (int i = 0; i < 20; ++i) {
        mac.loop.advance(rt::seconds(40));
        mac.run(mac.engine->refresh());
    }
    EXPECT_EQ(killalls(), 1u);
    mac.loop.advance(rt::seconds(100));
    mac.run(mac.engine->refresh());
    EXPECT_EQ(killalls(), 2u);
}

TEST_F(AgentRestartOnSim, OneLostAppIsNoReason) {
    sim::AgentFaults faults;
    faults.lostApplications = {{2, {"com.s1"}}};
    mac.world->setAgentFaults(faults);
    for (int i = 0; i < 3; ++i) {
        mac.run(mac.engine->refresh());
        mac.loop.advance(rt::seconds(30));
    }
    EXPECT_EQ(killalls(), 0u);
}

// Outside a test host a refused tuck is also answered by seating: the icon is Command-dragged back.
struct SelfHealAfterRefusal : ::testing::Test {
    GoldenGateOnSim mac{selfHealingLanes};
    // The person Command-drags the icon in among the hidden lane's items and asks for a tuck.
    void misplaceTheIconAndTuck() {
        mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {1180, 10});
        mac.run(mac.engine->setHiddenRevealed(false, false));
        ASSERT_TRUE(mac.engine->hidingRefused());
    }
    std::vector<rt::json::Value> seatings() const { return mac.log("reconcile-log.jsonl", "seat-spacers"); }
};

TEST_F(SelfHealAfterRefusal, TwoSecondsAfterARefusedTuckTheIconIsSeatedBackAndTheTuckTakes) {
    mac.start(mac.wanted());
    misplaceTheIconAndTuck();
    mac.loop.advance(rt::seconds(1.9));
    EXPECT_TRUE(seatings().empty());
    mac.loop.advance(rt::seconds(20));
    ASSERT_EQ(seatings().size(), 1u);
    EXPECT_EQ(seatings()[0]["trigger"], "tuck-refused-self-heal");
    ASSERT_FALSE(seatings()[0]["moves"].empty());
    EXPECT_EQ(seatings()[0]["moves"][0]["what"], "zorvel-icon");
    EXPECT_FALSE(mac.engine->hidingRefused());
    EXPECT_FALSE(mac.events("tuck").back()["refused"]);
    EXPECT_FALSE(mac.shows("com.h"));
}

TEST_F(SelfHealAfterRefusal, WaitsForTheDisplaysToBeQuietForFiveSeconds) {
    mac.start(mac.wanted());
    auto side = mac.scenario.displays[0];
    side.id = 2;
    side.frame = platform::Rect::make(1512, 0, 1000, 982);
    mac.world->displays().add(side);
    mac.loop.advance(rt::seconds(0.5));
    misplaceTheIconAndTuck();
    mac.loop.advance(rt::seconds(4));
    EXPECT_TRUE(seatings().empty()) << "4.5 s after the display change";
    mac.loop.advance(rt::seconds(20));
    ASSERT_FALSE(seatings().empty());
    EXPECT_EQ(seatings()[0]["trigger"], "tuck-refused-self-heal");
}

TEST_F(SelfHealAfterRefusal, AnIconThatWillNotMoveIsSelfHealedTwiceAtMost) {
    mac.scenario.stored.dragPolicies["zorvel-icon-v2"] =
        sim::DragPolicy{sim::DragPolicy::Kind::neverMovable, rt::milliseconds(100)};
    mac.start(mac.wanted());
    misplaceTheIconAndTuck();
    mac.loop.advance(rt::seconds(400));  // recovery keeps trying and being refused
    const auto heals = std::ranges::count(seatings(), rt::json::Value("tuck-refused-self-heal"),
                                          [](const rt::json::Value& run) { return run["trigger"]; });
    EXPECT_GE(heals, 1);
    EXPECT_LE(heals, 2);
    EXPECT_TRUE(mac.engine->hidingRefused());
}

// The icon among the hidden items and the hidden chain split, its separator following only the slow gesture:
// seating drags for seconds, through recovery's next turns, and recovery, started by the same refused tuck,
// must leave the bar to it until it is done.
TEST_F(SelfHealAfterRefusal, RecoveryLeavesTheBarToASeatingRunOfSeveralDrags) {
    mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
        sim::DragPolicy{sim::DragPolicy::Kind::slowGesture, rt::milliseconds(100)};
    mac.start(mac.wanted());
    mac.run(mac.engine->setHiddenRevealed(true, true, "test", false));
    mac.loop.advance(rt::seconds(1));
    const auto s2 = mac.world->menuBar().placed(
        mac.world->menuBar().itemsOf(*mac.world->applications().pidOf("com.s2")).front());
    mac.world->menuBar().moveItem(mac.ourItem("zorvel-hidden-separator-v2"), {s2->frame.midX() + 1, 10});
    misplaceTheIconAndTuck();
    auto tucks = [&] { return mac.events("tuck").size(); };
    std::size_t tucksWhenRunBegan = 0;
    std::size_t tucksDuringRun = 0;
    bool wasInFlight = false;
    for (int step = 0; step < 1200 && seatings().empty(); ++step) {
        mac.loop.advance(rt::seconds(0.05));
        const bool inFlight = mac.engine->spacersDraggable();
        if (inFlight && !wasInFlight) tucksWhenRunBegan = tucks();
        if (inFlight) tucksDuringRun = std::max(tucksDuringRun, tucks() - tucksWhenRunBegan);
        wasInFlight = inFlight;
    }
    ASSERT_EQ(seatings().size(), 1u);
    const auto run = seatings()[0];
    ASSERT_EQ(run["moves"].size(), 3u) << run;
    for (const auto& move : run["moves"]) {
        if (move["what"] != "zorvel-icon") {
            EXPECT_EQ(move["geometry"], "drawn bar") << move;
        }
    }
    EXPECT_EQ(run["moves"][1]["took"], false) << "the standard gesture leaves the separator where it was";
    EXPECT_EQ(tucksDuringRun, 0u) << "no tuck while the run drags";
    EXPECT_EQ(run["chainsWhole"], true);
    mac.loop.advance(rt::seconds(20));
    EXPECT_FALSE(mac.engine->hidingRefused());
    EXPECT_FALSE(mac.shows("com.h"));
    EXPECT_FALSE(mac.engine->tuckRecoveryRunning());
}

}  // namespace
}  // namespace goldengatetest
