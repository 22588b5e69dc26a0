#include <gtest/gtest.h>

#include <algorithm>

#include "EngineOnSim.hpp"
#include "Runtime/Spawn.hpp"

namespace zorvel::classic {
namespace {

using testing::EngineOnSim;
using Strings = std::vector<std::string>;

TEST(ReconcileRun, SortsAScrambledBarAndGivesTheCursorBack) {
    // Wanted: always-hidden a; hidden b c; shown d e f. The bar has them scrambled across the lanes.
    EngineOnSim mac({"com.f", "com.c", "com.e", "com.a", "com.d", "com.b"}, 2, 2);
    mac.start(EngineOnSim::layout({"com.d", "com.e", "com.f"}, {"com.b", "com.c"}, {"com.a"}));
    mac.world->input().setCursor({700, 500});

    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));

    EXPECT_EQ(mac.bar(), (Strings{"com.a", "|", "com.b", "com.c", "||", "com.d", "com.e", "com.f", "@"}));
    EXPECT_FALSE(mac.engine->reconcileInFlight());
    EXPECT_FALSE(mac.engine->isRevealed());
    EXPECT_EQ(mac.world->input().cursor(), (platform::Point{700, 500}));
    EXPECT_TRUE(mac.world->input().associated());
    EXPECT_EQ(mac.world->input().hideCount(), 0);
    EXPECT_EQ(mac.world->input().unbalancedShows(), 0);
    EXPECT_FALSE(mac.world->input().commandKeyDown());

    const auto record = mac.snapshot("last-reconcile.json");
    EXPECT_EQ(record["kind"], "reconcile");
    EXPECT_EQ(record["trigger"], "sort-my-bar");
    EXPECT_EQ(record["settled"], true);
    EXPECT_FALSE(record.contains("aborted"));
    EXPECT_GT(record["timing"]["drags"].get<int>(), 0);
    const auto runLines = mac.linesWith("reconcile-log.jsonl", "trigger", "sort-my-bar");
    ASSERT_EQ(runLines.size(), 1u);
    EXPECT_FALSE(runLines[0].contains("kind"));
    EXPECT_EQ(mac.linesWith("events.jsonl", "kind", "cursor-borrowed").size(),
              mac.linesWith("events.jsonl", "kind", "cursor-returned").size());
}

TEST(ReconcileRun, CrowdedBarThatCannotSettleAbortsAndTucks) {
    // So many items that the always-hidden separator stays left of the screen even with every lane revealed.
    std::vector<std::string> bundles;
    for (int i = 0; i < 50; ++i) bundles.push_back("com.item" + std::to_string(10 + i));
    EngineOnSim mac(bundles, 2, 46);
    mac.start(EngineOnSim::layout({bundles[0], bundles[49]}, {}, {}));

    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));

    const auto aborts = mac.linesWith("reconcile-log.jsonl", "aborted", "the reveal did not settle");
    ASSERT_EQ(aborts.size(), 1u);
    EXPECT_TRUE(aborts[0]["geometry"].contains("alwaysHiddenSep"));
    EXPECT_TRUE(mac.snapshot("last-reconcile.json").is_null());  // no run record
    EXPECT_EQ(mac.linesWith("events.jsonl", "reason", "reconcile aborted").size(), 1u);
    EXPECT_FALSE(mac.engine->reconcileInFlight());
    EXPECT_TRUE(mac.linesWith("events.jsonl", "kind", "cursor-borrowed").empty());
}

TEST(ReconcileRun, SortMyBarGoesOnUntilALongBarIsSortedOrNoRunGetsFurther) {
    // Each run moves at most three items a lane: a reversed bar of twelve takes several runs.
    Strings wanted;
    for (int i = 0; i < 12; ++i) wanted.push_back("com.long" + std::to_string(10 + i));
    const Strings reversed(wanted.rbegin(), wanted.rend());
    auto onlyItems = [](Strings bar) {
        std::erase_if(bar, [](const std::string& s) { return !s.starts_with("com."); });
        return bar;
    };
    auto runsOf = [](EngineOnSim& mac) { return mac.linesWith("reconcile-log.jsonl", "trigger", "sort-my-bar"); };
    {
        EngineOnSim mac(reversed, 12, 0);
        mac.start(EngineOnSim::layout(wanted, {}, {}));
        mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
        EXPECT_EQ(onlyItems(mac.bar()), wanted);
        const auto runs = runsOf(mac);
        EXPECT_GT(runs.size(), 2u);
        EXPECT_EQ(runs.back()["settled"], true);
    }
    {
        // One item refuses every drag: the chain stops once a run gets no further.
        EngineOnSim mac(reversed, 12, 0);
        mac.setPolicy(reversed[0], sim::DragPolicy::Kind::neverMovable);
        mac.start(EngineOnSim::layout(wanted, {}, {}));
        mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
        const auto runs = runsOf(mac);
        EXPECT_LT(runs.size(), 12u);
        EXPECT_EQ(runs.back()["settled"], false);
        EXPECT_FALSE(mac.engine->reconcileBusy());
    }
}

