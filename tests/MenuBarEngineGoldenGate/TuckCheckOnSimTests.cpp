#include <gtest/gtest.h>

#include <algorithm>

#include "GoldenGateOnSim.hpp"

namespace goldengatetest {
namespace {

using Mode = zorvel::goldengate::GoldenGateSeparators::Mode;
using zorvel::HidingBlockedReason;

const Lanes tuckCheckLanes{{"com.a1"}, {"com.h1", "com.h2", "com.h3"}, {"com.s1", "com.s2"}};
const std::string laptopKey = "0,0,1512x982";

// The laptop and a 1920-point display on its right, which folds the tucked chain behind its chevron.
struct TuckCheckOnSim : ::testing::Test {
    GoldenGateOnSim mac{tuckCheckLanes, 1920};
    GoldenGateEngine& engine() { return *mac.engine; }
    void SetUp() override { mac.start(mac.wanted()); }
    void faults(void (*set)(sim::AgentFaults&)) {
        sim::AgentFaults f;
        set(f);
        mac.world->setAgentFaults(f);
    }
    void tuck() {
        mac.run(engine().setHiddenRevealed(false, false, false));
        mac.loop.advance(rt::seconds(8));
    }
    // The checks of the tucks asked for with a reason starting so.
    std::vector<rt::json::Value> checkEvents(const std::string& reason = "request") {
        std::vector<rt::json::Value> out;
        for (const auto& event : mac.events("tuck-check"))
            if (std::string(event["reason"]).starts_with(reason)) out.push_back(event);
        return out;
    }
    // The same as (attempt, verdict).
    std::vector<std::pair<int, std::string>> checks(const std::string& reason = "request") {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& event : checkEvents(reason)) out.emplace_back(event["attempt"], event["verdict"]);
        return out;
    }
    rt::json::Value lastRecord(const std::string& display) {
        const auto checked = mac.events("tuck-check");
        for (const auto& record : checked.back()["displays"])
            if (record["display"] == display) return record;
        return {};
    }
};

TEST_F(TuckCheckOnSim, EachTuckIsCheckedOnTheDrawnBarsOfEveryDisplay) {
    // The wider display folds the chain behind its chevron, as planned: nothing to retry.
    EXPECT_EQ(checks("launch"), (std::vector<std::pair<int, std::string>>{{0, "overflow"}}));
    const auto check = mac.events("tuck-check").front();
    EXPECT_EQ(check["mode"], "tucked");
    EXPECT_EQ(check["lengths"].get<std::vector<double>>(), engine().lastHiddenPlan()->lengths);
    ASSERT_EQ(check["displays"].size(), 2u);
    EXPECT_EQ(check["displays"][0]["key"], laptopKey);
    EXPECT_EQ(check["displays"][0]["planned"], "cut");
    EXPECT_EQ(check["displays"][0]["drawn"], "clean");
    EXPECT_EQ(check["displays"][1]["display"], "Side");
    EXPECT_EQ(check["displays"][1]["drawn"], "overflow") << "planned: the wider bar folds the chain";
    EXPECT_GE(check["measuredEdges"][laptopKey]["hidden"], 0);
    EXPECT_EQ(engine().lastVerdict(), "overflow");

    // A partial reveal is checked against the always chain's plan.
    mac.run(engine().setHiddenRevealed(true, false, true));
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.events("tuck-check").back()["mode"], "revealHidden");
    EXPECT_EQ(mac.events("tuck-check").back()["verdict"], "overflow");
    // A full reveal is not checked, and a request before the check cancels it.
    mac.run(engine().setHiddenRevealed(true, true, true));
    mac.run(engine().setHiddenRevealed(false, false, false));
    mac.run(engine().setHiddenRevealed(true, true, true));
    mac.loop.advance(rt::seconds(2));
    EXPECT_EQ(mac.events("tuck-check").size(), 2u);
}

