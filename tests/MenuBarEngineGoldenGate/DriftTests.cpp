#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "GoldenGateOnSim.hpp"
#include "Runtime/Files.hpp"

namespace goldengatetest {
namespace {

// Drawn: h1 left of h2 and s1 left of s2, on a laptop and a side display; the layout wants h2 and s2 first.
const Lanes driftDrawnLanes{{"com.a"}, {"com.h1", "com.h2"}, {"com.s1", "com.s2"}};
const Lanes wantedLanes{{}, {"com.a", "com.h2", "com.h1"}, {"com.s2", "com.s1"}};

struct Drift : ::testing::Test {
    GoldenGateOnSim mac{driftDrawnLanes, 1200};
    GoldenGateEngine& engine() { return *mac.engine; }
    // Neither shown item follows a drag, so no drift run can put them in order.
    void pinTheShownItems() {
        for (auto& app : mac.scenario.applications)
            if (app.bundleIdentifier == "com.s1" || app.bundleIdentifier == "com.s2")
                app.items[0].policy.kind = sim::DragPolicy::Kind::neverMovable;
    }
    std::size_t driftRuns() const {
        std::size_t runs = 0;
        for (const auto& run : testsupport::jsonLines(mac.dataFolder() / "reconcile-log.jsonl"))
            if (run.contains("passes") && run.value("trigger", "").starts_with("drift:")) ++runs;
        return runs;
    }
    void faults(const std::function<void(sim::AgentFaults&)>& set) {
        sim::AgentFaults f;
        set(f);
        mac.world->setAgentFaults(f);
        mac.loop.advance(rt::seconds(0.5));
    }
};

TEST_F(Drift, OnlyDisplaysWhoseBarsAgreeConfirmDriftByBundleIdentifier) {
    mac.start(GoldenGateOnSim::layoutOf(wantedLanes));
    mac.run(engine().refresh());
    ASSERT_TRUE(engine().lastVerifiedDrift());
    EXPECT_EQ(engine().lastVerifiedDrift()->outOfOrder, (std::set<std::string>{"com.s2"}));
    EXPECT_TRUE(engine().lastVerifiedDrift()->misplaced.empty());
    EXPECT_EQ(engine().lastVerifiedDrift()->drawnShown, (std::set<std::string>{"com.s1", "com.s2"}));

    // Everything shown, the laptop draws the always-hidden a leftmost, where the layout does not want it.
    mac.run(engine().setHiddenRevealed(true, true, "test", false));
    mac.run(engine().refresh());
    ASSERT_TRUE(engine().lastVerifiedDrift());
    const auto both = *engine().lastVerifiedDrift();
    EXPECT_TRUE(both.misplaced.contains("com.a"));
    // Both displays draw a leftmost. A second report of the laptop's bar that leaves a out disagrees with the
    // first: the side display's word still counts. With both displays disagreeing none is left.
    faults([](sim::AgentFaults& f) { f.disagreeingBar = {1}; });
    mac.run(engine().refresh());
    ASSERT_TRUE(engine().lastVerifiedDrift());
    EXPECT_EQ(*engine().lastVerifiedDrift(), both);
    faults([](sim::AgentFaults& f) { f.disagreeingBar = {1, 2}; });
    mac.run(engine().refresh());
    EXPECT_FALSE(engine().lastVerifiedDrift());
}

TEST_F(Drift, ADriftRunThatChangesNothingCountsOncePerApplicationAndTheThirdGivesUp) {
    pinTheShownItems();
    mac.start(GoldenGateOnSim::layoutOf(wantedLanes));
    engine().setReorderEnabled(true);
    mac.loop.advance(rt::seconds(900));
    EXPECT_EQ(driftRuns(), 3u);
    EXPECT_EQ(engine().driftAttempts(), (std::map<std::string, int>{{"com.s2", 3}}));
    const auto givenUp = mac.log("reconcile-log.jsonl", "drift-given-up");
    ASSERT_EQ(givenUp.size(), 1u);
    EXPECT_EQ(givenUp[0]["items"], "com.s2");

    // Given up, the calm passes start no more runs until something changes.
    mac.loop.advance(rt::seconds(600));
    EXPECT_EQ(driftRuns(), 3u);
    EXPECT_EQ(mac.log("reconcile-log.jsonl", "drift-given-up").size(), 1u);
    const auto snapshot = rt::json::parse(rt::files::read(mac.dataFolder() / "diagnostics.json").value_or("null"));
    EXPECT_EQ(snapshot["verifiedDrift"]["givenUp"], rt::json::Value(std::vector<std::string>{"com.s2"}));
    EXPECT_EQ(snapshot["verifiedDrift"]["outOfOrder"], rt::json::Value(std::vector<std::string>{"com.s2"}));

    // An application launching gives every drifted application a fresh start.
    mac.world->applications().quit("com.h1");
    mac.world->applications().launch("com.h1");
    mac.loop.advance(rt::seconds(1));
    EXPECT_TRUE(engine().driftAttempts().empty());
}

}  // namespace
}  // namespace goldengatetest