// A bar of six items, two of them in the wrong lane, with reordering on.
struct RunFixture : ::testing::Test {
    EngineOnSim mac{{"com.a", "com.b", "com.c", "com.d", "com.e", "com.f"}, 3, 2};
    const SectionLayout wanted =
        EngineOnSim::layout({"com.c", "com.e", "com.f"}, {"com.b", "com.d"}, {"com.a"});
    void SetUp() override { mac.start(wanted); }

    std::vector<std::string> triggersLogged() const {
        std::vector<std::string> triggers;
        for (const auto& line : mac.lines("reconcile-log.jsonl")) {
            if (line.contains("trigger") && line.contains("passes")) triggers.push_back(line["trigger"]);
        }
        return triggers;
    }
};

TEST_F(RunFixture, RequestsDuringARunCollapseIntoOneQueuedRun) {
    auto first = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("settings-closed"));
    mac.loop.advance(rt::seconds(0.5));
    ASSERT_TRUE(mac.engine->reconcileInFlight());
    for (const char* trigger : {"user-move", "sort-my-bar", "icon-unhidden"}) {
        mac.run(mac.engine->reconcileMenuBar(trigger));  // returns at once: queued
    }
    mac.loop.runUntil([&] { return first.isFinished(); }, rt::seconds(120));
    EXPECT_EQ(triggersLogged(), (Strings{"settings-closed", "icon-unhidden"}));
    EXPECT_FALSE(mac.engine->reconcileInFlight());
}

TEST_F(RunFixture, NothingHappensWithReorderingOff) {
    mac.engine->setReorderEnabled(false);
    const auto before = mac.bar();
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(mac.bar(), before);
    EXPECT_TRUE(mac.lines("reconcile-log.jsonl").empty());
}

TEST_F(RunFixture, StandsBackWhileTheOtherManagerRuns) {
    auto bartender = EngineOnSim::application("com.surteesstudios.Bartender-4");
    bartender.items.clear();
    mac.world->applications().add(bartender);
    const auto before = mac.bar();
    mac.run(mac.engine->reconcileMenuBar("drift:com.b"));
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(mac.bar(), before);
    const auto record = mac.snapshot("last-reconcile.json");
    EXPECT_EQ(record["kind"], "reconcile-skipped");
    EXPECT_EQ(record.size(), 3u);  // kind, reason, at
    EXPECT_EQ(mac.linesWith("reconcile-log.jsonl", "skipped", "Bartender is running").size(), 2u);
    EXPECT_TRUE(mac.linesWith("events.jsonl", "kind", "cursor-borrowed").empty());
}

TEST_F(RunFixture, GivesUpWhenThePersonNeverStopsTypingAndKeepsPublishingMeanwhile) {
    mac.loop.advance(rt::seconds(10));  // away from the poll's beat
    mac.keepTyping(40);
    const auto before = mac.bar();
    mac.takePublished();
    auto run = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
    // An application launched while the run waits shows in the published lists at once.
    mac.loop.advance(rt::seconds(5));
    auto late = EngineOnSim::application("com.late");
    late.running = false;
    mac.world->applications().add(late);
    mac.world->applications().launch("com.late");
    mac.loop.advance(rt::seconds(1));
    const auto lists = mac.takePublished();
    ASSERT_FALSE(lists.empty());
    EXPECT_TRUE(std::ranges::any_of(lists.back(), [](const MenuBarItem& item) { return item.id.bundleID == "com.late"; }));

    mac.loop.runUntil([&] { return run.isFinished(); }, rt::seconds(60));
    auto after = mac.bar();
    std::erase(after, "com.late");
    EXPECT_EQ(after, before);  // nothing was dragged
    const auto aborts = mac.linesWith("reconcile-log.jsonl", "aborted", "input never went idle");
    ASSERT_EQ(aborts.size(), 1u);
    // Giving up, the run scanned and published at once.
    EXPECT_EQ(mac.snapshot("diagnostics.json")["itemFramesAsOf"], aborts[0]["at"]);
    EXPECT_TRUE(mac.world->input().associated());
}

