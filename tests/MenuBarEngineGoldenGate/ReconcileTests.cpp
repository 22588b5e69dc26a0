#include <gtest/gtest.h>

#include "GoldenGateOnSim.hpp"
#include "Runtime/Files.hpp"
#include "Support/CursorDeadline.hpp"

namespace goldengatetest {
namespace {

using Strings = std::vector<std::string>;

// The bar as the simulated Mac lays it out: a, h1, h2 hidden, s1, s2 shown, our spacers between them.
const Lanes drawnLanes{{"com.a"}, {"com.h1", "com.h2"}, {"com.s1", "com.s2"}};

struct Reconcile : ::testing::Test {
    GoldenGateOnSim mac{drawnLanes, 1200};
    GoldenGateEngine& engine() { return *mac.engine; }

    // Starts the engine with a stored layout that the drawn bar does not match, reordering on.
    void startWanting(const Lanes& wanted) {
        mac.start(GoldenGateOnSim::layoutOf(wanted));
        engine().setReorderEnabled(true);
    }

    // The display's row, left to right: applications by bundle identifier, our chains as "|" (always) and
    // "||" (hidden), the icon as "@"; the system's items left out.
    Strings row(platform::DisplayId display) const {
        Strings out;
        const auto self = mac.world->applications().thisProcess();
        for (const auto& slot : mac.world->menuBar().rowOn(*mac.world->displays().display(display))) {
            if (slot.system) continue;
            if (slot.owner == self) {
                const auto name = mac.world->menuBar().item(slot.id)->autosaveName;
                const std::string mark = name == "zorvel-icon-v2"                 ? "@"
                                         : name == "zorvel-always-hidden-fill-v1" ? "|"
                                         : name == "zorvel-hidden-fill-v1"        ? "||"
                                                                                  : "";
                if (!mark.empty()) out.push_back(mark);
                continue;
            }
            out.push_back(
                mac.world->applications().byPid(slot.owner)->blueprint.bundleIdentifier.value_or(""));
        }
        return out;
    }
    rt::json::Value lastRun() const {
        return rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
    }
    // The person types a key every half second for that long.
    void keepTyping(double seconds) {
        for (double at = 0; at < seconds; at += 0.5) {
            mac.loop.schedule(rt::seconds(at), [weak = mac.world->weak()] {
                if (auto w = weak.lock()) w->person().pressKey(0);
            });
        }
    }
    Strings triggers() const {
        Strings out;
        for (const auto& run : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"))
            if (run.contains("passes")) out.push_back(run["trigger"]);
        return out;
    }
    void expectRunOver() {
        EXPECT_FALSE(engine().reconcileInFlight());
        EXPECT_FALSE(engine().spacersDraggable());
        EXPECT_FALSE(engine().tuckedRun());
        EXPECT_FALSE(engine().isRearranging()) << "the cursor is given back";
        EXPECT_FALSE(mac.world->input().commandKeyDown());
        EXPECT_TRUE(mac.world->input().associated());
        EXPECT_FALSE(mac.world->input().cursorHidden());
    }
};

TEST_F(Reconcile, SortMyBarDragsUntilEveryDisplayMatchesTheLayoutAndTucks) {
    startWanting({{"com.s1"}, {"com.h2", "com.a"}, {"com.s2", "com.h1"}});
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    const Strings sorted{"com.s1", "|", "com.h2", "com.a", "||", "com.s2", "com.h1", "@"};
    EXPECT_EQ(row(1), sorted);
    EXPECT_EQ(row(2), sorted);
    const auto run = lastRun();
    EXPECT_EQ(run["kind"], "reconcile");
    EXPECT_EQ(run["trigger"], "sort-my-bar");
    EXPECT_EQ(run["settled"], true);
    EXPECT_GE(run["timing"]["drags"].get<int>(), 3);
    EXPECT_EQ(mac.events("tuck").back()["reason"], "reconcile");
    EXPECT_FALSE(engine().isRevealed());
    EXPECT_TRUE(mac.shows("com.h1", 2));
    EXPECT_FALSE(mac.shows("com.h2", 2));
    expectRunOver();
}

TEST_F(Reconcile, AnItemLeftOfTheAlwaysHiddenChainIsSeenThereAfterAShownItemQuitWhileTucked) {
    // Without s1 the whole bar stands 40 points further right than when the chains were last seen at rest.
    startWanting({{}, {"com.a", "com.h1", "com.h2"}, {"com.s1", "com.s2"}});
    mac.world->applications().quit("com.s1");
    mac.loop.advance(rt::seconds(20));
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(row(1), (Strings{"|", "com.a", "com.h1", "com.h2", "||", "com.s2", "@"}));
    EXPECT_EQ(lastRun()["settled"], true);
}

TEST_F(Reconcile, OnlyTheListedItemsMove) {
    startWanting({{"com.a"}, {"com.s1", "com.h1", "com.h2"}, {"com.s2"}});
    mac.run(engine().move(GoldenGateOnSim::idOf("com.h2"), {Section::shown, 0}));
    mac.run(engine().reconcileMenuBar("user-move", std::set{GoldenGateOnSim::idOf("com.h2")}));
    // s1, which the layout wants hidden, stays where it is.
    EXPECT_EQ(row(1), (Strings{"com.a", "|", "com.h1", "||", "com.s1", "com.h2", "com.s2", "@"}));
    EXPECT_EQ(lastRun()["settled"], true);
    expectRunOver();
}

TEST_F(Reconcile, RequestsDuringARunCollapseIntoOneQueuedRun) {
    startWanting({{"com.a"}, {"com.h1", "com.h2", "com.s1"}, {"com.s2"}});
    auto first = rt::spawn(mac.loop, engine().reconcileMenuBar("sort-my-bar"));
    mac.loop.advance(rt::seconds(0.5));
    ASSERT_TRUE(engine().reconcileInFlight());
    const auto h1 = GoldenGateOnSim::idOf("com.h1");
    const auto s2 = GoldenGateOnSim::idOf("com.s2");
    mac.run(engine().reconcileMenuBar("user-move", std::set{h1}));
    mac.run(engine().reconcileMenuBar("settings-closed", std::set{s2}));
    EXPECT_EQ(engine().queuedTrigger(), "settings-closed");
    EXPECT_EQ(engine().queuedOnly(), (std::set{h1, s2}));
    mac.run(engine().reconcileMenuBar("user-move", std::set{h1}));
    mac.run(engine().reconcileMenuBar("user-move", std::nullopt));
    EXPECT_EQ(engine().queuedOnly(), std::nullopt)
        << "one request for the whole bar makes the queued run whole";
    mac.loop.runUntil([&] { return first.isFinished() && !engine().reconcileInFlight(); }, rt::seconds(120));
    EXPECT_EQ(triggers(), (Strings{"sort-my-bar", "user-move"}));
    EXPECT_EQ(engine().queuedTrigger(), std::nullopt);
    expectRunOver();
}

// Twenty-two items do not fit right of these menus even with the always-hidden lane tucked: the leftmost hidden one
// is folded behind the chevron, where no drag can reach it. The run does not call the bar sorted.
TEST(ReconcileOnACrowdedBar, AnItemFoldedBehindTheChevronIsNamedAndTheRunIsNotSettled) {
    Lanes lanes{{"com.a"}, {}, {}};
    for (int i = 0; i < 13; ++i) lanes.hidden.push_back("com.h" + std::to_string(i));
    for (int i = 0; i < 9; ++i) lanes.shown.push_back("com.s" + std::to_string(i));
    GoldenGateOnSim mac{lanes};
    Lanes wanted = lanes;
    wanted.hidden.erase(wanted.hidden.begin());
    wanted.shown.insert(wanted.shown.begin(), "com.h0");
    mac.start(GoldenGateOnSim::layoutOf(wanted));
    mac.engine->setReorderEnabled(true);
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));

