#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::HidingBlockedReason;

// First launch: nothing is remembered, so our three items enter at the left end with the icon leftmost,
// left of both separators. Every tuck is refused until the icon is back at the right.
struct ClassicRecovery : ::testing::Test {
    SimulatedBar bar{fourItemBar(), {}, false};
    rt::MonoTime refusedAt{};

    void SetUp() override {
        bar.engine->setOnTuckRefused([this] {
            if (++bar.tuckRefusals == 1) refusedAt = bar.loop.now();
        });
        bar.start();
        bar.advance(0.3);
        ASSERT_EQ(bar.tuckRefusals, 1);
    }
    // Moves the clock to `seconds` after the first refusal.
    void at(double seconds) {
        bar.loop.advance(refusedAt + rt::seconds(seconds) - bar.loop.now());
        bar.drain();
    }
    std::size_t recoveries() const { return bar.eventsOfKind("tuck-recovery").size(); }
    void dragIconToTheRightEnd() {
        const auto icon = *bar.engine->iconFrame();
        const auto d = bar.placedOf("com.d.D")->globalFrame;
        bar.world->person().commandDrag({icon.midX(), 12}, {d.maxX() - 2, 12}, rt::milliseconds(200));
    }
};

TEST_F(ClassicRecovery, RefusedLaunchTuckBlocksHidingAndRetriesWithBackOff) {
    const auto tuck = bar.eventsOfKind("tuck").front();
    EXPECT_EQ(tuck["reason"], "launch");
    EXPECT_EQ(tuck["refused"], true);
    EXPECT_TRUE(bar.engine->hidingRefused());
    EXPECT_EQ(bar.engine->hidingBlocked(), HidingBlockedReason::iconMisseated());
    ASSERT_FALSE(bar.blocks.empty());
    EXPECT_EQ(bar.blocks.back(), HidingBlockedReason::iconMisseated());
    EXPECT_TRUE(bar.visible("com.a.A"));

    // Attempts 0.7 s after each start, with pauses of 2, 4, 8 and then 16 s between them.
    const double attempts[] = {0.7, 3.4, 8.1, 16.8, 33.5, 50.2};
    for (std::size_t n = 0; n < std::size(attempts); ++n) {
        at(attempts[n] - 0.01);
        EXPECT_EQ(recoveries(), n) << "attempt " << n + 1;
        at(attempts[n] + 0.01);
        ASSERT_EQ(recoveries(), n + 1);
    }
    const auto record = bar.eventsOfKind("tuck-recovery").front();
    EXPECT_EQ(record["attempt"], 1);
    EXPECT_EQ(record["iconSafelyRightmost"], false);
    EXPECT_EQ(bar.eventsOfKind("tuck-recovery").back()["attempt"], 6);
    // The recovery never tucks while the icon stands left of the separators.
    EXPECT_EQ(bar.eventsOfKind("tuck").size(), 1u);
    EXPECT_EQ(bar.tuckRefusals, 1);
}

TEST_F(ClassicRecovery, HealsOnceThePersonPutsTheIconBackAtTheRight) {
    dragIconToTheRightEnd();
    at(0.69);
    EXPECT_TRUE(bar.engine->separatorController()->iconIsSafelyRightmost());
    EXPECT_TRUE(bar.engine->hidingRefused());
    at(0.71);
    EXPECT_FALSE(bar.engine->hidingRefused());
    EXPECT_EQ(bar.eventsOfKind("tuck").back()["reason"], "tuck-recovery");
    EXPECT_EQ(bar.eventsOfKind("tuck").back()["refused"], false);
    EXPECT_FALSE(bar.engine->hidingBlocked());
    at(5);
    EXPECT_EQ(bar.blocks.back(), std::nullopt);
    // The first attempt tucked, so the recovery is over.
    at(60);
    EXPECT_EQ(recoveries(), 1u);
}

TEST_F(ClassicRecovery, RetryHidingRestartsAndForceShowEverythingEndsTheRefusal) {
    at(2);
    dragIconToTheRightEnd();
    at(2.5);
    bar.loop.run(bar.engine->retryHiding());
    const auto retry = bar.eventsOfKind("tuck-recovery").back();
    EXPECT_EQ(retry["attempt"], 0);
    EXPECT_EQ(retry["reason"], "asked for");
    EXPECT_EQ(bar.eventsOfKind("tuck").back()["reason"], "retry-hiding");
    EXPECT_FALSE(bar.engine->hidingRefused());
    // The cancelled recovery makes no more attempts.
    const auto count = recoveries();
    at(60);
    EXPECT_EQ(recoveries(), count);

    bar.engine->forceShowEverything();
    EXPECT_TRUE(bar.engine->isRevealed());
    EXPECT_TRUE(bar.visible("com.a.A"));
    at(120);
    EXPECT_TRUE(bar.engine->isRevealed());
}

TEST_F(ClassicRecovery, RepeatedRefusalsShareOneRecovery) {
    for (int i = 0; i < 2; ++i) bar.loop.run(bar.engine->setHiddenRevealed(false, false));
    EXPECT_EQ(bar.tuckRefusals, 3);
    // Still one recovery: the refused tucks found it running.
    at(0.71);
    EXPECT_EQ(recoveries(), 1u);
}

}  // namespace