TEST_F(RunFixture, EndsWhenTheOtherManagerLaunchesMidRun) {
    auto bartender = EngineOnSim::application("com.surteesstudios.Bartender");
    bartender.items.clear();
    bartender.running = false;
    mac.world->applications().add(bartender);
    mac.world->awaitMoment(sim::Moment::dragStarts, sim::ScriptStep::Launch{"com.surteesstudios.Bartender"});
    mac.run(mac.engine->reconcileMenuBar("settings-closed"));
    const auto record = mac.snapshot("last-reconcile.json");
    EXPECT_EQ(record["aborted"], "Bartender is running");
    EXPECT_EQ(record["timing"]["drags"], 1);
    EXPECT_EQ(mac.linesWith("reconcile-log.jsonl", "aborted", "Bartender is running").size(), 1u);
    EXPECT_FALSE(mac.engine->reconcileBusy());
    EXPECT_FALSE(mac.engine->isRevealed());
    EXPECT_TRUE(mac.world->input().associated());
}

TEST_F(RunFixture, DriftSeenOnTwoCalmScansStartsADriftRun) {
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    // The layout now wants e hidden while the bar still shows it: the poll's scans notice and reconcile.
    mac.run(
        mac.engine->apply(EngineOnSim::layout({"com.c", "com.f"}, {"com.b", "com.d", "com.e"}, {"com.a"})));
    mac.loop.advance(rt::seconds(75));
    EXPECT_EQ(triggersLogged(), (Strings{"sort-my-bar", "drift:com.e"}));
    EXPECT_EQ(mac.bar(), (Strings{"com.a", "|", "com.b", "com.d", "com.e", "||", "com.c", "com.f", "@"}));
}

TEST_F(RunFixture, CancelledWhileWaitingForQuietWritesNothing) {
    mac.keepTyping(10);
    auto run = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
    mac.loop.advance(rt::seconds(2));
    ASSERT_TRUE(mac.engine->reconcileBusy());
    run.cancel();
    mac.loop.advance(rt::seconds(0.5));
    EXPECT_TRUE(run.isFinished());
    EXPECT_FALSE(mac.engine->reconcileBusy());
    EXPECT_TRUE(mac.lines("reconcile-log.jsonl").empty());
    EXPECT_GT(mac.engine->separatorController()->hiddenSep()->length(), 8);  // never revealed
}

TEST_F(RunFixture, SlowItemMovesOnItsSecondAttemptAndIsRemembered) {
    mac.setPolicy("com.d", sim::DragPolicy::Kind::slowGesture);
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(mac.bar(), (Strings{"com.a", "|", "com.b", "com.d", "||", "com.c", "com.e", "com.f", "@"}));
    auto gesturesOf = [&](const rt::json::Value& record) {
        Strings out;
        for (const auto& move : record["moves"]) {
            if (move["what"].get<std::string>().starts_with("com.d")) {
                out.push_back(move["gesture"].get<std::string>() + (move.value("took", false) ? "+" : "-"));
            }
        }
        return out;
    };
    EXPECT_EQ(gesturesOf(mac.snapshot("last-reconcile.json")), (Strings{"standard-", "commandKey+"}));
    // No person touched a key: the drag's own Command key-down did not count as one.
    EXPECT_EQ(mac.linesWith("events.jsonl", "kind", "cursor-borrowed").size(), 1u);

    // Scrambled again, it is dragged with the slow gesture at once.
    mac.run(
        mac.engine->apply(EngineOnSim::layout({"com.c", "com.d", "com.e", "com.f"}, {"com.b"}, {"com.a"})));
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(gesturesOf(mac.snapshot("last-reconcile.json")), (Strings{"commandKey+"}));
}

TEST_F(RunFixture, UnmovableItemIsRetiredAndDriftGivesUp) {
    mac.setPolicy("com.d", sim::DragPolicy::Kind::neverMovable);
    for (int run = 0; run < 4; ++run) mac.run(mac.engine->reconcileMenuBar("drift:com.d"));
    EXPECT_EQ(mac.snapshot("last-reconcile.json")["settled"], false);
    const auto givenUp = mac.linesWith("reconcile-log.jsonl", "kind", "drift-given-up");
    ASSERT_EQ(givenUp.size(), 1u);
    EXPECT_EQ(givenUp[0]["items"], "com.d");

    // 45 s after the last refused run, a calm scan records it where it stands and stops moving it.
    mac.loop.advance(rt::seconds(46));
    mac.run(mac.engine->refresh());
    EXPECT_TRUE(mac.engine->unmovable().contains(EngineOnSim::idOf("com.d")));
    EXPECT_EQ(mac.engine->storedLayout().section(EngineOnSim::idOf("com.d")), Section::shown);
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    const auto record = mac.snapshot("last-reconcile.json");
    for (const auto& move : record["moves"]) {
        EXPECT_FALSE(move["what"].get<std::string>().starts_with("com.d")) << move;
    }
}

