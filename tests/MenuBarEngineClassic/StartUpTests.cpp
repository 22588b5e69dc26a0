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
