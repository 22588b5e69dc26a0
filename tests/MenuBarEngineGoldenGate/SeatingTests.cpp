#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"
#include "MenuBarEngine/InstallWait.hpp"

namespace goldengatetest {
namespace {

const Lanes seatingLanes{{"com.a"}, {"com.h"}, {"com.s1", "com.s2"}};

// One laptop; after the launch tuck everything is shown and the person drags hiddenSep out of its chain, among
// the shown items (our spacers' seats are read while everything is shown).
struct Seating : ::testing::Test {
    GoldenGateOnSim mac{seatingLanes};
    GoldenGateEngine& engine() { return *mac.engine; }
    void splitTheHiddenChain() {
        mac.run(engine().setHiddenRevealed(true, true, "test", false));
        mac.loop.advance(rt::seconds(1));
        const auto s2 = mac.world->menuBar().placed(mac.world->menuBar().itemsOf(*mac.world->applications().pidOf("com.s2")).front());
        mac.world->menuBar().moveItem(mac.ourItem("zorvel-hidden-separator-v2"), {s2->frame.midX() + 1, 10});
        mac.loop.advance(rt::seconds(1));
        ASSERT_FALSE(engine().separatorController().chainsAreWhole());
    }
    // The person presses a key every 0.1 s, that many times.
    void keepTyping(int keys) {
        for (int i = 0; i < keys; ++i) {
            mac.world->input().noteInput(platform::EventType::keyDown);
            mac.loop.advance(rt::seconds(0.1));
        }
    }
    std::vector<rt::json::Value> seatings() const { return mac.log("reconcile-log.jsonl", "seat-spacers"); }
    void expectRunOver() {
        EXPECT_FALSE(engine().reconcileInFlight());
        EXPECT_FALSE(engine().spacersDraggable());
        EXPECT_FALSE(engine().isRearranging()) << "the cursor is given back";
        EXPECT_FALSE(mac.world->input().commandKeyDown());
        EXPECT_TRUE(mac.world->input().associated());
    }
};

TEST_F(Seating, ASplitChainIsSeatedByOneDragOnTheDrawnBarAndThenTucked) {
    mac.start(mac.wanted());
    splitTheHiddenChain();
    mac.run(engine().seatSpacers("chain-split", false));
    ASSERT_EQ(seatings().size(), 1u);
    const auto run = seatings()[0];
    EXPECT_EQ(run["trigger"], "chain-split");
    ASSERT_EQ(run["moves"].size(), 1u);
    EXPECT_EQ(run["moves"][0]["what"], "hiddenSep");
    EXPECT_EQ(run["moves"][0]["took"], true);
    EXPECT_EQ(run["moves"][0]["geometry"], "drawn bar");
    EXPECT_EQ(run["judgedFrom"], "bar");
    EXPECT_EQ(run["drawnBar"], "read");
    EXPECT_EQ(run["chainsWhole"], true);
    EXPECT_TRUE(engine().separatorController().chainsAreWhole());
    EXPECT_EQ(mac.events("tuck").back()["reason"], "seated");
    EXPECT_FALSE(engine().isRevealed());
    expectRunOver();

    // Seated, a request that does not force does nothing after the quiet wait.
    mac.run(engine().seatSpacers("icon-unhidden", false));
    EXPECT_EQ(seatings().back()["action"], "none: already seated");
}

TEST_F(Seating, ASpacerThatOnlyFollowsTheSlowGestureMovesOnItsSecondDrag) {
    mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
        sim::DragPolicy{sim::DragPolicy::Kind::slowGesture, rt::milliseconds(100)};
    mac.start(mac.wanted());
    splitTheHiddenChain();
    mac.run(engine().seatSpacers("chain-split", true));
    const auto moves = seatings().back()["moves"];
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]["took"], false);
    EXPECT_EQ(moves[1]["took"], true);
    EXPECT_EQ(seatings().back()["chainsWhole"], true);
    expectRunOver();
}

