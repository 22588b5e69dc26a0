#include <gtest/gtest.h>

#include "EngineOnSim.hpp"
#include "MenuBarEngine/DragTestRequest.hpp"
#include "Support/CursorDeadline.hpp"

namespace zorvel::classic {
namespace {

using testing::EngineOnSim;
using Strings = std::vector<std::string>;

struct Harness {
    explicit Harness(Strings arguments)
        : mac({"com.a", "com.b", "com.c", "com.d"}, 2, 1, std::move(arguments)) {
        mac.start(EngineOnSim::layout({"com.c", "com.d"}, {"com.b"}, {"com.a"}));
    }
    void request(const std::string& json) {
        rt::files::writeAtomically(mac.dataFile("drag-test.json"), json);
        mac.run(mac.engine->refresh());
    }
    EngineOnSim mac;
};

TEST(DragTestHarness, RequestsDoNothingWithoutTheSwitch) {
    Harness harness({});
    harness.request(R"({"command": "sort"})");
    EXPECT_TRUE(std::filesystem::exists(harness.mac.dataFile("drag-test.json")));
    EXPECT_TRUE(harness.mac.linesWith("reconcile-log.jsonl", "kind", "test-command").empty());
}

TEST(DragTestHarness, DragTestReportsTheOutcome) {
    Harness harness({"--drag-test-harness"});
    // A zero step must not loop for ever; it is clamped like every other override.
    harness.request(
        R"({"bundleID": "com.c", "deltaX": 40, "variant": "humanLike", "stepPx": 0, "hold": 1e12})");
    EXPECT_FALSE(std::filesystem::exists(harness.mac.dataFile("drag-test.json")));
    const auto result = harness.mac.snapshot("drag-test-result.json");
    EXPECT_EQ(result["kind"], "drag-test");
    EXPECT_EQ(result["variant"], "humanLike");
    EXPECT_EQ(result["took"], true);
    EXPECT_EQ(result["toX"], result["fromX"].get<double>() + 40);
    EXPECT_TRUE(result["before"].contains("items"));
    EXPECT_EQ(harness.mac.bar(), (Strings{"com.a", "|", "com.b", "||", "com.d", "com.c", "@"}));
    EXPECT_FALSE(harness.mac.engine->reconcileInFlight());
    EXPECT_FALSE(harness.mac.engine->isRevealed());
    EXPECT_TRUE(harness.mac.world->input().associated());

    harness.request(R"({"bundleID": "com.missing"})");
    EXPECT_EQ(harness.mac.snapshot("drag-test-result.json")["outcome"], "item not on the bar");
}

TEST(DragTestHarness, ADragThatHoldsTheCursorPastEightSecondsHasItTakenBackByTheDeadline) {
    struct Case {
        const char* name;
        std::string request;
        bool deadline;
    };
    const Case cases[] = {
        {"a quick drag", R"({"bundleID": "com.c", "deltaX": 40})", false},
        {"a drag that dawdles", testsupport::dawdlingDragRequest("com.c"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness harness({"--drag-test-harness"});
        harness.mac.world->input().setCursor(testsupport::cursorBeforeDrag);
        harness.request(c.request);
        testsupport::expectCursorGivenBack(harness.mac.dataFile("events.jsonl"), *harness.mac.world, c.deadline);
        EXPECT_EQ(harness.mac.snapshot("drag-test-result.json")["took"], true);
    }
}

TEST(DragTestHarness, BenchSortScramblesAndRestores) {
    Harness harness({"--drag-test-harness"});
    harness.mac.run(harness.mac.engine->apply(
        EngineOnSim::layout({"com.c", "com.d"}, {"com.a", "com.b"}, {})));  // two hidden items to reverse
    int reported = 0;
    harness.mac.engine->setOnLayoutChanged([&](const SectionLayout&) { ++reported; });
    const auto before = harness.mac.engine->storedLayout();
    harness.request(R"({"command": "bench-sort", "batch": true})");
    Strings triggers;
    for (const auto& line : harness.mac.lines("reconcile-log.jsonl")) {
        if (line.contains("passes")) triggers.push_back(line["trigger"]);
    }
    EXPECT_EQ(triggers, (Strings{"bench-scramble", "bench-restore"}));
    const auto scramble = harness.mac.linesWith("reconcile-log.jsonl", "trigger", "bench-scramble");
    ASSERT_EQ(scramble.size(), 1u);
    ASSERT_FALSE(scramble[0]["moves"].empty());
    EXPECT_EQ(scramble[0]["moves"][0]["batch"], true);
    EXPECT_EQ(harness.mac.engine->storedLayout(), before);
    EXPECT_EQ(reported, 1);
    harness.request(R"({"command": "nonsense"})");
    EXPECT_EQ(harness.mac.linesWith("reconcile-log.jsonl", "command", "nonsense").size(), 1u);
}

TEST(DragTestRequest, ClampsOverridesToSaneRanges) {
    const auto parsed = DragTestRequest::from(rt::json::parse(
        R"({"variant": "both", "stepPx": -5, "dwell": -3, "hold": 1e30, "deltaX": 1e9, "keySettle": "x"})"));
    EXPECT_EQ(parsed.gesture.stepPx, DragTestRequest::minStepPx);
    EXPECT_EQ(parsed.gesture.dwell, 0u);
    EXPECT_EQ(parsed.gesture.hold, DragTestRequest::maxPauseMicros);
    EXPECT_EQ(parsed.gesture.keySettle, MoveCoordinator::Gesture::both.keySettle);
    EXPECT_TRUE(parsed.gesture.commandKey);
    EXPECT_EQ(parsed.deltaX, DragTestRequest::maxDeltaX);

    const auto plain =
        DragTestRequest::from(rt::json::parse(R"({"variant": 3, "stepPx": 10, "command": 7})"));
    EXPECT_FALSE(plain.command);
    EXPECT_EQ(plain.variant, "standard");
    EXPECT_EQ(plain.deltaX, 60);
    EXPECT_EQ(plain.gesture.stepPx, 10);
}

}  // namespace
}  // namespace zorvel::classic
