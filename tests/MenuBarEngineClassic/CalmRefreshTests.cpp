#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::HidingBlockedReason;
using zorvel::MenuBarItemID;
using zorvel::SectionLayout;

TEST(ClassicCalmRefresh, AdoptsNeverAssignedItemsWhereTheySitOnTheSecondCalmScan) {
    SimulatedBar bar;
    bar.start();
    bar.advance(30);  // first calm scan: seen once
    EXPECT_TRUE(bar.engine->storedLayout().ids(Section::hidden).empty());
    const auto reports = bar.reportedLayouts.size();
    bar.advance(30);  // second calm scan: adopted
    const auto& layout = bar.engine->storedLayout();
    EXPECT_EQ(lane(layout, Section::alwaysHidden), std::vector<std::string>{"com.a.A"});
    EXPECT_EQ(lane(layout, Section::hidden), std::vector<std::string>{"com.b.B"});
    EXPECT_EQ(lane(layout, Section::shown), (std::vector<std::string>{"com.c.C", "com.d.D"}));
    EXPECT_EQ(bar.reportedLayouts.size(), reports + 1);
    const auto adopted = bar.eventsOfKind("adopt", "reconcile-log.jsonl");
    ASSERT_EQ(adopted.size(), 4u);
    EXPECT_EQ(adopted[0]["item"], "com.a.A");
    EXPECT_EQ(adopted[0]["lane"], "alwaysHidden");
    EXPECT_EQ(adopted[0]["reason"], "never assigned; recorded where macOS put it");
}

TEST(ClassicCalmRefresh, AProcessWithoutABundleAndTheOtherManagerAreNeverAdopted) {
    auto scenario = fourItemBar();
    auto helper = app("com.surteesstudios.Bartender", {item(28, "Bartender")});
    auto bare = app("unused", {item(28, "Bare")});
    bare.bundleIdentifier.reset();
    bare.name = "bare-process";
    scenario.applications.insert(scenario.applications.begin() + 2, helper);
    scenario.applications.insert(scenario.applications.begin() + 2, bare);
    SimulatedBar bar(scenario);
    bar.start();
    bar.advance(60);  // the four applications are adopted on the second calm scan
    const auto reports = bar.reportedLayouts.size();
    const auto lines = bar.events("reconcile-log.jsonl").size();
    bar.advance(600);  // ten quiet minutes
    EXPECT_EQ(bar.reportedLayouts.size(), reports);
    EXPECT_EQ(bar.events("reconcile-log.jsonl").size(), lines);
    for (const auto& reported : bar.reportedLayouts) {
        for (const auto& [lane, ids] : reported.sections)
            for (const auto& id : ids) EXPECT_FALSE(id.bundleID.starts_with("com.surteesstudios")) << id.bundleID;
    }
    EXPECT_EQ(bar.eventsOfKind("adopt", "reconcile-log.jsonl").size(), 4u);
}

TEST(ClassicCalmRefresh, NoHousekeepingWhileRevealedOrSoonAfterAChange) {
    SimulatedBar bar;
    bar.start();
    bar.advance(1);
    bar.loop.run(bar.engine->setHiddenRevealed(true, true, true));
    bar.advance(60);
    EXPECT_TRUE(bar.engine->isRevealed());
    EXPECT_TRUE(bar.eventsOfKind("adopt", "reconcile-log.jsonl").empty());
}

TEST(ClassicCalmRefresh, ABarThatHidesNothingIsRetuckedThenReflowedAndReported) {
    // First launch with the icon hidden: tucks succeed, but the separators stand left of every item.
    SectionLayout layout;
    layout.sections[Section::hidden] = {MenuBarItemID{"com.a.A", std::nullopt, std::nullopt, 0},
                                        MenuBarItemID{"com.b.B", std::nullopt, std::nullopt, 0}};
    SimulatedBar bar(fourItemBar(), layout, false);
    bar.engine->setIconVisible(false);
    bar.start();
    bar.advance(31);
    auto records = bar.eventsOfKind("nothing-hidden", "reconcile-log.jsonl");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["action"], "retuck");
    EXPECT_EQ(bar.eventsOfKind("tuck").back()["reason"], "nothing-hidden");
    EXPECT_FALSE(bar.engine->hidingBlocked());

    bar.advance(30);  // the last re-tuck is not more than 30 s old yet
    EXPECT_EQ(bar.eventsOfKind("nothing-hidden", "reconcile-log.jsonl").size(), 1u);
    bar.advance(30);
    records = bar.eventsOfKind("nothing-hidden", "reconcile-log.jsonl");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]["action"], "retuck, forcing a reflow");
    EXPECT_EQ(records[1]["since"], records[0]["since"]);
    const auto forced = bar.eventsOfKind("tuck").back();
    EXPECT_EQ(forced["forcedReflow"], true);
    EXPECT_EQ(forced["refused"], false);
    EXPECT_EQ(bar.engine->hidingBlocked(), HidingBlockedReason::displayNotHiding());
    EXPECT_EQ(bar.blocks.back(), HidingBlockedReason::displayNotHiding());
}

TEST(ClassicCalmRefresh, TheSameDriftOnTwoCalmScansInARowStartsOneDriftRun) {
    // C stands in the shown lane, but the layout wants it hidden.
    auto id = [](std::string bundle) {
        return MenuBarItemID{std::move(bundle), std::nullopt, std::nullopt, 0};
    };
    SectionLayout layout;
    layout.sections[Section::alwaysHidden] = {id("com.a.A")};
    layout.sections[Section::hidden] = {id("com.b.B"), id("com.c.C")};
    layout.sections[Section::shown] = {id("com.d.D")};
    SimulatedBar bar(fourItemBar(), layout);
    bar.engine->setReorderEnabled(true);
    bar.start();
    auto runs = [&] {
        std::vector<std::string> triggers;
        for (const auto& line : bar.events("reconcile-log.jsonl"))
            if (line.contains("trigger")) triggers.push_back(line["trigger"]);
        return triggers;
    };
    bar.advance(30);  // the first sighting is only remembered
    EXPECT_TRUE(runs().empty());
    bar.advance(40);
    EXPECT_EQ(runs(), std::vector<std::string>{"drift:com.c.C"});
    EXPECT_FALSE(bar.visible("com.c.C"));
}

}  // namespace
