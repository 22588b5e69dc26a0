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

// What the agent draws of our icon on the laptop's bar.
sim::ItemVisibility iconCell(const GoldenGateOnSim& mac) {
    for (const auto& cell : mac.world->menuBarAgent().bar(1)->cells)
        if (cell.item == mac.ourItem("zorvel-icon-v2")) return cell.visibility;
    return sim::ItemVisibility::noWidth;
}

// The icon's window stays on the laptop's bar while the bar draws it nowhere: the drawn-bar check has to find
// it missing twice in a row.
TEST(WatchdogOnTheDrawnBar, AnIconCutOffAmongTheTuckedItemsIsMissedRevealedAndBroughtBack) {
    Lanes lanes{{}, {}, {"com.s"}};
    for (int i = 0; i < 12; ++i) lanes.hidden.push_back("com.h" + std::to_string(i));
    GoldenGateOnSim mac{lanes};
    mac.start(mac.wanted());
    ASSERT_FALSE(mac.engine->isRevealed());
    // Tucked, the hidden items nearest the chain stand on the display, cut off.
    std::optional<double> cutOff;
    for (const auto& cell : mac.world->menuBarAgent().bar(1)->cells)
        if (cell.visibility == sim::ItemVisibility::cut && cell.frame.minX() > 0) cutOff = cell.frame.midX();
    ASSERT_TRUE(cutOff);
    // The person Command-drops the icon in among them.
    mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {*cutOff, 10});
    ASSERT_EQ(iconCell(mac), sim::ItemVisibility::cut);
    ASSERT_TRUE(mac.engine->separatorController().iconIsOnScreen()) << "its window is still on the display";
    mac.loop.advance(rt::seconds(10));
    ASSERT_EQ(mac.events("watchdog-miss").size(), 1u);
    EXPECT_EQ(mac.events("reveal").front()["reason"], "watchdog: icon off-screen");
    mac.loop.advance(rt::seconds(60));
    EXPECT_EQ(iconCell(mac), sim::ItemVisibility::visible) << "the refused tuck that follows seats it back";
}

TEST(WatchdogOnTheDrawnBar, AnIconUnderTheNotchCountsAsNotDrawn) {
    Lanes lanes{{}, {"com.h"}, {}};
    for (int i = 0; i < 26; ++i) lanes.shown.push_back("com.s" + std::to_string(i));
    GoldenGateOnSim mac{lanes, 0, true};
    mac.start(mac.wanted());
    // The person Command-drops the icon in among the shown items that stand under the camera housing.
    std::optional<double> underHousing;
    for (const auto& cell : mac.world->menuBarAgent().bar(1)->cells)
        if (cell.visibility == sim::ItemVisibility::inNotch) underHousing = cell.frame.midX();
    ASSERT_TRUE(underHousing);
    mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {*underHousing, 10});
    ASSERT_EQ(iconCell(mac), sim::ItemVisibility::inNotch);
    mac.loop.advance(rt::seconds(10));
    EXPECT_EQ(mac.events("watchdog-miss").size(), 1u);
    EXPECT_TRUE(mac.engine->isRevealed()) << "the hidden items stay within reach";
}

}  // namespace
}  // namespace goldengatetest
