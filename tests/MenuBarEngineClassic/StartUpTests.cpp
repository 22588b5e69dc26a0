#include "SimulatedBar.hpp"

namespace {

using namespace classictest;

TEST(ClassicStartUp, TucksOnceAtLaunchAndPublishesTheLanes) {
    SimulatedBar bar;
    bar.start();
    bar.advance(1);

    const auto tucks = bar.eventsOfKind("tuck");
    ASSERT_EQ(tucks.size(), 1u);
    EXPECT_EQ(tucks[0]["reason"], "launch");
    EXPECT_EQ(tucks[0]["refused"], false);
    EXPECT_FALSE(bar.engine->isRevealed());
    EXPECT_FALSE(bar.visible("com.a.A"));
    EXPECT_FALSE(bar.visible("com.b.B"));
    EXPECT_TRUE(bar.visible("com.c.C"));
    EXPECT_TRUE(bar.visible("com.d.D"));

    // The first refresh ran before the bar was laid out; the 30 s poll sees the tucked bar.
    ASSERT_EQ(bar.published.size(), 1u);
    bar.advance(30);
    ASSERT_EQ(bar.published.size(), 2u);
    EXPECT_EQ(bar.publishedItem("com.a.A")->section, Section::alwaysHidden);
    EXPECT_EQ(bar.publishedItem("com.b.B")->section, Section::hidden);
    EXPECT_EQ(bar.publishedItem("com.c.C")->section, Section::shown);
    EXPECT_EQ(bar.publishedItem("com.d.D")->section, Section::shown);
    EXPECT_EQ(bar.publishedItem(ownBundle), nullptr);
    // The first refresh reports the layout even though nothing in it changed.
    EXPECT_EQ(bar.reportedLayouts.size(), 1u);
}

}  // namespace

namespace {

using namespace classictest;

TEST(ClassicStartUp, TheLaunchTuckGoesAheadAfterThreeSecondsWithoutReadableFrames) {
    auto scenario = fourItemBar();
    scenario.menuBar.seatingDelay = std::nullopt;
    SimulatedBar bar(scenario);
    bar.start();
    bar.advance(2.98);
    EXPECT_TRUE(bar.eventsOfKind("tuck").empty());
    EXPECT_EQ(bar.engine->launchTuck(), ClassicEngine::LaunchTuck::running);
    bar.advance(0.04);
    ASSERT_EQ(bar.eventsOfKind("tuck").size(), 1u);
    EXPECT_EQ(bar.engine->launchTuck(), ClassicEngine::LaunchTuck::done);
    // Without windows the icon does not count as safely rightmost.
    EXPECT_EQ(bar.eventsOfKind("tuck")[0]["refused"], true);
    EXPECT_EQ(bar.eventsOfKind("tuck")[0]["geometry"]["icon"],
              (rt::json::Value{{"length", -2}, {"window", "none"}}));
}

TEST(ClassicStartUp, TheHidingStateIsPublishedOnceWhenHealthyAndThenOnlyOnChanges) {
    SimulatedBar bar;
    bar.start();
    bar.advance(0.81);
    ASSERT_EQ(bar.blocks.size(), 1u);
    EXPECT_EQ(bar.blocks[0], std::nullopt);
    bar.advance(10);
    EXPECT_EQ(bar.blocks.size(), 1u);
}

TEST(ClassicStartUp, ShowingTheIconAgainWhereItIsNotRightmostAsksForAReseat) {
    // First launch: the icon enters left of both separators; hidden, it does not block the tuck.
    SimulatedBar bar(fourItemBar(), {}, false);
    bar.engine->setIconVisible(false);
    bar.start();
    bar.advance(1);
    EXPECT_EQ(bar.eventsOfKind("tuck").back()["refused"], false);
    EXPECT_TRUE(bar.engine->separatorController()->iconIsOnScreen());

    bar.engine->setIconVisible(false);  // already hidden: nothing happens
    bar.engine->setIconVisible(true);
    EXPECT_TRUE(bar.engine->iconVisible());
    bar.advance(0.39);
    EXPECT_TRUE(bar.eventsOfKind("icon-reseat-needed").empty());
    bar.advance(0.02);
    EXPECT_EQ(bar.eventsOfKind("icon-reseat-needed").size(), 1u);
}

TEST(ClassicStartUp, ShowingTheIconWhereItIsSafeAsksForNothing) {
    SimulatedBar bar;
    bar.start();
    bar.engine->setIconVisible(false);
    bar.advance(1);
    EXPECT_FALSE(bar.engine->iconFrame()->width() > 0);
    bar.engine->setIconVisible(true);
    bar.advance(1);
    EXPECT_TRUE(bar.eventsOfKind("icon-reseat-needed").empty());
    EXPECT_GT(bar.engine->iconFrame()->width(), 0);
}

}  // namespace
