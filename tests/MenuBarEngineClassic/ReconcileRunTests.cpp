#include <gtest/gtest.h>

#include "EngineOnSim.hpp"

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
    EXPECT_FALSE(mac.world->input().cursorHidden(1));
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

}  // namespace
}  // namespace zorvel::classic