TEST_F(RunFixture, RetirementWaitsForTwoRefusedRunsAndFortyFiveSeconds) {
    mac.setPolicy("com.d", sim::DragPolicy::Kind::neverMovable);
    auto refusedRun = [&] {
        mac.engine->setReorderEnabled(true);
        mac.run(mac.engine->reconcileMenuBar("settings-closed"));  // one run, unlike a chained sort
        mac.engine->setReorderEnabled(false);  // nor may a drift run of its own add a refusal meanwhile
    };
    auto retiredAfter = [&](double seconds) {
        mac.loop.advance(rt::seconds(seconds));
        mac.run(mac.engine->refresh());
        return mac.engine->unmovable().contains(EngineOnSim::idOf("com.d"));
    };
    refusedRun();
    EXPECT_FALSE(retiredAfter(300)) << "refused on one run only";
    refusedRun();
    EXPECT_FALSE(retiredAfter(44));
    EXPECT_TRUE(retiredAfter(1.5));
    EXPECT_EQ(mac.engine->storedLayout().section(EngineOnSim::idOf("com.d")), Section::shown);
}

TEST_F(RunFixture, CancelledOrInterruptedRunsGiveTheCursorBack) {
    auto cursorBack = [&] {
        const auto& input = mac.world->input();
        return input.associated() && input.hideCount() == 0 && input.unbalancedShows() == 0 &&
               !input.commandKeyDown();
    };
    auto borrowed = [&] {
        return mac.loop.runUntil([&] { return !mac.world->input().associated(); }, rt::seconds(30));
    };
    // A display change gives the cursor back at once; the run goes on.
    auto interrupted = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
    ASSERT_TRUE(borrowed());
    mac.world->displays().setFrame(1, platform::Rect::make(0, 0, 1600, 1000));
    mac.loop.runUntil([&] { return interrupted.isFinished(); }, rt::seconds(60));
    EXPECT_TRUE(cursorBack());
    const auto events = mac.lines("events.jsonl");
    auto change = std::find_if(events.begin(), events.end(),
                               [](const auto& e) { return e["kind"] == "display-change"; });
    ASSERT_NE(change, events.end());
    ASSERT_NE(change, events.begin());
    EXPECT_EQ((*std::prev(change))["kind"], "cursor-returned");

    mac.run(
        mac.engine->apply(EngineOnSim::layout({"com.a", "com.b"}, {"com.c", "com.d"}, {"com.e", "com.f"})));
    auto run = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
    ASSERT_TRUE(borrowed());
    run.cancel();
    mac.loop.runUntil([&] { return run.isFinished(); }, rt::seconds(30));
    ASSERT_TRUE(run.isFinished());
    EXPECT_TRUE(cursorBack());
    EXPECT_FALSE(mac.engine->reconcileInFlight());
    EXPECT_EQ(mac.snapshot("last-reconcile.json")["trigger"], "sort-my-bar");  // the record is still written
    EXPECT_EQ(mac.engine->separatorController()->hiddenSep()->length(), 8);    // no closing tuck

    // The main display going away while the cursor is borrowed: one hide, so one show.
    sim::DisplaySpec second;
    second.id = 2;
    second.frame = platform::Rect::make(1512, 0, 1920, 1080);
    mac.world->displays().add(second);
    mac.loop.advance(rt::seconds(20));
    mac.run(
        mac.engine->apply(EngineOnSim::layout({"com.c", "com.d"}, {"com.a", "com.b"}, {"com.e", "com.f"})));
    auto moved = rt::spawn(mac.loop, mac.engine->reconcileMenuBar("sort-my-bar"));
    ASSERT_TRUE(borrowed());
    mac.world->displays().remove(1);
    mac.loop.runUntil([&] { return moved.isFinished(); }, rt::seconds(60));
    EXPECT_TRUE(cursorBack());
}

}  // namespace
}  // namespace zorvel::classic
