#include <gtest/gtest.h>

#include "ItemFixture.hpp"
#include "MenuBarEngine/Reconciler.hpp"

namespace zorvel::Reconciler {
namespace {

using namespace zorvel::classic::testing;

const MenuBarItemID A = item("com.a");
const MenuBarItemID B = item("com.b");
const MenuBarItemID C = item("com.c");

std::vector<double> midXs(const BarGeometry& g, const std::vector<MenuBarItemID>& ids) {
    std::vector<double> xs;
    for (const auto& id : ids) xs.push_back(g.frames.at(id).midX());
    return xs;
}

TEST(SortPlan, ModelsOnlyLanesOutOfOrder) {
    // Hidden lane wants A B C and shows C A B; the shown lane is in order; the dormant item never counts.
    const std::vector<MenuBarItem> items{barItem(C, at(100, 40)),          barItem(A, at(140, 20)),
                                         barItem(B, at(180, 30)),          barItem(item("com.d"), at(1100)),
                                         barItem(item("com.e"), at(1200)), dormant(item("com.f"))};
    const auto layout = layoutOf({item("com.d"), item("com.f"), item("com.e")}, {A, B, C});
    const auto plan = sortPlan(items, layout);
    EXPECT_EQ(plan.microseconds, 220'000);
    const auto expected = rt::json::parse(R"({"kind": "sort-plan", "modeledMs": 220, "lanes": [
        {"lane": "hidden", "winner": "lisKeep", "ms": 220, "moves": 1, "candidates": [
            {"strategy": "selectionRTL", "ms": 220, "moves": 1},
            {"strategy": "lisKeep", "ms": 220, "moves": 1},
            {"strategy": "selectionLTR", "ms": 440, "moves": 2}]}]})");
    EXPECT_EQ(plan.record, expected);
}

TEST(SortPlan, SortedBarGivesAnEmptyRecord) {
    const std::vector<MenuBarItem> items{barItem(A, at(100)), barItem(B, at(200)), barItem(C, at(300, 0))};
    const auto plan = sortPlan(items, layoutOf({A, B}, {C}));
    EXPECT_EQ(plan.record, rt::json::parse(R"({"kind": "sort-plan", "lanes": [], "modeledMs": 0})"));
    EXPECT_EQ(plan.microseconds, 0);
}

TEST(PredictedReflow, OrderDragExchangesSlots) {
    const auto g = orderedBar({{A, at(1010)}, {B, at(1040)}, {C, at(1070)}});
    const auto layout = layoutOf({A, B, C}, {});
    auto moved = predictedReflow(g, DragPlan{"order:com.c", {1070, 12}, {1025, 12}, C, 1}, layout);
    EXPECT_EQ(midXs(moved, {A, C, B}), (std::vector<double>{1010, 1040, 1070}));

    moved = predictedReflow(g, DragPlan{"order:com.b", {1040, 12}, {900, 12}, B, 1}, layout);
    EXPECT_EQ(midXs(moved, {B, A, C}), (std::vector<double>{1010, 1040, 1070}));
    moved = predictedReflow(g, DragPlan{"order:com.a", {1010, 12}, {1300, 12}, A, 1}, layout);
    EXPECT_EQ(midXs(moved, {B, C, A}), (std::vector<double>{1010, 1040, 1070}));
}

TEST(PredictedReflow, AnItemOfAnotherWidthShiftsTheOnesItPasses) {
    // 1000-1020, 1030-1070 and 1080-1100: C, dropped between A and B, pushes B right by its own width.
    const auto g = orderedBar({{A, at(1010)}, {B, at(1050, 40)}, {C, at(1090)}});
    const auto moved =
        predictedReflow(g, DragPlan{"order:com.c", {1090, 12}, {1025, 12}, C, 1}, layoutOf({A, C, B}, {}));
    EXPECT_EQ(midXs(moved, {A, C, B}), (std::vector<double>{1010, 1040, 1080}));
}

TEST(PredictedReflow, LaneDragMovesOnlyTheItem) {
    const auto g = orderedBar({{A, at(700)}, {B, at(1100)}});
    const auto moved =
        predictedReflow(g, DragPlan{"com.a \u2192 shown", {700, 12}, {1105, 12}, A, 1}, layoutOf({A, B}, {}));
    EXPECT_EQ(midXs(moved, {A, B}), (std::vector<double>{1105, 1100}));
    EXPECT_EQ(moved.frames.at(A).width(), 20);

    // An item the layout does not hold and a frame that is missing move the same way.
    const MenuBarItemID stranger = item("com.x");
    const auto placed = predictedReflow(g, DragPlan{"order:com.x", {0, 12}, {800, 12}, stranger, 1}, {});
    EXPECT_EQ(placed.frames.at(stranger).midX(), 800);
}

TEST(PredictedReflow, IconAndSeparatorRepairs) {
    auto g = orderedBar({{A, at(1100)}});
    g.iconSafelyRightmost = false;
    g.separatorsOrdered = false;
    g.alwaysSep = platform::Rect::make(1200, 0, 8, 24);
    auto next = predictedReflow(g, DragPlan{"zorvel-icon", {1412, 12}, {1450, 12}, std::nullopt, 1}, {});
    EXPECT_TRUE(next.iconSafelyRightmost);
    EXPECT_EQ(next.iconFrame.midX(), 1450);

    next = predictedReflow(g, DragPlan{"alwaysHiddenSep", {1204, 12}, {986, 12}, std::nullopt, 1}, {});
    EXPECT_TRUE(next.separatorsOrdered);
    EXPECT_EQ(next.alwaysSep->midX(), 986);
}

TEST(ReflowSnapshot, ListsVisibleItemsByLeftEdge) {
    const std::vector<MenuBarItem> items{barItem(B, at(300, 30)), barItem(A, at(100)), dormant(C)};
    const auto snapshot = reflowSnapshot(items, OwnEdges{1000, 600, std::nullopt});
    EXPECT_EQ(snapshot, rt::json::parse(R"({"alwaysSep": 600, "hiddenSep": 1000, "icon": -1, "items": [
        {"bundleID": "com.a", "midX": 100, "width": 20}, {"bundleID": "com.b", "midX": 300, "width": 30}]})"));
}

}  // namespace
}  // namespace zorvel::Reconciler
