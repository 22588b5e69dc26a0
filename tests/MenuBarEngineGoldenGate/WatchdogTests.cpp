#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

// Enough hidden apps that the tucked chain pushes whatever stands left of it past the laptop's left edge.
Lanes manyHidden() {
    Lanes lanes{{}, {}, {"com.s"}};
    for (int i = 0; i < 30; ++i) lanes.hidden.push_back("com.h" + std::to_string(i));
    return lanes;
}

struct Watchdog : ::testing::Test {
    GoldenGateOnSim mac{manyHidden()};
    void SetUp() override { mac.start(mac.wanted()); }
};

TEST_F(Watchdog, AnIconPushedOffScreenByTheTuckedChainIsMissedTwiceAndTheHiddenLaneRevealed) {
    ASSERT_FALSE(mac.engine->isRevealed());
    // The person drops the icon at the far left of the bar while it is tucked.
    mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {-4000, 10});
    mac.loop.advance(rt::seconds(0.9));
    EXPECT_TRUE(mac.events("watchdog-miss").empty()) << "one miss is not enough";
    mac.loop.advance(rt::seconds(0.8));
    ASSERT_EQ(mac.events("watchdog-miss").size(), 1u);
    EXPECT_EQ(mac.events("reveal").back()["reason"], "watchdog: icon off-screen");
    EXPECT_FALSE(mac.events("reveal").back()["includingAlwaysHidden"]);
    EXPECT_TRUE(mac.engine->isRevealed());
}

TEST_F(Watchdog, StandsDownForThreeSecondsAfterADisplayChange) {
    auto side = mac.scenario.displays[0];
    side.id = 2;
    side.frame = platform::Rect::make(1512, 0, 1000, 982);
    mac.world->displays().add(side);
    mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {-4000, 10});
    mac.loop.advance(rt::seconds(2.9));
    EXPECT_TRUE(mac.events("watchdog-miss").empty());
    mac.loop.advance(rt::seconds(2));
    EXPECT_EQ(mac.events("watchdog-miss").size(), 1u);
}

}  // namespace
}  // namespace goldengatetest