    const auto run = rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
    EXPECT_EQ(run["settled"], false) << run.dump();
    ASSERT_EQ(run["skipped"].size(), 1u) << run.dump();
    EXPECT_EQ(run["skipped"][0]["what"], "com.h0");
    EXPECT_EQ(run["skipped"][0]["skipped"], "not drawn where it can be dragged");
    EXPECT_FALSE(mac.engine->isRearranging());
    EXPECT_FALSE(mac.world->input().commandKeyDown());
}

// Twenty-two items fill the laptop's bar right of the menus, with no room left for our spacers even at rest: the
// bar folds or cuts them with its left end, at every reveal. What it draws is the shown lane, which a run sorts
// alone, with the fewest drags. An item that has to leave that lane cannot, nor can one folded away out of order
// (with two items more, the bar folds the leftmost two), and the run says why.
TEST(ReconcileOnACrowdedBar, WithNoRoomForTheSpacersTheShownLaneIsSortedAlone) {
    struct Case {
        const char* name;
        int shown;
        std::vector<std::pair<std::string, std::size_t>> moves;  // from the layout's order to the drawn one
        std::string stuck;                                        // drawn first, and named as skipped
        std::string why;
    };
    const std::vector<std::pair<std::string, std::size_t>> fourOutOfOrder{
        {"com.s3", 7}, {"com.s14", 18}, {"com.s9", 1}, {"com.s20", 12}};
    const Case cases[] = {
        {"shown lane only", 22, fourOutOfOrder, "", ""},
        {"an item wanted hidden", 21, fourOutOfOrder, "com.h0", "the bar has no room to draw the hidden lane"},
        {"an item folded out of order", 24, {{"com.s3", 7}, {"com.s14", 18}, {"com.s9", 1}, {"com.s20", 12}, {"com.s5", 0}},
         "com.s5", "not drawn where it can be dragged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lanes wanted;
        for (int i = 0; i < c.shown; ++i) wanted.shown.push_back("com.s" + std::to_string(i));
        Lanes drawn = wanted;
        for (const auto& [bundle, at] : c.moves) {
            std::erase(drawn.shown, bundle);
            drawn.shown.insert(drawn.shown.begin() + static_cast<std::ptrdiff_t>(at), bundle);
        }
        const bool wantedHidden = c.stuck == "com.h0";
        if (wantedHidden) {
            drawn.shown.insert(drawn.shown.begin(), c.stuck);
            wanted.hidden.push_back(c.stuck);
        }
        GoldenGateOnSim mac{drawn};
        mac.start(GoldenGateOnSim::layoutOf(wanted));
        mac.engine->setReorderEnabled(true);
        mac.world->interaction().clearRecords();
        mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));

        Strings row;
        for (const auto& slot : mac.world->menuBar().rowOn(*mac.world->displays().display(1))) {
            if (slot.system || slot.owner == mac.world->applications().thisProcess()) continue;
            row.push_back(mac.world->applications().byPid(slot.owner)->blueprint.bundleIdentifier.value_or(""));
        }
        Strings sorted = wanted.shown;
        if (!c.stuck.empty()) {
            std::erase(sorted, c.stuck);
            sorted.insert(sorted.begin(), c.stuck);
        }
        EXPECT_EQ(row, sorted);
        EXPECT_EQ(mac.world->interaction().drags().size(), 4u) << "the fewest drags";
        const auto run = rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
        EXPECT_FALSE(run.contains("aborted")) << run.dump();
        EXPECT_EQ(run["settled"], c.stuck.empty()) << run.dump();
        if (!c.stuck.empty()) {
            ASSERT_EQ(run["skipped"].size(), 1u) << run.dump();
            EXPECT_EQ(run["skipped"][0]["what"], c.stuck);
            EXPECT_EQ(run["skipped"][0]["skipped"], c.why);
        }
        EXPECT_FALSE(mac.engine->reconcileInFlight());
        EXPECT_FALSE(mac.engine->shownLaneRun());
        EXPECT_FALSE(mac.engine->isRearranging());
    }
}

