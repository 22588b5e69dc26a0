#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

struct Loops : ::testing::Test {
    GoldenGateOnSim mac{Lanes{{}, {"com.h"}, {"com.s"}}};

    void SetUp() override { mac.start(mac.wanted()); }
};

TEST_F(Loops, ABurstOfLaunchesAndQuitsRefreshesOnceAfterTheLast) {
    mac.loop.advance(rt::seconds(1));
    const auto before = mac.published.size();
    mac.world->applications().quit("com.h");
    mac.loop.advance(rt::seconds(0.2));
    mac.world->applications().launch("com.h");
    mac.loop.advance(rt::seconds(0.29));
    EXPECT_EQ(mac.published.size(), before);
    mac.loop.advance(rt::seconds(0.02));
    EXPECT_EQ(mac.published.size(), before + 1);
    mac.loop.advance(rt::seconds(5));
    EXPECT_EQ(mac.published.size(), before + 1);
}

TEST_F(Loops, TheItemsAreRefreshedEveryThirtySeconds) {
    const auto before = mac.published.size();
    mac.loop.advance(rt::seconds(29.9));
    EXPECT_EQ(mac.published.size(), before);
    mac.loop.advance(rt::seconds(0.2));
    EXPECT_EQ(mac.published.size(), before + 1);
}

}  // namespace
}  // namespace goldengatetest
