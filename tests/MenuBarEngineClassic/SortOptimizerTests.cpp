#include <gtest/gtest.h>

#include "MenuBarEngine/SortOptimizer.hpp"

namespace zorvel::SortOptimizer {
namespace {

using MoveCoordinator::Gesture;

std::vector<std::string> strategies(const std::vector<Plan>& plans) {
    std::vector<std::string> names;
    for (const auto& plan : plans) names.push_back(plan.strategy);
    return names;
}

TEST(SortOptimizer, WorkedExampleOfThreeItems) {
    const Lane lane{{"C", "A", "B"}, {{"A", 20}, {"B", 30}, {"C", 40}}, {"A", "B", "C"}, 100, 8};
    const auto plans = candidates(lane, Gesture::standard);
    ASSERT_EQ(strategies(plans), (std::vector<std::string>{"selectionRTL", "lisKeep", "selectionLTR"}));
    EXPECT_EQ(plans[0], (Plan{"selectionRTL", {{"C", 2, 66}}, 220'000}));
    EXPECT_EQ(plans[1], (Plan{"lisKeep", {{"C", 2, 66}}, 220'000}));
    EXPECT_EQ(plans[2], (Plan{"selectionLTR", {{"A", 0, 48}, {"B", 1, 48}}, 440'000}));
    EXPECT_EQ(bestPlan(lane, Gesture::standard)->strategy, "lisKeep");
}

TEST(SortOptimizer, ReversedLaneOfDefaultWidths) {
    const Lane lane{{"D", "C", "B", "A"}, {}, {"A", "B", "C", "D"}, 0, 4};
    const auto plans = candidates(lane, Gesture::standard);
    ASSERT_EQ(strategies(plans), (std::vector<std::string>{"selectionLTR", "selectionRTL", "lisKeep"}));
    EXPECT_EQ(plans[0].moves, (std::vector<Move>{{"A", 0, 84}, {"B", 1, 56}, {"C", 2, 28}}));
    EXPECT_EQ(plans[1].moves, (std::vector<Move>{{"D", 3, 84}, {"C", 2, 56}, {"B", 1, 28}}));
    EXPECT_EQ(plans[2].moves, plans[0].moves);
    for (const auto& plan : plans) EXPECT_EQ(plan.microseconds, 630'000) << plan.strategy;
    EXPECT_EQ(bestPlan(lane, Gesture::standard)->strategy, "lisKeep");
}

TEST(SortOptimizer, SortedOrForeignLanesGetNoBestPlan) {
    const Lane sorted{{"A", "B"}, {}, {"A", "B"}, 0, 4};
    EXPECT_FALSE(bestPlan(sorted, Gesture::standard));
    const auto plans = candidates(sorted, Gesture::standard);
    EXPECT_EQ(strategies(plans), (std::vector<std::string>{"selectionLTR", "selectionRTL", "lisKeep"}));
    for (const auto& plan : plans) EXPECT_TRUE(plan.moves.empty() && plan.microseconds == 0);

    const Lane foreign{{"B", "X"}, {}, {"A", "B"}, 0, 4};
    EXPECT_FALSE(bestPlan(foreign, Gesture::standard));
    EXPECT_TRUE(candidates(foreign, Gesture::standard).empty());
}

TEST(SortOptimizer, TimeModelCountsOneLegFromEightyPoints) {
    EXPECT_EQ(sequenceMicroseconds({}, Gesture::standard), 0);
    EXPECT_EQ(sequenceMicroseconds({200}, Gesture::standard), 190'000);
    EXPECT_EQ(sequenceMicroseconds({30}, Gesture::standard), 220'000);
    EXPECT_EQ(sequenceMicroseconds({0}, Gesture::standard), 220'000);
    EXPECT_EQ(sequenceMicroseconds({80}, Gesture::standard), 190'000);
    EXPECT_EQ(sequenceMicroseconds({79.9}, Gesture::standard), 220'000);
    EXPECT_EQ(sequenceMicroseconds({-200, 30}, Gesture::standard), 410'000);
}

TEST(SortOptimizer, AppliedClampsTheIndex) {
    const std::vector<std::string> order{"A", "B", "C"};
    EXPECT_EQ(applied(order, "A", 9), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(applied(order, "C", -2), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(applied(order, "Z", 0), order);
}

}  // namespace
}  // namespace zorvel::SortOptimizer
