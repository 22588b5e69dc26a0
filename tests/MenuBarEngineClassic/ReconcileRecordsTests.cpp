#include <gtest/gtest.h>

#include "ItemFixture.hpp"
#include "MenuBarEngine/ReconcileRecords.hpp"

namespace zorvel::ReconcileRecords {
namespace {

using namespace zorvel::classic::testing;

TEST(ReconcileRecords, RunWithNothingToDo) {
    RunSummary run{"sort-my-bar", 1, true, 2.3456, 0, 220'999, rt::json::Value::array(), std::nullopt};
    const std::vector<MenuBarItem> items{barItem(item("com.a"), at(1100), Section::shown),
                                         dormant(item("com.b"))};
    const auto record = runRecord(run, Boundaries{}, items);
    EXPECT_EQ(record, rt::json::parse(R"({"kind": "reconcile", "trigger": "sort-my-bar", "passes": 1,
        "settled": true, "threeZone": false, "boundaryX": -1, "alwaysBoundaryX": -1, "moves": [],
        "timing": {"wallMs": 2345, "cursorBorrowMs": 0, "drags": 0, "dragDistancePx": 0, "modeledSortMs": 220},
        "items": [{"name": "com.a", "section": "shown", "midX": 1100},
                  {"name": "com.b", "section": "shown", "midX": 0}]})"));
    EXPECT_EQ(runLine(record), rt::json::parse(R"({"trigger": "sort-my-bar", "passes": 1, "settled": true,
        "moves": [], "timing": {"wallMs": 2345, "cursorBorrowMs": 0, "drags": 0, "dragDistancePx": 0,
        "modeledSortMs": 220}})"));
}

TEST(ReconcileRecords, AbortedRunCountsTheRefusedDrag) {
    RunSummary run{"user-move",
                   2,
                   false,
                   1,
                   412'345,
                   0,
                   rt::json::parse(R"([
        {"what": "order:com.a", "fromX": 100.5, "toX": 300, "gesture": "standard", "took": true},
        {"what": "com.b \u2192 hidden", "fromX": 2000, "toX": 1700.25, "refused": "off-screen"},
        {"what": "odd", "fromX": "x"}])"),
                   "a drag aimed off-screen"};
    const auto record = runRecord(run, Boundaries{true, 1000, 600}, {});
    EXPECT_EQ(record["timing"],
              rt::json::parse(R"({"wallMs": 1000, "cursorBorrowMs": 412, "drags": 3, "dragDistancePx": 499,
                                  "modeledSortMs": 0})"));
    EXPECT_EQ(record["aborted"], "a drag aimed off-screen");
    EXPECT_EQ(record["boundaryX"], 1000);
    EXPECT_EQ(record["alwaysBoundaryX"], 600);
    EXPECT_EQ(record["threeZone"], true);
    EXPECT_EQ(runLine(record)["aborted"], "a drag aimed off-screen");
}

TEST(ReconcileRecords, SkipAndAbortLines) {
    EXPECT_EQ(skipRecord(),
              rt::json::parse(R"({"kind": "reconcile-skipped", "reason": "Bartender is running"})"));
    EXPECT_EQ(skipLine("drift:com.a"),
              rt::json::parse(R"({"trigger": "drift:com.a", "skipped": "Bartender is running"})"));
    EXPECT_EQ(abortLine("x", "the reveal did not settle", {{"icon", 1}}),
              rt::json::parse(
                  R"({"trigger": "x", "aborted": "the reveal did not settle", "geometry": {"icon": 1}})"));
}

TEST(ReconcileRecords, DriftGivesUpOnTheThirdUnsettledRun) {
    std::map<std::string, std::int64_t> fruitless;
    EXPECT_FALSE(noteDriftOutcome("sort-my-bar", false, fruitless));
    EXPECT_TRUE(fruitless.empty());
    EXPECT_FALSE(noteDriftOutcome("drift:com.a,com.b", false, fruitless));
    EXPECT_FALSE(noteDriftOutcome("drift:com.a,com.b", false, fruitless));
    const auto line = noteDriftOutcome("drift:com.a,com.b", false, fruitless);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, rt::json::parse(R"({"kind": "drift-given-up", "items": "com.a,com.b",
        "reason": "3 runs could not settle them; waiting for an app, display or layout change"})"));
    EXPECT_FALSE(noteDriftOutcome("drift:com.a,com.b", false, fruitless));
    EXPECT_EQ(fruitless.at("com.a,com.b"), 4);
    EXPECT_FALSE(noteDriftOutcome("drift:com.a,com.b", true, fruitless));
    EXPECT_TRUE(fruitless.empty());
}

}  // namespace
}  // namespace zorvel::ReconcileRecords
