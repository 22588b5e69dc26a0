#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

const Lanes lanes{{"com.a"}, {"com.h"}, {"com.s1", "com.s2", "com.s3"}};

// The laptop and a 1000-point display whose bar stops drawing two shown apps until the agent restarts.
struct AgentRestartOnSim : ::testing::Test {
    GoldenGateOnSim mac{lanes, 1000};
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

}  // namespace
}  // namespace goldengatetest