TEST_F(TuckCheckOnSim, ALeakIsRetriedLearnedReplannedWithoutTheMenusThenRepairedAndRetriedLater) {
    faults([](sim::AgentFaults& f) { f.leakedCells = {{1, 1}}; });
    tuck();
    EXPECT_EQ(checks(), (std::vector<std::pair<int, std::string>>{
                            {0, "leak"}, {1, "leak"}, {2, "leak"}, {0, "leak"}, {1, "leak"}, {2, "leak"}}));
    EXPECT_EQ(lastRecord("Laptop")["drawn"], "leak");
    EXPECT_EQ(lastRecord("Laptop")["stray"].size(), 1u);
    EXPECT_EQ(lastRecord("Side")["drawn"], "overflow");
    // Attempt 1 learned 48 more at the leaking display's right edge for attempt 2.
    const auto ladder = checkEvents();
    EXPECT_EQ(ladder[2]["rightEdgeAllowance"][laptopKey], 48);
    ASSERT_EQ(mac.events("menus-ignored").size(), 1u);
    EXPECT_EQ(mac.events("menus-ignored")[0]["reason"], "request");
    EXPECT_FALSE(engine().trustMenuExtent());
    EXPECT_EQ(ladder[3]["reason"], "request, planned without the menus");
    ASSERT_FALSE(mac.events("chain-split").empty());
    EXPECT_EQ(mac.events("chain-split")[0]["reason"], "request, planned without the menus: still leaking");
    ASSERT_FALSE(mac.events("leak-retry").empty());
    EXPECT_EQ(mac.events("leak-retry")[0]["n"], 1);
    mac.loop.advance(rt::seconds(40));
    EXPECT_LE(mac.events("leak-retry").size(), 2u);

    // Once the bar hides again, a check without a leak ends the block.
    faults([](sim::AgentFaults&) {});
    tuck();
    EXPECT_EQ(engine().lastVerdict(), "overflow");
    EXPECT_FALSE(engine().nothingHiddenSince());
    EXPECT_FALSE(engine().hidingBlocked());
}

TEST_F(TuckCheckOnSim, ALeakGoneAtTheSecondLookIsClean) {
    faults([](sim::AgentFaults& f) { f.leakedCells = {{1, 1}}; });
    mac.run(engine().setHiddenRevealed(false, false, false));
    mac.loop.advance(rt::seconds(0.5));
    faults([](sim::AgentFaults&) {});
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(checks(), (std::vector<std::pair<int, std::string>>{{0, "overflow"}}));
}

TEST_F(TuckCheckOnSim, AnUnplannedChevronWhereACutWasPlannedIsRetriedOnceLearnedAndThenAccepted) {
    faults([](sim::AgentFaults& f) { f.unplannedChevron = {1}; });
    tuck();
    EXPECT_EQ(checks(),
              (std::vector<std::pair<int, std::string>>{{0, "overflow"}, {1, "overflow"}, {2, "overflow"}}));
    EXPECT_EQ(engine().cutLineAllowance(), (std::map<std::string, double>{{laptopKey, 40}}));
    EXPECT_EQ(engine().lastVerdict(), "overflow");
    EXPECT_FALSE(engine().nothingHiddenSince());
}

TEST_F(TuckCheckOnSim, ASpacerMissingFromOneBarSplitsTheChainAndIsRepairedOnceBySeating) {
    faults([](sim::AgentFaults& f) { f.missingItems = {{2, {"zorvel-hidden-separator-v2"}}}; });
    tuck();
    EXPECT_EQ(lastRecord("Side")["missingSpacers"].get<std::vector<int>>(), (std::vector<int>{1}));
    EXPECT_FALSE(lastRecord("Laptop").contains("missingSpacers"));
    ASSERT_EQ(mac.events("chain-split").size(), 1u);
    EXPECT_EQ(mac.events("chain-split")[0]["repair"], 1);
    const auto seating = mac.log("reconcile-log.jsonl", "seat-spacers");
    ASSERT_EQ(seating.size(), 1u);
    EXPECT_EQ(seating[0]["trigger"], "chain-split");
    EXPECT_EQ(seating[0]["judgedFrom"], "frames") << "the widest bar does not draw all five";
    EXPECT_EQ(seating[0]["drawnBar"], "not read: none of 1 bars draws the spacers at their live widths");

    // Repairs keep 120 s apart, two at most until the displays change.
    mac.loop.advance(rt::seconds(100));
    tuck();
    EXPECT_EQ(mac.events("chain-split").size(), 1u);
    mac.loop.advance(rt::seconds(30));
    tuck();
    EXPECT_EQ(mac.events("chain-split").size(), 2u);
    mac.loop.advance(rt::seconds(130));
    tuck();
    EXPECT_EQ(mac.events("chain-split").size(), 2u);
}

