#include <gtest/gtest.h>

#include <functional>

#include "GoldenGateOnSim.hpp"
#include "Runtime/Files.hpp"

namespace goldengatetest {
namespace {

const Lanes duringRunsLanes{{"com.a"}, {"com.h"}, {"com.s1", "com.s2", "com.s3"}};

// What a person asks of the hidden lanes while a run drags: the run keeps its spacers and ends its work, what was
// asked is drawn at once (or as soon as the run can show it) and stands after the run for as long as it would
// have without one.
enum class RunKind { reorder, seating };

// One Mac per case: a run with work to do, let go until it drags.
struct RunUnderRequests {
    explicit RunUnderRequests(RunKind run) : run(run) {}
    GoldenGateOnSim mac{duringRunsLanes};
    RunKind run;
    GoldenGateEngine& engine() { return *mac.engine; }

    rt::TaskHandle<void> begin() {
        if (run == RunKind::reorder) {
            mac.start(GoldenGateOnSim::layoutOf({{"com.a"}, {"com.h"}, {"com.s3", "com.s2", "com.s1"}}));
            engine().setReorderEnabled(true);
        } else {
            // hiddenSep follows only the slow gesture: the run drags it twice.
            mac.scenario.stored.dragPolicies["zorvel-hidden-separator-v2"] =
                sim::DragPolicy{sim::DragPolicy::Kind::slowGesture, rt::milliseconds(100)};
            mac.start(mac.wanted());
            mac.run(engine().setHiddenRevealed(true, true, "test", false));
            mac.loop.advance(rt::seconds(1));
            const auto s2 = mac.world->menuBar().placed(
                mac.world->menuBar().itemsOf(*mac.world->applications().pidOf("com.s2")).front());
            mac.world->menuBar().moveItem(mac.ourItem("zorvel-hidden-separator-v2"), {s2->frame.midX() + 1, 10});
            mac.loop.advance(rt::seconds(1));
        }
        auto task = rt::spawn(mac.loop, run == RunKind::reorder ? engine().reconcileMenuBar("sort-my-bar")
                                                            : engine().seatSpacers("chain-split", true));
        // The seating run begins from a tuck asked for while it waits for quiet input.
        if (run == RunKind::seating) mac.run(engine().setHiddenRevealed(false, false, "test", false));
        EXPECT_TRUE(mac.loop.runUntil([&] { return engine().spacersDraggable(); }, rt::seconds(30)));
        return task;
    }
    // Until the run is over: whether the item was drawn at every look from the first on which it was, and
    // the clicks made on the bar while the run held the cursor.
    struct Drawn {
        bool atSomeLook = false;
        bool throughout = true;
        std::size_t clicksDuringRun = 0;
    };
    Drawn watch(rt::TaskHandle<void>& task, const std::string& bundle) {
        Drawn drawn;
        for (int step = 0; step < 1200 && engine().reconcileInFlight(); ++step) {
            const auto clicks = mac.world->interaction().clicks().size();
            mac.loop.advance(rt::seconds(0.05));
            const bool now = mac.shows(bundle);
            if (drawn.atSomeLook && !now && engine().reconcileInFlight()) drawn.throughout = false;
            drawn.atSomeLook |= now;
            if (engine().isRearranging()) drawn.clicksDuringRun += mac.world->interaction().clicks().size() - clicks;
        }
        mac.loop.advance(rt::seconds(0.5));
        EXPECT_TRUE(task.isFinished());
        return drawn;
    }
    void expectRunDidItsWork() {
        if (run == RunKind::reorder) {
            const auto record = rt::json::parse(*rt::files::read(mac.dataFolder() / "last-reconcile.json"));
            EXPECT_EQ(record["settled"], true) << record;
            EXPECT_FALSE(record.contains("aborted")) << record;
        } else {
            const auto seating = mac.log("reconcile-log.jsonl", "seat-spacers").back();
            EXPECT_EQ(seating["chainsWhole"], true) << seating;
            EXPECT_EQ(seating["judgedFrom"], "bar") << seating;
        }
        EXPECT_TRUE(engine().separatorController().chainsAreWhole());
    }
};

struct Request {
    std::string name;
    std::string item;  // what the person wants to see
    std::function<rt::Task<void>(GoldenGateEngine&)> make;
};

TEST(RequestsDuringRuns, EachRequestIsDrawnAndStandsWhileTheRunFinishesItsWork) {
    const std::vector<Request> requests{
        {"a reveal", "com.h", [](GoldenGateEngine& e) { return e.setHiddenRevealed(true, false, false); }},
        {"a toggle", "com.h", [](GoldenGateEngine& e) { return e.toggleRevealed(false); }},
        {"a reveal with the always-hidden lane", "com.a",
         [](GoldenGateEngine& e) { return e.setHiddenRevealed(true, true, false); }},
        {"an activation", "com.a",
         [](GoldenGateEngine& e) { return e.activate(GoldenGateOnSim::idOf("com.a"), zorvel::ClickKind::left); }},
    };
    for (const RunKind run : {RunKind::reorder, RunKind::seating}) {
        for (const auto& request : requests) {
            SCOPED_TRACE(request.name + (run == RunKind::reorder ? " during Sort My Bar" : " during seating"));
            RunUnderRequests c{run};
            auto& mac = c.mac;
            auto task = c.begin();
            auto asked = rt::spawn(mac.loop, request.make(c.engine()));
            const auto drawn = c.watch(task, request.item);
            EXPECT_TRUE(drawn.atSomeLook);
            EXPECT_TRUE(drawn.throughout) << "the run never tucks it away meanwhile";
            EXPECT_EQ(drawn.clicksDuringRun, 0u) << "nothing clicks on the bar while the run holds the cursor";
            c.expectRunDidItsWork();
            EXPECT_TRUE(asked.isFinished());
            if (request.name == "an activation") {
                // Its lanes are shown at once and kept past the run, and the click waits for the run's end.
                const auto record = rt::json::parse(*rt::files::read(mac.dataFolder() / "last-activate.json"));
                EXPECT_EQ(record["wasTucked"], true);
                std::size_t clicks = 0;
                for (const auto& click : mac.world->interaction().clicks())
                    if (click.owner == mac.world->applications().pidOf("com.a")) ++clicks;
                EXPECT_EQ(clicks, 1u);
            }
            EXPECT_TRUE(c.engine().isRevealed());
            EXPECT_TRUE(mac.shows(request.item)) << "shown after the run";
            // The automatic re-hide, armed by the request, tucks in the end.
            mac.loop.advance(rt::seconds(12));
            EXPECT_FALSE(c.engine().isRevealed());
            EXPECT_FALSE(mac.shows(request.item));
        }
    }
}

TEST(RequestsDuringRuns, AnAutomaticReHideThatFallsDuringTheRunWaitsForItsEnd) {
    for (const RunKind run : {RunKind::reorder, RunKind::seating}) {
        SCOPED_TRACE(run == RunKind::reorder ? "Sort My Bar" : "seating");
        RunUnderRequests c{run};
        auto task = c.begin();
        c.engine().setAutoRehideSeconds(0.3);
        c.mac.run(c.engine().setHiddenRevealed(true, false, false));
        const auto drawn = c.watch(task, "com.h");
        EXPECT_TRUE(drawn.throughout) << "the re-hide did not cut into the run";
        c.expectRunDidItsWork();
        EXPECT_FALSE(c.engine().isRevealed());
        EXPECT_FALSE(c.mac.shows("com.h")) << "tucked once the run is over";
    }
}

}  // namespace
}  // namespace goldengatetest
