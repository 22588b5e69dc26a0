#include <gtest/gtest.h>

#include "ZorvelUI/Triggers/TriggerExamples.hpp"

namespace zorvel {
namespace {

TEST(TriggerExamplesTest, EachReadMakesNewIdsForTheSameRules) {
    const auto first = TriggerExamples::all(std::nullopt);
    const auto second = TriggerExamples::all(std::nullopt);
    ASSERT_EQ(first.size(), 6u);
    ASSERT_EQ(second.size(), 6u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const auto& a = first[i].rule;
        const auto& b = second[i].rule;
        EXPECT_NE(a.id, b.id);
        EXPECT_EQ(a.name, b.name);
        EXPECT_TRUE(a.isEnabled);
        EXPECT_EQ(a.condition, b.condition);
        if (i == 0)
            EXPECT_NE(a.action.profileID(), b.action.profileID());
        else
            EXPECT_EQ(a.action, b.action);
    }
    EXPECT_EQ(first[1].title, "Battery above 80%: tell me");
    EXPECT_EQ(first[1].rule.action, TriggerAction::notify("Charged to 80%. You can unplug."));
    EXPECT_EQ(first[2].rule.action, TriggerAction::moveItem(MenuBarItemID{}, Section::shown));
    EXPECT_EQ(first[5].rule.condition, TriggerCondition::appFrontmost("us.zoom.xos"));
}

TEST(TriggerExamplesTest, TheHotspotExampleWatchesTheLikelyHotspotOrNoNetwork) {
    EXPECT_EQ(TriggerExamples::all(std::nullopt)[3].rule.condition, TriggerCondition::wifiSSID(""));
    EXPECT_EQ(TriggerExamples::all("Sam's iPHONE")[3].rule.condition, TriggerCondition::wifiSSID("Sam's iPHONE"));
}

}  // namespace
}  // namespace zorvel