TEST_F(TuckCheckOnSim, BarsThatMatchNoPlannedDisplayAreLookedAtAgainEveryFourSecondsNineTimes) {
    faults([](sim::AgentFaults& f) { f.barOffset = {{1, 30}, {2, 30}}; });
    const auto before = mac.events("tuck-check").size();
    mac.run(engine().setHiddenRevealed(false, false, false));
    mac.loop.advance(rt::seconds(0.5));
    ASSERT_EQ(mac.events("tuck-check-unread").size(), 1u);
    // Looked at again 4 s later, through a fresh check 0.45 s after that.
    mac.loop.advance(rt::seconds(4.3));
    EXPECT_EQ(mac.events("tuck-check-unread").size(), 1u);
    mac.loop.advance(rt::seconds(0.2));
    EXPECT_EQ(mac.events("tuck-check-unread").size(), 2u);
    mac.loop.advance(rt::seconds(60));
    EXPECT_EQ(mac.events("tuck-check-unread").size(), 9u);
    EXPECT_EQ(mac.events("tuck-check-unread").back()["tries"], 9);
    EXPECT_EQ(mac.events("tuck-check").size(), before);
    EXPECT_EQ(engine().lastVerdict(), "unreadable");
}

TEST_F(TuckCheckOnSim, ATuckCheckThatFallsWhileTheAgentRestartsIsMadeOnceItIsBack) {
    ASSERT_TRUE(mac.world->restartMenuBarAgent());
    const auto before = checks().size();
    mac.run(engine().setHiddenRevealed(false, false, false));
    mac.loop.advance(rt::seconds(0.5));
    EXPECT_EQ(mac.events("tuck-check-unread").size(), 1u) << "no bar to read";
    mac.loop.advance(rt::seconds(5));
    EXPECT_GT(checks().size(), before);
    EXPECT_NE(engine().lastVerdict(), "unreadable");
    EXPECT_TRUE(engine().separatorController().chainsAreWhole()) << "the tucked spacers came back at their places";
}

TEST_F(TuckCheckOnSim, ATuckOneDisplayOfWhichCannotBeMatchedIsNotCalledCleanAndIsLookedAtAgain) {
    faults([](sim::AgentFaults& f) { f.barOffset = {{2, 30}}; });
    mac.run(engine().setHiddenRevealed(false, false, false));
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(checks(), (std::vector<std::pair<int, std::string>>{{0, "unreadable"}}));
    EXPECT_EQ(lastRecord("Laptop")["drawn"], "clean");
    EXPECT_TRUE(lastRecord("Side").is_null()) << "not looked at";
    EXPECT_EQ(engine().lastVerdict(), "unreadable");
    ASSERT_EQ(mac.events("tuck-check-unread").size(), 1u);

    faults([](sim::AgentFaults&) {});
    mac.loop.advance(rt::seconds(5));
    EXPECT_EQ(checks().back(), (std::pair<int, std::string>{0, "overflow"}));
    EXPECT_EQ(engine().lastVerdict(), "overflow");
}

// Beside a second display the chain serving both pushes the laptop's hidden items past its bar's left end,
// where the leaking bar still lists the one it should cut: nothing strays where anyone sees it.
TEST(TuckCheckPastTheLeftEnd, ACellTheBarListsPastItsLeftEndIsNoLeak) {
    const Lanes lanes{{"com.a1", "com.a2"},
                      {"com.h1", "com.h2", "com.h3", "com.h4", "com.h5", "com.h6"},
                      {"com.s1", "com.s2", "com.s3"}};
    GoldenGateOnSim mac{lanes, 1440};
    mac.start(mac.wanted());
    sim::AgentFaults faults;
    faults.leakedCells = {{1, 1}};
    mac.world->setAgentFaults(faults);
    // How many items of the hidden lanes the laptop's bar draws past its left end, or else on the display.
    auto hiddenOnTheLaptop = [&](bool past) {
        const auto laptop = mac.world->menuBarAgent().bar(1);
        auto apps = lanes.always;
        apps.insert(apps.end(), lanes.hidden.begin(), lanes.hidden.end());
        int count = 0;
        for (const auto& app : apps)
            for (const auto& cell : laptop->cells)
                if (cell.owner == mac.world->applications().pidOf(app) &&
                    cell.visibility == sim::ItemVisibility::visible &&
                    (cell.frame.maxX() <= laptop->frame.minX()) == past)
                    ++count;
        return count;
    };
    mac.run(mac.engine->setHiddenRevealed(false, false, false));
    ASSERT_EQ(hiddenOnTheLaptop(true), 1) << "the bar lists the leaked cell past its left end";
    mac.loop.advance(rt::seconds(40));

    EXPECT_EQ(hiddenOnTheLaptop(false), 0);
    for (const auto& check : mac.events("tuck-check")) EXPECT_NE(check["verdict"], "leak") << check.dump();
    EXPECT_TRUE(mac.events("menus-ignored").empty());
    EXPECT_TRUE(mac.events("leak-retry").empty());
    EXPECT_FALSE(mac.engine->nothingHiddenSince());
    EXPECT_FALSE(mac.engine->hidingBlocked());
}