// Status items differ in width. A batch plans each drag on the bar as the ones before it should leave it: an item
// dragged past others of another width shifts them by its own width, and the next drop aims where they stand.
TEST(ReconcileInABatch, ItemsOfDifferentWidthsAreSortedWithTheFewestDrags) {
    const Strings wanted{"com.s0", "com.s1", "com.s2", "com.s3", "com.s4"};
    GoldenGateOnSim mac{{{}, {}, {"com.s1", "com.s4", "com.s2", "com.s3", "com.s0"}}};
    for (const auto& [bundle, length] : std::map<std::string, double>{
             {"com.s0", 40}, {"com.s1", 16}, {"com.s2", 16}, {"com.s3", 28}, {"com.s4", 16}})
        mac.setItemLength(bundle, length);
    mac.start(GoldenGateOnSim::layoutOf({{}, {}, wanted}));
    mac.engine->setReorderEnabled(true);
    mac.engine->setBatchExecutionEnabled(true);
    mac.world->interaction().clearRecords();
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));

    Strings row;
    for (const auto& slot : mac.world->menuBar().rowOn(*mac.world->displays().display(1)))
        if (!slot.system && slot.owner != mac.world->applications().thisProcess())
            row.push_back(mac.world->applications().byPid(slot.owner)->blueprint.bundleIdentifier.value_or(""));
    EXPECT_EQ(row, wanted);
    EXPECT_EQ(mac.world->interaction().drags().size(), 2u) << "s0 and s4 move, around s1, s2 and s3";
    const auto run = rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
    EXPECT_EQ(run["settled"], true) << run.dump();
}

// Revealed whole at draggable widths, this bar does not draw its always-hidden lane. An item moved there stays
// shown, and the run says so on the item, for the Layout pane, until a run with room places it.
TEST(ReconcileOnACrowdedBar, AnItemTheBarHadNoRoomToPlaceSaysWhichLaneUntilARunPlacesIt) {
    Lanes lanes{{"com.a"}, {}, {}};
    for (int i = 0; i < 6; ++i) lanes.hidden.push_back("com.h" + std::to_string(i));
    for (int i = 0; i < 14; ++i) lanes.shown.push_back("com.s" + std::to_string(i));
    GoldenGateOnSim mac{lanes};
    mac.start(mac.wanted());
    mac.engine->setReorderEnabled(true);
    const auto moved = GoldenGateOnSim::idOf("com.s0");
    auto lanesWithoutRoom = [&] {
        std::map<std::string, Section> flagged;
        for (const auto& item : mac.published.back())
            if (item.laneWithoutRoom) flagged[item.id.bundleID] = *item.laneWithoutRoom;
        return flagged;
    };
    auto lastRun = [&] {
        return rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
    };
    mac.run(mac.engine->move(moved, {Section::alwaysHidden, std::nullopt}));
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    ASSERT_EQ(lastRun()["skipped"].size(), 1u) << lastRun().dump();
    EXPECT_EQ(lastRun()["skipped"][0]["what"], "com.s0");
    EXPECT_TRUE(mac.shows("com.s0"));
    EXPECT_EQ(lanesWithoutRoom(), (std::map<std::string, Section>{{"com.s0", Section::alwaysHidden}}));

    // A run restricted to other items leaves what it did not look at as it was.
    mac.run(mac.engine->reconcileMenuBar("user-move", std::set{GoldenGateOnSim::idOf("com.s1")}));
    EXPECT_EQ(lanesWithoutRoom(), (std::map<std::string, Section>{{"com.s0", Section::alwaysHidden}}));

    // Five applications quit, and there is room.
    for (int i = 1; i < 6; ++i) mac.world->applications().quit("com.s" + std::to_string(i));
    mac.loop.advance(rt::seconds(20));
    mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(lastRun()["settled"], true) << lastRun().dump();
    EXPECT_EQ(mac.drawn("com.s0"), sim::ItemVisibility::cut) << "in the always-hidden lane, tucked";
    EXPECT_TRUE(lanesWithoutRoom().empty());
}