TEST_F(Seating, FourFailedRunsRetryOnceThenTwiceAsAFullReconcileAndThenGiveUp) {
    mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
        sim::DragPolicy{sim::DragPolicy::Kind::neverMovable, rt::milliseconds(100)};
    mac.start(mac.wanted());
    splitTheHiddenChain();
    mac.run(engine().seatSpacers("chain-split", false));
    std::size_t stuckDrags = 0;
    const auto failed = seatings().back();
    for (const auto& move : failed["moves"])
        if (move["what"] == "hiddenSep") {
            ++stuckDrags;
            EXPECT_EQ(move["took"], false);
        }
    EXPECT_EQ(stuckDrags, 2u) << "two drags at most for one spacer";
    EXPECT_EQ(engine().lastVerdict(), "spacers unseated");
    EXPECT_TRUE(engine().isRevealed());
    expectRunOver();
    mac.loop.advance(rt::seconds(20));  // the first retry seats again, with force, 12 s later
    EXPECT_EQ(seatings().back()["trigger"], "unseated-retry");
    mac.loop.advance(rt::seconds(30));
    mac.run(engine().seatSpacers("tuck-refused-self-heal", false));
    mac.run(engine().seatSpacers("tuck-refused-self-heal", false));
    std::vector<std::pair<int, std::string>> retries;
    for (const auto& retry : mac.log("reconcile-log.jsonl", "seat-retry")) retries.emplace_back(retry["try"], retry["action"]);
    EXPECT_EQ(retries, (std::vector<std::pair<int, std::string>>{
                           {1, "seat again"}, {2, "full reconcile"}, {3, "full reconcile"}}));
    EXPECT_EQ(mac.log("reconcile-log.jsonl", "seat-retry-given-up").size(), 1u);
}

TEST_F(Seating, ADisplayChangeStopsTheRunAndTheReTuckThatFollowsPutsTheBarBack) {
    mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
        sim::DragPolicy{sim::DragPolicy::Kind::neverMovable, rt::milliseconds(100)};
    mac.start(mac.wanted());
    splitTheHiddenChain();
    // A display comes while the first drag is under way.
    auto side = mac.scenario.displays[0];
    side.id = 2;
    side.frame = platform::Rect::make(1512, 0, 1000, 982);
    mac.world->awaitMoment(sim::Moment::dragStarts, sim::ScriptStep::AddDisplay{side});
    mac.run(engine().seatSpacers("chain-split", true));
    const auto run = seatings().back();
    EXPECT_EQ(run.value("action", ""), "stopped: the displays changed") << run;
    EXPECT_EQ(run["moves"].size(), 1u) << "no drag after the change";
    EXPECT_TRUE(mac.log("reconcile-log.jsonl", "seat-retry").empty());
    expectRunOver();
    mac.loop.advance(rt::seconds(6));
    EXPECT_EQ(mac.events("reveal").back()["reason"], "display-change");
}