// The person drops the hidden chain's separator among the shown items while the bar is tucked. The rest of the
// chain still reaches past the menus, so nothing leaks (the wide display folds it, as planned), and the drawn bar
// lacks no distinctive spacer: only the windows, which no longer touch, show the split. Whether a tuck's check
// or the poll finds it, one seating run puts the chain back together and the bar tucks whole.
TEST_F(TuckCheckOnSim, AHiddenSpacerDroppedAmongTheShownItemsIsSeatedAgainThoughNothingLeaks) {
    auto& world = *mac.world;
    auto dropAmongTheShownItems = [&] {
        const auto s1 = world.menuBar().placed(world.menuBar().itemsOf(*world.applications().pidOf("com.s1")).front());
        world.menuBar().moveItem(mac.ourItem("zorvel-hidden-separator-v2"), {s1->frame.midX() + 1, 10});
        mac.loop.advance(rt::seconds(1));
    };
    // Our items along the laptop's row, as the Mac lays it out, and where the first shown app stands among them.
    auto row = [&] {
        std::vector<std::string> out;
        for (const auto& slot : world.menuBar().rowOn(*world.displays().display(1))) {
            if (slot.owner == world.applications().thisProcess()) out.push_back(world.menuBar().item(slot.id)->autosaveName);
            else if (world.applications().pidOf("com.s1") == slot.owner) out.push_back("com.s1");
        }
        return out;
    };
    const std::vector<std::string> seated{"zorvel-always-hidden-separator-v2", "zorvel-always-hidden-fill-v1",
                                          "zorvel-hidden-wide-v1", "zorvel-hidden-separator-v2",
                                          "zorvel-hidden-fill-v1", "com.s1", "zorvel-icon-v2"};
    auto seatings = [&] { return mac.log("reconcile-log.jsonl", "seat-spacers"); };

    dropAmongTheShownItems();
    ASSERT_NE(row(), seated);
    EXPECT_TRUE(engine().separatorController().restFramesKnown());
    tuck();
    const auto check = checkEvents().front();
    EXPECT_EQ(check["verdict"], "overflow") << check;
    ASSERT_EQ(mac.events("chain-split").size(), 1u);
    EXPECT_EQ(mac.events("chain-split")[0]["reason"], "request");
    ASSERT_EQ(seatings().size(), 1u);
    EXPECT_EQ(seatings()[0]["trigger"], "chain-split");
    EXPECT_EQ(seatings()[0]["chainsWhole"], true) << seatings()[0];
    EXPECT_EQ(row(), seated);
    EXPECT_FALSE(engine().chainSplitSeen());
    EXPECT_EQ(engine().separatorController().mode(), Mode::tucked);
    EXPECT_FALSE(mac.shows("com.h1"));
    EXPECT_TRUE(mac.events("tuck-recovery").empty());

    // Dropped again, and no tuck asked for: the poll finds it, once repairs may run again.
    mac.loop.advance(rt::seconds(130));
    dropAmongTheShownItems();
    mac.loop.advance(rt::seconds(60));
    ASSERT_EQ(mac.events("chain-split").size(), 2u);
    EXPECT_EQ(seatings().size(), 2u);
    EXPECT_EQ(row(), seated);
    EXPECT_EQ(engine().separatorController().mode(), Mode::tucked);
    EXPECT_FALSE(mac.shows("com.h1"));
}

}  // namespace
}  // namespace goldengatetest
