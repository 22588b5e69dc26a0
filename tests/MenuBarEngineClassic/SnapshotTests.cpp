#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::MenuBarItemID;

rt::json::Value snapshot(const SimulatedBar& bar) {
    return rt::json::parse(rt::files::read(bar.dataFile("diagnostics.json")).value_or("null"));
}

TEST(ClassicSnapshot, DescribesTheBarAfterEveryScanAndEveryChange) {
    zorvel::SectionLayout layout;
    layout.sections[zorvel::Section::hidden] = {MenuBarItemID{"com.e.E", std::nullopt, std::nullopt, 0}};
    auto scenario = fourItemBar();
    auto stopped = app("com.e.E", {item(28, "E")});
    stopped.running = false;
    scenario.applications.push_back(stopped);
    SimulatedBar bar(scenario, layout);
    bar.start();
    bar.advance(30);

    auto s = snapshot(bar);
    EXPECT_EQ(s["kind"], "scan");
    EXPECT_EQ(s["os"], "Version 15.3 (Build 24D60)");
    EXPECT_EQ(s["isRevealed"], false);
    EXPECT_EQ(s["reorderEnabled"], false);
    EXPECT_EQ(s["separatorsOrdered"], true);
    EXPECT_EQ(s["unmovable"], rt::json::Value::array());
    EXPECT_EQ(s["identityChurn"], rt::json::Value::array());
    EXPECT_EQ(s["ordinalSlots"], (rt::json::Value{{"apps", 5}, {"freshSlots", 5}}));
    EXPECT_EQ(s["itemFramesAsOf"], s["at"]);
    const auto icon = *bar.engine->iconFrame();
    EXPECT_EQ(s["separators"]["icon"], icon.minX());
    ASSERT_EQ(s["items"].size(), 6u);
    const auto& c = s["items"][2];
    EXPECT_EQ(c, (rt::json::Value{{"bundleID", "com.c.C"},
                                  {"dormant", false},
                                  {"midX", bar.publishedItem("com.c.C")->frame.midX()},
                                  {"name", "C"},
                                  {"section", "shown"},
                                  {"title", "C"},
                                  {"width", 28}}));
    EXPECT_EQ(s["items"][5]["dormant"], true);
    EXPECT_EQ(s["items"][5]["title"], "");
    // Keys sorted, pretty-printed, no final line feed.
    const auto text = *rt::files::read(bar.dataFile("diagnostics.json"));
    EXPECT_TRUE(text.starts_with("{\n  \"at\" : "));
    EXPECT_EQ(text.back(), '}');

    bar.loop.run(bar.engine->setHiddenRevealed(true, true));
    EXPECT_EQ(snapshot(bar)["kind"], "reveal");
    EXPECT_EQ(snapshot(bar)["isRevealed"], true);
}

TEST(ClassicSnapshot, BeforeTheFirstScanTheItemsAreEmptyAndTheTimeIsTheDistantPast) {
    auto scenario = fourItemBar();
    scenario.menuBar.seatingDelay = std::nullopt;  // our items never get a window
    SimulatedBar bar(scenario);
    bar.advance(3.1);  // the launch tuck goes ahead without readable frames
    auto s = snapshot(bar);
    EXPECT_EQ(s["kind"], "tuck");
    EXPECT_EQ(s["items"], rt::json::Value::array());
    EXPECT_EQ(s["itemFramesAsOf"], "0001-01-01T00:00:00Z");
    EXPECT_EQ(s["separators"]["hiddenSep"], -1);
    EXPECT_EQ(s["separatorsOrdered"], false);
}

TEST(ClassicSnapshot, AnApplicationChurnsOnceItShowedMoreIdentitiesThanItHasLiveItems) {
    auto scenario = fourItemBar();
    auto identified = [](const char* identifier) {
        auto blueprint = item(28, identifier);
        blueprint.identifier = identifier;
        return blueprint;
    };
    scenario.applications.push_back(app("com.m.M", {identified("one"), identified("two"), identified("three")}));
    SimulatedBar bar(scenario);
    bar.start();
    bar.advance(30);
    // Three identities for three live items; D, with one identity, quits: neither churns.
    EXPECT_EQ(snapshot(bar)["identityChurn"], rt::json::Value::array());
    bar.world->applications().quit("com.d.D");
    bar.advance(31);
    EXPECT_EQ(snapshot(bar)["identityChurn"], rt::json::Value::array());

    // One item takes a new identifier: four identities, three live items.
    const auto pid = *bar.world->applications().pidOf("com.m.M");
    bar.world->menuBar().withItem(bar.world->menuBar().itemsOf(pid).back(),
                                  [](sim::BarItem& i) { i.blueprint.identifier = "four"; });
    bar.advance(31);
    EXPECT_EQ(snapshot(bar)["identityChurn"],
              (rt::json::Value::array({{{"bundleID", "com.m.M"}, {"identities", 4}, {"liveItems", 3}}})));
}

}  // namespace
