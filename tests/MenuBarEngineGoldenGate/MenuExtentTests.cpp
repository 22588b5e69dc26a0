#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

struct MenuExtent : ::testing::Test {
    GoldenGateOnSim mac{Lanes{{}, {"com.h1", "com.h2"}, {"com.s"}}};

    // com.wide answers each Accessibility request this late: its menus take several requests to read.
    void start(double accessibilityDelay = 0) {
        sim::ApplicationSpec wide;
        wide.accessibilityDelay = accessibilityDelay;
        wide.bundleIdentifier = "com.wide";
        wide.activationPolicy = platform::ActivationPolicy::regular;
        wide.menuWidths = {150, 150, 150, 150, 200};
        mac.scenario.applications.insert(mac.scenario.applications.begin(), wide);
        mac.start(mac.wanted());
    }
};

TEST_F(MenuExtent, AnotherApplicationsMenusAreReadAtItsActivationAndTheTuckFollowsThem) {
    start();
    const auto before = *mac.engine->menuExtent();
    const auto plan = mac.engine->lastHiddenPlan()->lengths;
    const auto publications = mac.published.size();
    mac.world->applications().activate("com.wide");
    mac.loop.advance(rt::seconds(0.7));
    ASSERT_TRUE(mac.engine->menuExtent());
    EXPECT_GT(mac.engine->menuExtent()->menuEnd, before.menuEnd + 4);
    EXPECT_TRUE(mac.engine->trustMenuExtent());
    EXPECT_NE(mac.engine->lastHiddenPlan()->lengths, plan);
    EXPECT_EQ(mac.published.size(), publications) << "the items are not refreshed";
    for (const auto& app : {"com.h1", "com.h2"}) EXPECT_FALSE(mac.shows(app)) << app;
    EXPECT_TRUE(mac.shows("com.s"));
}

TEST_F(MenuExtent, AnAnswerLaterThanTheLimitIsDropped) {
    start(0.2);  // some ten requests
    const auto before = *mac.engine->menuExtent();
    const auto plan = mac.engine->lastHiddenPlan()->lengths;
    mac.world->applications().activate("com.wide");
    mac.loop.advance(rt::seconds(4));
    EXPECT_EQ(mac.engine->menuExtent()->menuEnd, before.menuEnd);
    EXPECT_EQ(mac.engine->lastHiddenPlan()->lengths, plan);
}

}  // namespace
}  // namespace goldengatetest
