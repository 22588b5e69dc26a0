#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"
#include "Runtime/Files.hpp"

namespace goldengatetest {
namespace {

const Lanes snapshotLanes{{"com.a"}, {"com.h"}, {"com.s1", "com.s2"}};

struct Snapshot : ::testing::Test {
    GoldenGateOnSim mac{snapshotLanes};
    rt::json::Value snapshot() const {
        return rt::json::parse(rt::files::read(mac.dataFolder() / "diagnostics.json").value_or("null"));
    }
    const rt::json::Value* itemOf(const rt::json::Value& s, const std::string& bundle) const {
        for (const auto& item : s["items"])
            if (item["bundleID"] == bundle) return &item;
        return nullptr;
    }
};

TEST_F(Snapshot, DescribesTheEngineAfterEveryScanRevealAndTuck) {
    auto layout = mac.wanted();
    auto stopped = GoldenGateOnSim::idOf("com.stopped");
    stopped.title = "Weather";
    layout.sections[Section::hidden].push_back(stopped);
    mac.start(layout);
    mac.loop.advance(rt::seconds(1));
    mac.run(mac.engine->refresh());

    auto s = snapshot();
    std::vector<std::string> keys;
    for (const auto& [key, value] : s.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"at", "chainsWhole", "engine", "hiddenPlan", "identityChurn",
                                              "isRevealed", "itemFramesAsOf", "items", "kind", "menuExtent",
                                              "ordinalSlots", "os", "reorderEnabled", "separators",
                                              "separatorsOrdered", "spacers", "tuckVerdict", "unmovable",
                                              "verifiedDrift"}));
    EXPECT_EQ(s["engine"], "macOS 27");
    EXPECT_EQ(s["kind"], "scan");
    EXPECT_EQ(s["isRevealed"], false);
    EXPECT_EQ(s["chainsWhole"], true);
    EXPECT_EQ(s["separatorsOrdered"], true);
    EXPECT_EQ(s["tuckVerdict"], mac.engine->lastVerdict());
    EXPECT_EQ(s["itemFramesAsOf"], s["at"]);
    EXPECT_EQ(s["hiddenPlan"], rt::json::Value(mac.engine->lastHiddenPlan()->lengths));
    EXPECT_EQ(s["menuExtent"]["menuEnd"], mac.engine->menuExtent()->menuEnd);
    EXPECT_EQ(s["verifiedDrift"], (rt::json::Value{{"drawnShown", 2},
                                                   {"givenUp", rt::json::Value::array()},
                                                   {"misplaced", rt::json::Value::array()},
                                                   {"outOfOrder", rt::json::Value::array()},
                                                   {"revealDrift", rt::json::Value::array()}}))
        << "the bar matches the layout";
    EXPECT_EQ(s["separators"]["icon"], mac.engine->iconFrame()->minX());
    const auto* s1 = itemOf(s, "com.s1");
    ASSERT_TRUE(s1);
    EXPECT_EQ((*s1)["section"], "shown");
    EXPECT_EQ((*s1)["title"], "") << "an item without a title";
    EXPECT_EQ((*s1)["dormant"], false);
    const auto* placeholder = itemOf(s, "com.stopped");
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(*placeholder, (rt::json::Value{{"bundleID", "com.stopped"},
                                             {"dormant", true},
                                             {"midX", 0},
                                             {"name", "com.stopped"},
                                             {"section", "hidden"},
                                             {"title", "Weather"},
                                             {"width", 0}}));
    const auto text = *rt::files::read(mac.dataFolder() / "diagnostics.json");
    EXPECT_TRUE(text.starts_with("{\n  \"at\" : ")) << "pretty-printed, keys sorted";

    // A reveal and a tuck write their own kinds; the frames stay those of the last scan.
    mac.loop.advance(rt::seconds(5));
    mac.run(mac.engine->setHiddenRevealed(true, false, "test", false));
    EXPECT_EQ(snapshot()["kind"], "reveal");
    EXPECT_EQ(snapshot()["isRevealed"], true);
    EXPECT_EQ(snapshot()["itemFramesAsOf"], s["itemFramesAsOf"]);
    EXPECT_NE(snapshot()["at"], s["at"]);
    mac.run(mac.engine->setHiddenRevealed(false, false, "test", false));
    EXPECT_EQ(snapshot()["kind"], "tuck");
}

TEST_F(Snapshot, MovingAnItemRecordsItsLaneAndRepublishesWithoutADrag) {
    mac.start(mac.wanted());
    std::vector<SectionLayout> reported;
    mac.engine->setOnLayoutChanged([&](const SectionLayout& layout) { reported.push_back(layout); });
    const auto epoch = mac.engine->orderEpoch();
    const auto published = mac.published.size();
    const auto bar = mac.world->menuBar().revision();
    const auto s2 = GoldenGateOnSim::idOf("com.s2");

    mac.run(mac.engine->move(s2, {Section::hidden, 0}));
    EXPECT_EQ(mac.engine->storedLayout().ids(Section::hidden).front(), s2);
    EXPECT_EQ(mac.engine->storedLayout().ids(Section::shown), std::vector<MenuBarItemID>{GoldenGateOnSim::idOf("com.s1")});
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], mac.engine->storedLayout());
    EXPECT_TRUE(mac.engine->orderDirty());
    EXPECT_EQ(mac.engine->orderEpoch(), epoch + 1);
    ASSERT_EQ(mac.published.size(), published + 1);
    for (const auto& item : mac.published.back()) {
        if (item.id == s2) {
            EXPECT_EQ(item.section, Section::hidden);
        }
    }
    EXPECT_EQ(mac.world->menuBar().revision(), bar) << "the bar itself is left for a reorder run";

    // To the end of a lane without an index.
    mac.run(mac.engine->move(s2, {Section::alwaysHidden, std::nullopt}));
    EXPECT_EQ(mac.engine->storedLayout().ids(Section::alwaysHidden).back(), s2);
}

}  // namespace
}  // namespace goldengatetest
