#include "SimulatedBar.hpp"

namespace {

using namespace classictest;

std::vector<std::string> reasonsOf(const std::vector<rt::json::Value>& records) {
    std::vector<std::string> reasons;
    for (const auto& record : records) reasons.push_back(record.value("reason", ""));
    return reasons;
}

struct ClassicHiding : ::testing::Test {
    SimulatedBar bar;
    void SetUp() override {
        bar.start();
        bar.advance(5);
    }
    void run(rt::Task<void> task) { bar.loop.run(std::move(task)); }
};

TEST_F(ClassicHiding, RevealShowsTheHiddenLaneAndTucksItAwayAfterTheDelay) {
    run(bar.engine->setHiddenRevealed(true, false));
    EXPECT_TRUE(bar.engine->isRevealed());
    bar.advance(0.5);  // the always-hidden separator expands once the reveal settles
    EXPECT_TRUE(bar.visible("com.b.B"));
    EXPECT_FALSE(bar.visible("com.a.A"));

    bar.advance(9.3);
    EXPECT_TRUE(bar.engine->isRevealed());
    bar.advance(0.3);
    EXPECT_FALSE(bar.engine->isRevealed());
    EXPECT_FALSE(bar.visible("com.b.B"));
    EXPECT_EQ(reasonsOf(bar.eventsOfKind("reveal")), std::vector<std::string>{"request"});
    EXPECT_EQ(reasonsOf(bar.eventsOfKind("tuck")), (std::vector<std::string>{"launch", "auto-rehide"}));
}

TEST_F(ClassicHiding, RevealIncludingAlwaysHiddenShowsEveryLane) {
    run(bar.engine->toggleRevealed(true));
    EXPECT_TRUE(bar.visible("com.a.A"));
    EXPECT_TRUE(bar.visible("com.b.B"));
    const auto reveal = bar.eventsOfKind("reveal").back();
    EXPECT_EQ(reveal["reason"], "toggle");
    EXPECT_EQ(reveal["includingAlwaysHidden"], true);
    EXPECT_TRUE(reveal["geometry"].contains("screens"));
}

TEST_F(ClassicHiding, AHeldRevealStaysAndAZeroDelayNeverRehides) {
    run(bar.engine->setHiddenRevealed(true, false, true));
    bar.advance(60);
    EXPECT_TRUE(bar.engine->isRevealed());
    EXPECT_EQ(bar.eventsOfKind("reveal").back()["reason"], "automation-hold");

    bar.engine->setAutoRehideSeconds(0);
    run(bar.engine->setHiddenRevealed(true, false, false));
    bar.advance(60);
    EXPECT_TRUE(bar.engine->isRevealed());
}

TEST_F(ClassicHiding, SuspendedTuckingTurnsTucksIntoFullReveals) {
    bar.engine->setTuckingSuspended(true);
    bar.advance(0.1);
    EXPECT_TRUE(bar.engine->isRevealed());
    EXPECT_EQ(bar.eventsOfKind("reveal").back()["reason"], "tucking-suspended");

    run(bar.engine->toggleRevealed(false));
    EXPECT_TRUE(bar.engine->isRevealed());
    EXPECT_EQ(bar.eventsOfKind("tuck-suspended").back()["reason"], "toggle");

    // The automatic re-hide is turned into a reveal as well, which arms the next one.
    bar.advance(10.1);
    EXPECT_TRUE(bar.engine->isRevealed());
    EXPECT_EQ(bar.eventsOfKind("tuck-suspended").back()["reason"], "auto-rehide");

    bar.engine->setTuckingSuspended(false);
    bar.advance(0.1);
    EXPECT_TRUE(bar.engine->isRevealed());
    run(bar.engine->setHiddenRevealed(false, false));
    EXPECT_FALSE(bar.engine->isRevealed());
}

TEST_F(ClassicHiding, WatchdogRevealsAfterTwoTicksWithTheIconOffScreen) {
    // The person Command-drags the icon left of the expanded hidden separator, which pushes it off the
    // screen.
    const auto iconFrame = *bar.engine->iconFrame();
    bar.world->person().commandDrag({iconFrame.midX(), 12}, {300, 12}, rt::milliseconds(200));
    bar.advance(0.5);
    ASSERT_FALSE(bar.engine->separatorController()->iconIsOnScreen());
    EXPECT_TRUE(bar.eventsOfKind("watchdog-miss").empty());

    bar.advance(1.7);
    ASSERT_EQ(bar.eventsOfKind("watchdog-miss").size(), 1u);
    EXPECT_EQ(bar.eventsOfKind("reveal").back()["reason"], "watchdog: icon off-screen");
    EXPECT_TRUE(bar.engine->separatorController()->iconIsOnScreen());
}

TEST(ClassicWatchdog, StandsDownForThreeSecondsAfterTheIconIsShownAgain) {
    // The icon comes back between B and the hidden separator; hidden, it does not block the launch tuck.
    SimulatedBar bar(fourItemBar(), {}, true, 160);
    bar.engine->setIconVisible(false);
    bar.start();
    bar.advance(1);
    ASSERT_EQ(bar.eventsOfKind("tuck").back()["refused"], false);

    bar.engine->setIconVisible(true);
    EXPECT_FALSE(bar.engine->separatorController()->iconIsOnScreen());
    bar.advance(2.9);
    EXPECT_TRUE(bar.eventsOfKind("watchdog-miss").empty());
    bar.advance(2.0);
    EXPECT_EQ(bar.eventsOfKind("watchdog-miss").size(), 1u);
    EXPECT_TRUE(bar.engine->separatorController()->iconIsOnScreen());
}

}  // namespace