// Seating retries 2 and 3 are reorder runs: with reordering off they wait for it.
TEST_F(Seating, AFullReconcileRetryWaitsWhileReorderingIsOff) {
    mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
        sim::DragPolicy{sim::DragPolicy::Kind::neverMovable, rt::milliseconds(100)};
    mac.start(mac.wanted());
    splitTheHiddenChain();
    mac.run(engine().seatSpacers("chain-split", false));
    mac.loop.advance(rt::seconds(40));  // retry 1 seats again and fails; retry 2 comes due
    ASSERT_EQ(mac.log("reconcile-log.jsonl", "seat-retry").size(), 2u);
    mac.loop.advance(rt::seconds(60));
    auto runs = [&] {
        std::vector<rt::json::Value> found;
        for (const auto& line : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"))
            if (line.contains("passes")) found.push_back(line);
        return found;
    };
    EXPECT_TRUE(runs().empty()) << "Settings open: no run yet";
    engine().setReorderEnabled(true);
    mac.loop.advance(rt::seconds(30));
    ASSERT_FALSE(runs().empty());
    EXPECT_EQ(runs().front()["trigger"], "unseated-retry");
}

// An update's install must not go in from the moment a run starts waiting for quiet input until the last run
// queued behind it has ended: quitting then abandons the sort.
TEST_F(Seating, ARunAndTheSortQueuedBehindItKeepAnUpdatesInstallWaitingThroughout) {
    mac.start(GoldenGateOnSim::layoutOf({{"com.a"}, {"com.h"}, {"com.s2", "com.s1"}}));
    engine().setReorderEnabled(true);
    splitTheHiddenChain();
    auto seating = rt::spawn(mac.loop, engine().seatSpacers("chain-split", true));
    keepTyping(10);  // the run waits for quiet input
    auto sort = rt::spawn(mac.loop, engine().reconcileMenuBar("sort-my-bar"));
    auto sorted = [&] {
        return std::ranges::count_if(testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"),
                                     [](const rt::json::Value& line) { return line.value("trigger", "") == "sort-my-bar"; });
    };
    std::vector<double> installCouldGoIn;
    for (int look = 1; look <= 400; ++look) {
        mac.loop.advance(rt::seconds(0.05));
        if (sorted() > 0) break;
        if (!keepsAnInstallWaiting(engine())) installCouldGoIn.push_back(1 + 0.05 * look);
    }
    ASSERT_EQ(sorted(), 1) << "the sort ran after the seating run";
    EXPECT_TRUE(seating.isFinished() && sort.isFinished());
    EXPECT_EQ(installCouldGoIn, std::vector<double>{}) << "seconds after the request";
    expectRunOver();
}

TEST_F(Seating, WithoutAccessibilityItTucksAndSeatsWithinAWatchdogTickOfTheGrant) {
    mac.start(mac.wanted());
    splitTheHiddenChain();
    mac.world->faults().accessibilityUntrusted = true;
    mac.run(engine().seatSpacers("launch", false));
    EXPECT_EQ(seatings().back()["action"], "none: no Accessibility");
    EXPECT_EQ(mac.events("tuck").back()["reason"], "no-accessibility");
    EXPECT_TRUE(engine().seatWhenTrusted());
    mac.world->faults().accessibilityUntrusted = false;
    mac.loop.advance(rt::seconds(0.85));
    EXPECT_FALSE(engine().seatWhenTrusted());
    mac.loop.advance(rt::seconds(10));
    EXPECT_EQ(seatings().back()["trigger"], "accessibility-granted");
    EXPECT_EQ(seatings().back()["chainsWhole"], true);
}

TEST_F(Seating, ARequestDuringARunIsDroppedAndTypingThatNeverStopsEndsTheRunWithoutADrag) {
    mac.start(mac.wanted());
    splitTheHiddenChain();
    auto first = rt::spawn(mac.loop, engine().seatSpacers("chain-split", true));
    mac.loop.advance(rt::seconds(0.1));
    mac.run(engine().seatSpacers("icon-unhidden", false));
    EXPECT_EQ(seatings().back()["action"], "none: another run is in flight");
    mac.loop.advance(rt::seconds(20));
    ASSERT_TRUE(first.isFinished());

    splitTheHiddenChain();
    auto typing = rt::spawn(mac.loop, engine().seatSpacers("chain-split", true));
    keepTyping(320);
    ASSERT_TRUE(typing.isFinished());
    EXPECT_EQ(seatings().back()["action"], "none: input never went idle");
    EXPECT_EQ(engine().lastVerdict(), "spacers unseated");
    expectRunOver();
}

TEST_F(Seating, TypingThatNeverStopsFailsTheRunWithoutADragAndItIsRetriedTwelveSecondsLater) {
    mac.start(mac.wanted());
    splitTheHiddenChain();
    auto typing = rt::spawn(mac.loop, engine().seatSpacers("chain-split", true));
    keepTyping(310);
    ASSERT_TRUE(typing.isFinished());
    EXPECT_EQ(seatings().back()["action"], "none: input never went idle");
    EXPECT_FALSE(seatings().back().contains("moves"));
    EXPECT_FALSE(engine().separatorController().chainsAreWhole()) << "nothing was dragged";
    expectRunOver();
    mac.loop.advance(rt::seconds(10));
    EXPECT_EQ(seatings().size(), 1u);
    mac.loop.advance(rt::seconds(11));
    ASSERT_EQ(seatings().size(), 2u);
    EXPECT_EQ(seatings().back()["trigger"], "unseated-retry");
    EXPECT_EQ(seatings().back()["chainsWhole"], true);
}

TEST_F(Seating, EveryWayOutOfARunGivesTheCursorAndTheBarBack) {
    mac.start(mac.wanted());
    splitTheHiddenChain();
    // Cancelled between two drags, with the cursor still borrowed.
    auto cancelled = rt::spawn(mac.loop, engine().seatSpacers("chain-split", true));
    ASSERT_TRUE(mac.loop.runUntil([&] { return !mac.world->input().associated(); }, rt::seconds(20)));
    cancelled.cancel();
    mac.loop.advance(rt::seconds(3));
    EXPECT_TRUE(cancelled.isFinished());
    expectRunOver();

    // Without Accessibility, and already seated.
    mac.world->faults().accessibilityUntrusted = true;
    mac.run(engine().seatSpacers("launch", false));
    expectRunOver();
    mac.world->faults().accessibilityUntrusted = false;
    mac.run(engine().seatSpacers("chain-split", true));
    mac.run(engine().seatSpacers("icon-unhidden", false));
    EXPECT_EQ(seatings().back()["action"], "none: already seated");
    expectRunOver();
}

TEST_F(Seating, ARunBegunDuringARevealHeldOpenRevealsAgainHeldOpen) {
    mac.start(mac.wanted());
    splitTheHiddenChain();
    mac.run(engine().setHiddenRevealed(true, false, true));
    mac.run(engine().seatSpacers("chain-split", true));
    EXPECT_EQ(mac.events("reveal").back()["reason"], "seated");
    EXPECT_TRUE(engine().isRevealed());
    mac.loop.advance(rt::seconds(30));
    EXPECT_TRUE(engine().isRevealed()) << "held open: no re-hide";
}

TEST_F(Seating, ShowingTheIconAgainReseatsItWhenTheBarPutItOutOfPlace) {
    mac.start(mac.wanted());
    const auto lengthBefore = mac.world->menuBar().item(mac.ourItem("zorvel-icon-v2"))->length;
    engine().setIconVisible(true);  // already visible: nothing happens
    mac.loop.advance(rt::seconds(1));
    EXPECT_EQ(mac.world->menuBar().item(mac.ourItem("zorvel-icon-v2"))->length, lengthBefore);
    EXPECT_TRUE(mac.events("icon-reseat-needed").empty());

    engine().setIconVisible(false);
    mac.loop.advance(rt::seconds(1));
    EXPECT_FALSE(engine().iconVisible());
    EXPECT_EQ(mac.world->menuBar().item(mac.ourItem("zorvel-icon-v2"))->length, 0);
    EXPECT_TRUE(seatings().empty()) << "hiding the icon never seats";

    // Shown again where it is seated: no re-seat.
    engine().setIconVisible(true);
    mac.loop.advance(rt::seconds(1));
    EXPECT_TRUE(mac.events("icon-reseat-needed").empty());

    // Hidden, then shown again among the hidden lane's items: re-seated 0.4 s later.
    engine().setIconVisible(false);
    mac.loop.advance(rt::seconds(1));
    mac.world->menuBar().moveItem(mac.ourItem("zorvel-icon-v2"), {1180, 10});
    engine().setIconVisible(true);
    mac.loop.advance(rt::seconds(0.35));
    EXPECT_TRUE(mac.events("icon-reseat-needed").empty());
    mac.loop.advance(rt::seconds(0.1));
    EXPECT_EQ(mac.events("icon-reseat-needed").size(), 1u);
    mac.loop.advance(rt::seconds(20));
    ASSERT_EQ(seatings().size(), 1u);
    EXPECT_EQ(seatings()[0]["trigger"], "icon-unhidden");
    EXPECT_EQ(seatings()[0]["moves"][0]["what"], "zorvel-icon");
    EXPECT_TRUE(engine().separatorController().iconIsSafelyRightmost());
    EXPECT_TRUE(mac.events("watchdog-miss").empty());
}

// A crowded notched laptop whose chains the person scattered across the bar while everything was shown: the
// seating run may find some spacer not drawn and work from our windows' frames, but it never grabs or drops
// left of the menus or past the bar's ends.
TEST(ScatteredChains, SeatingDragsOnlyWithinTheBarRightOfTheMenus) {
    Lanes crowded;
    for (int i = 0; i < 3; ++i) crowded.always.push_back("com.a" + std::to_string(i));
    for (int i = 0; i < 8; ++i) crowded.hidden.push_back("com.h" + std::to_string(i));
    for (int i = 0; i < 12; ++i) crowded.shown.push_back("com.s" + std::to_string(i));
    GoldenGateOnSim mac{crowded, 0, true};
    mac.start(mac.wanted());
    mac.run(mac.engine->setHiddenRevealed(true, true, "test", false));
    mac.loop.advance(rt::seconds(1));
    auto& bar = mac.world->menuBar();
    auto midXOf = [&](const std::string& bundle) {
        return bar.placed(bar.itemsOf(*mac.world->applications().pidOf(bundle)).front())->frame.midX();
    };
    bar.moveItem(mac.ourItem("zorvel-always-hidden-separator-v2"), {midXOf("com.s6") + 1, 10});
    bar.moveItem(mac.ourItem("zorvel-hidden-wide-v1"), {midXOf("com.a0") + 1, 10});
    bar.moveItem(mac.ourItem("zorvel-hidden-fill-v1"), {midXOf("com.h3") + 1, 10});
    mac.loop.advance(rt::seconds(1));
    ASSERT_FALSE(mac.engine->separatorController().chainsAreWhole());

    mac.run(mac.engine->seatSpacers("chain-split", true));
    const auto seatings = mac.log("reconcile-log.jsonl", "seat-spacers");
    ASSERT_FALSE(seatings.empty());
    const auto& agentBar = mac.world->menuBarAgent().bars().front();
    const double menusEnd = agentBar.menusEnd;
    const double barEnd = agentBar.frame.maxX();
    std::size_t skipped = 0;
    for (const auto& seating : seatings) {
        for (const auto& move : seating["moves"]) {
            if (move.contains("skipped")) {
                ++skipped;
                continue;
            }
            SCOPED_TRACE(move.dump());
            for (const char* end : {"fromX", "toX"}) {
                EXPECT_GT(move[end].get<double>(), menusEnd) << end;
                EXPECT_LT(move[end].get<double>(), barEnd) << end;
            }
        }
    }
    EXPECT_GT(skipped, 0u) << "the spacers the bar cannot draw are read from their windows, left of the menus";
    EXPECT_EQ(seatings.front()["drawnBar"], "not read: none of 1 bars draws the spacers at their live widths");
}

}  // namespace
}  // namespace goldengatetest