// On the notched laptop, a move the bar can make is made; one it cannot is named, and an item it leaves outside
// its lane is published as waiting for room, so its chip says why. No run ends unsettled in silence.
TEST(ReconcileOnANotchedLaptop, AMoveTheBarCannotMakeIsNamedAndAnItemLeftOutsideItsLaneSaysWhy) {
    struct Case {
        const char* name;
        int hidden, shown;
        std::vector<double> menus;  // the frontmost application's, when not the fixture's
        std::string moved;
        zorvel::SectionPlacement to;
        bool restricted;  // a run of the moved item alone, as a move made with Settings closed
        std::string why;  // how the run names the item, empty when it makes the move
        std::optional<Section> flagged;
    };
    const std::string noRoom = "the bar has no room to draw the always-hidden lane";
    const Case cases[] = {
        {"twenty items, no room to draw the always-hidden lane", 6, 12, {}, "com.s5", {Section::alwaysHidden, {}},
         false, noRoom, Section::alwaysHidden},
        {"short menus leave room", 6, 12, {56, 35, 37}, "com.s5", {Section::alwaysHidden, {}}, false, "", {}},
        {"the item stands behind the notch", 6, 14, {56, 35, 37}, "com.s0", {Section::alwaysHidden, {}}, false,
         "behind the notch", Section::alwaysHidden},
        {"its place in the lane is behind the notch", 4, 8, {}, "com.s6", {Section::hidden, 0}, true,
         "its drags did not bring it into place", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lanes lanes{{"com.a"}, {}, {}};
        for (int i = 0; i < c.hidden; ++i) lanes.hidden.push_back("com.h" + std::to_string(i));
        for (int i = 0; i < c.shown; ++i) lanes.shown.push_back("com.s" + std::to_string(i));
        GoldenGateOnSim mac{lanes, 0, true};
        if (!c.menus.empty()) mac.scenario.applications.front().menuWidths = c.menus;
        mac.start(mac.wanted());
        mac.engine->setReorderEnabled(true);
        const auto moved = GoldenGateOnSim::idOf(c.moved);
        mac.run(mac.engine->move(moved, c.to));
        mac.run(mac.engine->reconcileMenuBar(c.restricted ? "user-move" : "settings-closed",
                                             c.restricted ? std::optional(std::set{moved}) : std::nullopt));

        const auto run = rt::json::parse(rt::files::read(mac.dataFolder() / "last-reconcile.json").value_or("null"));
        EXPECT_FALSE(run.contains("aborted")) << run.dump();
        EXPECT_EQ(run["settled"], c.why.empty()) << run.dump();
        if (!c.why.empty()) {
            const auto skipped = run.value("skipped", rt::json::Value::array());
            ASSERT_EQ(skipped.size(), 1u) << run.dump();
            EXPECT_EQ(skipped[0]["what"], c.moved);
            EXPECT_EQ(skipped[0]["skipped"], c.why);
        }
        // The lane the Mac draws the item in, tucked.
        Section drawnIn = Section::alwaysHidden;
        for (const auto& slot : mac.world->menuBar().rowOn(*mac.world->displays().display(1))) {
            const auto name = mac.world->menuBar().item(slot.id)->autosaveName;
            if (name == "zorvel-always-hidden-fill-v1") drawnIn = Section::hidden;
            if (name == "zorvel-hidden-fill-v1") drawnIn = Section::shown;
            if (mac.world->applications().byPid(slot.owner)->blueprint.bundleIdentifier == c.moved) break;
        }
        EXPECT_EQ(drawnIn == c.to.section, !c.flagged) << "moved, unless the item waits for room";
        const auto published = std::ranges::find(mac.published.back(), moved, &MenuBarItem::id);
        ASSERT_NE(published, mac.published.back().end());
        EXPECT_EQ(published->laneWithoutRoom, c.flagged);
        EXPECT_FALSE(mac.engine->isRearranging());
    }
}

TEST_F(Reconcile, NothingRunsWithReorderingOffUnderATestHostOrWhileTheOtherManagerRuns) {
    startWanting({{"com.a"}, {"com.h1", "com.h2", "com.s1"}, {"com.s2"}});
    engine().setReorderEnabled(false);
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    EXPECT_TRUE(triggers().empty());

    engine().setReorderEnabled(true);
    sim::ApplicationSpec bartender;
    bartender.bundleIdentifier = "com.surteesstudios.Bartender";
    mac.world->applications().add(bartender);
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(lastRun()["kind"], "reconcile-skipped");
    EXPECT_TRUE(triggers().empty());
    expectRunOver();
}

TEST_F(Reconcile, WithoutAccessibilityItRemembersToSeatOnceTrusted) {
    startWanting({{"com.a"}, {"com.h1", "com.h2", "com.s1"}, {"com.s2"}});
    mac.world->faults().accessibilityUntrusted = true;
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    EXPECT_TRUE(triggers().empty());
    EXPECT_TRUE(engine().seatWhenTrusted());
}

TEST_F(Reconcile, InputThatNeverGoesIdleEndsTheRunAfterThirtySecondsWithoutADrag) {
    startWanting({{"com.a"}, {"com.h1", "com.h2", "com.s1"}, {"com.s2"}});
    const auto before = row(1);
    keepTyping(40);
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(row(1), before);
    const auto run = lastRun();
    EXPECT_EQ(run["aborted"], "input never went idle");
    EXPECT_EQ(run["timing"]["drags"], 0);
    EXPECT_EQ(run["settled"], false);
    EXPECT_TRUE(mac.world->input().associated());
    // The drift the calm passes see again is put right once the typing stops.
    mac.loop.advance(rt::seconds(15));
    EXPECT_EQ(triggers(), (Strings{"sort-my-bar", "drift:com.s1"}));
    EXPECT_EQ(row(1), (Strings{"com.a", "|", "com.h1", "com.h2", "com.s1", "||", "com.s2", "@"}));
    expectRunOver();
}

TEST_F(Reconcile, AnItemThatOnlyFollowsTheSlowGestureMovesOnItsSecondDragAndIsRemembered) {
    mac.scenario.applications[3].items[0].policy.kind = sim::DragPolicy::Kind::slowGesture;  // com.h2
    startWanting({{"com.a"}, {"com.h1"}, {"com.h2", "com.s1", "com.s2"}});
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    EXPECT_EQ(row(1), (Strings{"com.a", "|", "com.h1", "||", "com.h2", "com.s1", "com.s2", "@"}));
    Strings gestures;
    const auto run = lastRun();
    for (const auto& move : run["moves"])
        if (move["what"].get<std::string>().starts_with("com.h2"))
            gestures.push_back(move["gesture"].get<std::string>() + (move.value("took", false) ? "+" : "-"));
    EXPECT_EQ(gestures, (Strings{"standard-", "commandKey+"}));
    EXPECT_TRUE(engine().needsSlowGesture().contains(GoldenGateOnSim::idOf("com.h2")));
    expectRunOver();
}

TEST_F(Reconcile, AnItemWhoseLaneDragIsRefusedOnTwoRunsIsRetiredFortyFiveSecondsLater) {
    mac.scenario.applications[3].items[0].policy.kind = sim::DragPolicy::Kind::neverMovable;  // com.h2
    startWanting({{"com.a"}, {"com.h1"}, {"com.h2", "com.s1", "com.s2"}});
    const auto h2 = GoldenGateOnSim::idOf("com.h2");
    mac.run(engine().reconcileMenuBar("settings-closed"));
    EXPECT_EQ(engine().laneFailedRuns().at(h2), 1);
    EXPECT_EQ(lastRun()["settled"], false);
    mac.run(engine().reconcileMenuBar("settings-closed"));
    EXPECT_EQ(engine().laneFailedRuns().at(h2), 2);
    engine().setReorderEnabled(false);  // no drift run of its own meanwhile
    mac.loop.advance(rt::seconds(50));
    mac.run(engine().refresh());
    EXPECT_TRUE(engine().unmovable().contains(h2));
    EXPECT_EQ(engine().storedLayout().section(h2), Section::hidden) << "kept where it stands";
}

TEST_F(Reconcile, SeatingsSecondAndThirdRetriesAreFullRunsThatSeatTheSpacers) {
    startWanting(drawnLanes);
    // Everything shown, the person drags hiddenSep out of its chain, among the shown items, and keeps typing
    // for a while.
    mac.run(engine().setHiddenRevealed(true, true, "test", false));
    mac.loop.advance(rt::seconds(1));
    auto& bar = mac.world->menuBar();
    sim::ItemId hiddenSep = 0;
    for (auto id : bar.itemsOf(mac.world->applications().thisProcess()))
        if (bar.item(id)->autosaveName == "zorvel-hidden-separator-v2") hiddenSep = id;
    const auto s2 = bar.placed(bar.itemsOf(*mac.world->applications().pidOf("com.s2")).front());
    bar.moveItem(hiddenSep, {s2->frame.midX() + 1, 10});
    mac.loop.advance(rt::seconds(1));
    ASSERT_FALSE(engine().separatorController().chainsAreWhole());
    keepTyping(75);
    // Seating and its first retry give up on the typing; the second retry is a reorder run.
    mac.run(engine().seatSpacers("chain-split", false));
    mac.loop.advance(rt::seconds(60));
    EXPECT_EQ(triggers(), (Strings{"unseated-retry"}));
    const auto run = lastRun();
    ASSERT_FALSE(run["moves"].empty());
    EXPECT_EQ(run["moves"][0]["what"], "hiddenSep");
    EXPECT_EQ(run["settled"], true);
    EXPECT_TRUE(engine().separatorController().chainsAreWhole());
    EXPECT_EQ(mac.events("tuck").back()["reason"], "reconcile");
    expectRunOver();
}

// The developer's switch on; requests are dropped into the data folder and taken by the next pass.
struct Harness : Reconcile {
    Harness() { mac.scenario.thisProcess.arguments = {"--drag-test-harness"}; }
    std::filesystem::path requestFile() const { return mac.dataFolder() / "drag-test.json"; }
    void request(const std::string& json) {
        rt::files::writeAtomically(requestFile(), json);
        mac.run(engine().refresh());
    }
    rt::json::Value result() const {
        return rt::json::parse(rt::files::read(mac.dataFolder() / "drag-test-result.json").value_or("null"));
    }
    // The runs of the log whose trigger is given, in order.
    std::vector<rt::json::Value> runsOf(const std::string& trigger) const {
        std::vector<rt::json::Value> found;
        for (const auto& run : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"))
            if (run.contains("passes") && run["trigger"] == trigger) found.push_back(run);
        return found;
    }
    static std::size_t batchDrags(const rt::json::Value& run) {
        return static_cast<std::size_t>(std::ranges::count_if(
            run["moves"], [](const rt::json::Value& move) { return move.value("batch", false); }));
    }
};

// Every item in the hidden lane: "bench-sort" first brings a, s1 and s2 over and reverses the lane
// ("bench-scramble"), then puts it back in order ("bench-restore").
const Lanes allHidden{{}, {"com.s2", "com.s1", "com.h2", "com.h1", "com.a"}, {}};
const Strings allHiddenRow{"|", "com.s2", "com.s1", "com.h2", "com.h1", "com.a", "||", "@"};

TEST_F(Harness, ARequestWaitsWhileReorderingIsOffAndDoesNothingWithoutTheSwitch) {
    startWanting(drawnLanes);
    engine().setReorderEnabled(false);
    request(R"({"command": "sort"})");
    EXPECT_TRUE(std::filesystem::exists(requestFile()));
    engine().setReorderEnabled(true);
    mac.run(engine().refresh());
    EXPECT_FALSE(std::filesystem::exists(requestFile()));
    EXPECT_EQ(mac.log("reconcile-log.jsonl", "test-command").size(), 1u);

    // A file that does not hold a request is taken away and does nothing; a command wins over a drag.
    for (const char* text : {"{\"command\": ", "[1, 2]", "\"sort\""}) {
        request(text);
        EXPECT_FALSE(std::filesystem::exists(requestFile())) << text;
    }
    request(R"({"command": "no-such-command", "bundleID": "com.s1"})");
    EXPECT_EQ(mac.log("reconcile-log.jsonl", "test-command").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(mac.dataFolder() / "drag-test-result.json"));
    EXPECT_EQ(triggers(), (Strings{"sort-test"})) << "only the first request's sort ran";

    GoldenGateOnSim plain{drawnLanes};
    plain.start(GoldenGateOnSim::layoutOf(drawnLanes));
    plain.engine->setReorderEnabled(true);
    rt::files::writeAtomically(plain.dataFolder() / "drag-test.json", R"({"command": "sort"})");
    plain.run(plain.engine->refresh());
    EXPECT_TRUE(std::filesystem::exists(plain.dataFolder() / "drag-test.json"));
}

TEST_F(Harness, ADragTestReportsWhereTheItemWentAndTucksAgain) {
    startWanting(drawnLanes);
    // The bar moves an item only in a Command-drag: the standard gesture ("fast" is none of the presets) is
    // refused, the Command-key one takes.
    request(R"({"bundleID": "com.s1", "deltaX": 40, "variant": "fast", "hold": -5})");
    const auto refused = result();
    EXPECT_EQ(refused["variant"], "fast");
    EXPECT_EQ(refused["took"], false);
    EXPECT_LE(std::abs(refused["afterX"].get<double>() - refused["fromX"].get<double>()), 6);
    EXPECT_EQ(row(1), (Strings{"com.a", "|", "com.h1", "com.h2", "||", "com.s1", "com.s2", "@"}));
    expectRunOver();

    request(R"({"bundleID": "com.s1", "deltaX": 50, "variant": "commandKey"})");
    const auto took = result();
    EXPECT_EQ(took["took"], true);
    EXPECT_EQ(took["toX"], took["fromX"].get<double>() + 50);
    EXPECT_TRUE(took["before"].contains("items"));
    EXPECT_TRUE(took["after"].contains("items"));
    EXPECT_EQ(row(1), (Strings{"com.a", "|", "com.h1", "com.h2", "||", "com.s2", "com.s1", "@"}));
    EXPECT_EQ(mac.events("tuck").back()["reason"], "drag-test");
    EXPECT_FALSE(engine().isRevealed());
    expectRunOver();

    request(R"({"bundleID": "com.missing"})");
    EXPECT_EQ(result()["outcome"], "item not on the bar");
    EXPECT_FALSE(result().contains("took"));
    expectRunOver();
}

TEST_F(Harness, ADragTestThatHoldsTheCursorPastTheDeadlineHasItTakenBackAndTucksAsAnyOther) {
    startWanting(drawnLanes);
    mac.world->input().setCursor(testsupport::cursorBeforeDrag);
    request(testsupport::dawdlingDragRequest("com.s1", "commandKey"));
    testsupport::expectCursorGivenBack(mac.dataFolder() / "events.jsonl", *mac.world, true);
    EXPECT_EQ(result()["kind"], "drag-test");
    EXPECT_GE(result()["dragMs"].get<std::int64_t>(), 8000);
    EXPECT_EQ(mac.events("tuck").back()["reason"], "drag-test");
    EXPECT_FALSE(engine().isRevealed());
    expectRunOver();
}

TEST_F(Harness, ReverseHiddenReordersTheHiddenLaneAndKeepsTheReversedLayout) {
    startWanting(drawnLanes);
    request(R"({"command": "reverse-hidden"})");
    EXPECT_EQ(row(1), (Strings{"com.a", "|", "com.h2", "com.h1", "||", "com.s1", "com.s2", "@"}));
    EXPECT_EQ(engine().storedLayout().ids(Section::hidden),
              (std::vector{GoldenGateOnSim::idOf("com.h2"), GoldenGateOnSim::idOf("com.h1")}));
    EXPECT_TRUE(engine().reorderEnabled());
    EXPECT_EQ(triggers(), (Strings{"reverse-hidden"}));
}

TEST_F(Harness, BenchSortWithBatchPlansItsDragsAheadAndLooksAtTheBarFewerTimes) {
    startWanting(allHidden);
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    ASSERT_EQ(row(1), allHiddenRow);
    int reported = 0;
    engine().setOnLayoutChanged([&](const SectionLayout&) { ++reported; });
    request(R"({"command": "bench-sort", "batch": false})");
    request(R"({"command": "bench-sort"})");  // batches by default
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(engine().storedLayout(), GoldenGateOnSim::layoutOf(allHidden));
    EXPECT_EQ(row(1), allHiddenRow);
    for (const char* trigger : {"bench-scramble", "bench-restore"}) {
        SCOPED_TRACE(trigger);
        const auto runs = runsOf(trigger);
        ASSERT_EQ(runs.size(), 2u);
        const auto& unbatched = runs[0];
        const auto& batched = runs[1];
        EXPECT_EQ(batchDrags(unbatched), 0u);
        EXPECT_GE(batchDrags(batched), 3u);
        EXPECT_EQ(batched["settled"], true);
        EXPECT_LT(batched["passes"], unbatched["passes"])
            << "a pass looks at the bar before its one drag; a batch looks once for all of them";
    }
    expectRunOver();
}

TEST_F(Harness, AKeyPressedDuringABatchDropsTheRestAndThePassesFinishOnceInputIsQuiet) {
    startWanting(allHidden);
    mac.run(engine().reconcileMenuBar("sort-my-bar"));
    mac.world->interaction().clearRecords();
    rt::files::writeAtomically(requestFile(), R"({"command": "bench-sort", "batch": true})");
    auto pass = rt::spawn(mac.loop, engine().refresh());
    ASSERT_TRUE(mac.loop.runUntil([&] { return !mac.world->interaction().drags().empty(); }, rt::seconds(30)));
    mac.world->person().pressKey(0);
    const auto pressed = mac.loop.now();
    ASSERT_TRUE(mac.loop.runUntil([&] { return mac.world->interaction().drags().size() > 1; }, rt::seconds(60)));
    EXPECT_GE(rt::toSeconds(mac.loop.now() - pressed), 1.5) << "the next drag waits for quiet input";
    ASSERT_TRUE(mac.loop.runUntil([&] { return pass.isFinished(); }, rt::seconds(300)));
    mac.loop.runUntilIdle();

    const auto scramble = runsOf("bench-scramble").at(0);
    EXPECT_EQ(batchDrags(scramble), 1u) << "the rest of the batch is dropped";
    EXPECT_EQ(scramble["settled"], true) << "the passes did what the batch left";
    EXPECT_EQ(row(1), allHiddenRow);
    expectRunOver();
}

// Seven hidden items drawn in one order and wanted in the reverse one: more order drags than one run makes.
struct LongLane : ::testing::Test {
    static Lanes drawn() {
        Lanes lanes{{}, {}, {"com.s0"}};
        for (int i = 0; i < 7; ++i) lanes.hidden.push_back("com.h" + std::to_string(i));
        return lanes;
    }
    GoldenGateOnSim mac{drawn()};
    Lanes wanted = [] {
        auto lanes = drawn();
        std::ranges::reverse(lanes.hidden);
        return lanes;
    }();

    void sortMyBar() {
        mac.start(GoldenGateOnSim::layoutOf(wanted));
        mac.engine->setReorderEnabled(true);
        mac.run(mac.engine->reconcileMenuBar("sort-my-bar"));
    }
    std::vector<rt::json::Value> runs() const {
        std::vector<rt::json::Value> found;
        for (const auto& run : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"))
            if (run.contains("passes")) found.push_back(run);
        return found;
    }
    // The hidden items as the bar draws them, left to right.
    Strings drawnHidden() const {
        Strings out;
        for (const auto& slot : mac.world->menuBar().rowOn(*mac.world->displays().display(1))) {
            if (slot.system || slot.owner == mac.world->applications().thisProcess()) continue;
            const auto bundle = mac.world->applications().byPid(slot.owner)->blueprint.bundleIdentifier;
            if (bundle && bundle->starts_with("com.h")) out.push_back(*bundle);
        }
        return out;
    }
};

TEST_F(LongLane, OneSortMyBarHandsOnUntilTheWholeLaneIsSorted) {
    sortMyBar();
    const auto all = runs();
    ASSERT_GE(all.size(), 2u) << "one run stops at its cap of order drags in a lane";
    for (const auto& run : all) EXPECT_EQ(run["trigger"], "sort-my-bar");
    EXPECT_EQ(all.back()["settled"], true);
    EXPECT_EQ(drawnHidden(), wanted.hidden);
    EXPECT_FALSE(mac.engine->reconcileInFlight());
    EXPECT_EQ(mac.engine->queuedTrigger(), std::nullopt);
}

TEST_F(LongLane, ARunThatGetsNoFurtherHandsNothingOn) {
    // s0 never follows a drag, and the layout wants it hidden: no run can settle the bar.
    for (auto& app : mac.scenario.applications)
        if (app.bundleIdentifier == std::optional<std::string>("com.s0")) app.items[0].policy.kind = sim::DragPolicy::Kind::neverMovable;
    wanted.shown.clear();
    wanted.hidden.push_back("com.s0");
    sortMyBar();
    const auto all = runs();
    ASSERT_GE(all.size(), 2u);
    EXPECT_LE(all.size(), 4u) << "the hand-on stops with the first run that sorts nothing more";
    EXPECT_EQ(all.back()["settled"], false);
    auto sortedHidden = wanted.hidden;
    sortedHidden.pop_back();
    EXPECT_EQ(drawnHidden(), sortedHidden);
    EXPECT_FALSE(mac.engine->reconcileInFlight());
    EXPECT_EQ(mac.engine->queuedTrigger(), std::nullopt);
}

// A full laptop bar with nothing always hidden: the always-hidden chain stands leftmost, just right of the
// menus, and the planner's drop into the empty lane falls left of the menus' end, on a menu title.
struct FullBar : ::testing::Test {
    // With h0 as drawn by default the chain stands right at the menus' end; a narrower h0 leaves room left of it.
    void sort(std::optional<double> firstItemLength = std::nullopt) {
        Lanes full;
        for (int i = 0; i < 8; ++i) full.hidden.push_back("com.h" + std::to_string(i));
        for (int i = 0; i < 10; ++i) full.shown.push_back("com.s" + std::to_string(i));
        mac = std::make_unique<GoldenGateOnSim>(full);
        for (auto& app : mac->scenario.applications)
            if (firstItemLength && app.bundleIdentifier == std::optional<std::string>("com.h0"))
                app.items[0].length = *firstItemLength;
        auto wanted = full;
        wanted.always = {"com.s0"};
        wanted.shown.erase(wanted.shown.begin());
        mac->start(GoldenGateOnSim::layoutOf(wanted));
        mac->engine->setReorderEnabled(true);
        mac->world->interaction().clearRecords();
        mac->run(mac->engine->reconcileMenuBar("sort-my-bar"));
        run = rt::json::parse(rt::files::read(mac->dataFolder() / "last-reconcile.json").value_or("null"));
        menusEnd = mac->world->menuBarAgent().bars().front().menusEnd;
        for (const auto& drag : mac->world->interaction().drags()) {
            EXPECT_GT(drag.fromX, menusEnd);
            EXPECT_GT(drag.toX, menusEnd);
        }
        EXPECT_FALSE(run.contains("aborted"));
        EXPECT_FALSE(mac->engine->reconcileInFlight());
        EXPECT_TRUE(mac->world->input().associated());
    }
    // s0 and the always-hidden chain as the Mac draws them, left to right.
    Strings s0AndAlwaysChain() const {
        const auto self = mac->world->applications().thisProcess();
        const auto s0 = *mac->world->applications().pidOf("com.s0");
        Strings row;
        for (const auto& slot : mac->world->menuBar().rowOn(*mac->world->displays().display(1))) {
            if (slot.owner == s0) row.push_back("com.s0");
            if (slot.owner == self && mac->world->menuBar().item(slot.id)->autosaveName == "zorvel-always-hidden-fill-v1")
                row.push_back("|");
        }
        return row;
    }
    std::unique_ptr<GoldenGateOnSim> mac;
    rt::json::Value run;
    double menusEnd = 0;
};

TEST_F(FullBar, ADropWithNoRoomLeftOfTheChainIsNotMade) {
    sort();
    ASSERT_FALSE(run["moves"].empty());
    for (const auto& move : run["moves"]) {
        EXPECT_EQ(move.value("refused", ""), "not on the drawn bar");
        EXPECT_LT(move["toX"].get<double>(), menusEnd);
    }
    EXPECT_EQ(run["settled"], false);
    EXPECT_EQ(s0AndAlwaysChain(), (Strings{"|", "com.s0"}));
}

TEST_F(FullBar, ADropLeftOfTheMenusGoesJustInsideTheBarWhileThatIsStillInTheLane) {
    sort(2);
    ASSERT_FALSE(run["moves"].empty());
    for (const auto& move : run["moves"]) {
        EXPECT_FALSE(move.contains("refused")) << move;
        EXPECT_GT(move["toX"].get<double>(), menusEnd);
    }
    EXPECT_EQ(run["settled"], true);
    EXPECT_EQ(s0AndAlwaysChain(), (Strings{"com.s0", "|"}));
}

}  // namespace
}  // namespace goldengatetest
