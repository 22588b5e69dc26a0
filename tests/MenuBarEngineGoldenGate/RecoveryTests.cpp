#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"
#include "MenuBarEngine/StatusItemGeometry.hpp"

namespace goldengatetest {
namespace {

using zorvel::HidingBlockedReason;

const Lanes recoveryLanes{{"com.a"}, {"com.h"}, {"com.s1", "com.s2"}};

struct Recovery : ::testing::Test {
    GoldenGateOnSim mac{recoveryLanes};
    std::vector<std::optional<HidingBlockedReason>> published;
    int refusals = 0;

    void SetUp() override {
        // Under a test host the engine does not seat: recovery alone answers the refused tucks here.
        mac.scenario.thisProcess.environment["XCTestBundlePath"] = "/tmp/Tests.xctest";
        mac.start(mac.wanted());
        mac.engine->setOnHidingBlockedChanged([this](auto reason) { published.push_back(reason); });
        mac.engine->setOnTuckRefused([this] { ++refusals; });
    }
    // The person Command-drags the icon: left of the hidden lane's spacers, or back next to Control Center.
    void dragIcon(double toX) { mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {toX, 10}); }
    std::vector<std::int64_t> attempts() {
        std::vector<std::int64_t> out;
        for (const auto& event : mac.events("tuck-recovery")) out.push_back(event["attempt"]);
        return out;
    }
};

TEST_F(Recovery, ARefusedTuckIsRetriedWithABackOffUntilTheIconIsBackAndThenTucks) {
    dragIcon(1250);
    mac.run(mac.engine->setHiddenRevealed(false, false));
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(mac.engine->hidingRefused());
    EXPECT_EQ(mac.engine->lastVerdict(), "refused");
    EXPECT_TRUE(mac.events("tuck").back()["refused"]);
    EXPECT_EQ(mac.engine->hidingBlocked(), HidingBlockedReason::iconMisseated());

    // Attempts every 2, 4, 8, 16, 30 and 30 s, each 0.7 s after showing everything; the first five logged.
    const double logged[] = {0.7, 3.4, 8.1, 16.8, 33.5};
    double now = 0;
    for (std::size_t n = 0; n < std::size(logged); ++n) {
        mac.loop.advance(rt::seconds(logged[n] - now - 0.05));
        EXPECT_EQ(attempts().size(), n) << n;
        mac.loop.advance(rt::seconds(0.1));
        EXPECT_EQ(attempts().size(), n + 1) << n;
        now = logged[n] + 0.05;
    }
    EXPECT_EQ(published, (std::vector<std::optional<HidingBlockedReason>>{HidingBlockedReason::iconMisseated()}));
    // Attempts 6 and 7 (at 64.2 and 94.9 s) are not logged; from then on 300 s apart.
    mac.loop.advance(rt::seconds(94.9 + 300 - now - 1));
    EXPECT_EQ(attempts().size(), 5u);

    dragIcon(1440);
    mac.loop.advance(rt::seconds(300));
    EXPECT_FALSE(mac.engine->hidingRefused());
    EXPECT_FALSE(mac.engine->tuckRecoveryRunning());
    EXPECT_EQ(mac.events("tuck").back()["reason"], "tuck-recovery");
    EXPECT_EQ(published.back(), std::nullopt);
    EXPECT_FALSE(mac.shows("com.h"));
}

TEST_F(Recovery, RetryHidingDropsTheRecoveryAndTucksOnceMore) {
    dragIcon(1250);
    mac.run(mac.engine->setHiddenRevealed(false, false));
    ASSERT_TRUE(mac.engine->tuckRecoveryRunning());
    dragIcon(1440);
    mac.run(mac.engine->retryHiding());
    EXPECT_EQ(attempts(), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(mac.events("tuck-recovery").back()["reason"], "asked for");
    EXPECT_EQ(mac.events("tuck").back()["reason"], "retry-hiding");
    EXPECT_FALSE(mac.engine->hidingRefused());
    mac.loop.advance(rt::seconds(60));
    EXPECT_EQ(attempts(), (std::vector<std::int64_t>{0})) << "the cancelled recovery tried no more";
}

TEST_F(Recovery, ForcingEverythingShownClearsTheBlockAndArmsNoReHide) {
    dragIcon(1250);
    mac.run(mac.engine->setHiddenRevealed(false, false));
    mac.engine->forceShowEverything();
    EXPECT_TRUE(mac.engine->isRevealed());
    EXPECT_FALSE(mac.engine->tuckRecoveryRunning());
    EXPECT_EQ(published.back(), std::nullopt);
    mac.loop.advance(rt::seconds(60));
    EXPECT_TRUE(mac.engine->isRevealed());
    EXPECT_TRUE(mac.shows("com.h"));
}

TEST_F(Recovery, TheRevealStateIsAppliedAgainOnceAfterABurstOfDisplayChanges) {
    auto side = mac.scenario.displays[0];
    side.id = 2;
    side.frame = platform::Rect::make(1512, 0, 1000, 982);
    mac.world->displays().add(side);
    mac.loop.advance(rt::seconds(2));
    mac.world->displays().remove(2);
    mac.loop.advance(rt::seconds(3.9));
    EXPECT_EQ(mac.events("display-change").size(), 2u);
    EXPECT_EQ(mac.events("tuck").size(), 1u);
    // 4 s after the last change it looks for readable frames; tucked, the always-hidden chain stands left of
    // the screen, so it waits its 3 s for them and then applies the tuck anyway.
    mac.loop.advance(rt::seconds(3.2));
    EXPECT_EQ(mac.events("tuck").back()["reason"], "display-change");
    mac.loop.advance(rt::seconds(30));
    EXPECT_EQ(mac.events("tuck").size(), 2u);
}

}  // namespace
}  // namespace goldengatetest
