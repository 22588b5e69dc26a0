#include <gtest/gtest.h>

#include "MenuBarEngineGoldenGate/TuckPlanner.hpp"

namespace zorvel::goldengate {
namespace {

using Kind = ChainOutcome::Kind;

const DisplayBar laptop{1512, 1200, 756, 80};

TEST(TuckPlanner, PlansTheWorkedExamplesOfOneDisplay) {
    auto three = TuckPlanner::plan({laptop}, 3, 16);
    EXPECT_EQ(three.lengths, (std::vector<double>{0, 380, 716}));
    EXPECT_EQ(three.outcomes, (std::vector<ChainOutcome>{ChainOutcome::cut(2)}));
    EXPECT_EQ(three.fittedStart, (std::vector<double>{788}));
    EXPECT_EQ(three.margin, 24);
    EXPECT_TRUE(three.isClean());

    auto two = TuckPlanner::plan({{1512, 1300, 756, 80}}, 2, 16);
    EXPECT_EQ(two.lengths, (std::vector<double>{496, 716}));
    EXPECT_EQ(two.outcomes, (std::vector<ChainOutcome>{ChainOutcome::cut(1)}));
    EXPECT_EQ(two.margin, 24);
}

TEST(TuckPlanner, WithoutDisplaysEverySpacerRestsAndThePlanIsCleanWithoutLeaks) {
    auto plan = TuckPlanner::plan({}, 3, 16);
    EXPECT_EQ(plan.lengths, (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(plan.outcomes.empty());
    EXPECT_EQ(plan.margin, 0);
    EXPECT_TRUE(plan.isClean());
    EXPECT_FALSE(plan.hasLeak());
}

TEST(TuckPlanner, EvaluatesEachOutcomeOnOneDisplay) {
    struct Case {
        const char* name;
        std::vector<double> lengths;
        ChainOutcome outcome;
        double fittedStart;
        double margin;
    } cases[] = {
        {"a spacer drawn within the safety distance of half the width", {0, 745}, ChainOutcome::ambiguous(1), 1184, 0},
        {"every spacer wider than half the display", {800, 900}, ChainOutcome::leak(), 1200, 0},
        {"a chain that stops short of the menus", {0, 100}, ChainOutcome::leak(), 1068, 0},
        {"a chain that stops between the cut line and the menus", {0, 380, 690}, ChainOutcome::overflow(2), 788, 0},
        {"a chain that reaches past the cut line", {0, 380, 716}, ChainOutcome::cut(2), 788, 24},
        {"no lengths", {}, ChainOutcome::leak(), 1200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto evaluation = TuckPlanner::evaluate(c.lengths, laptop, 16);
        EXPECT_EQ(evaluation.outcome, c.outcome);
        EXPECT_EQ(evaluation.fittedStart, c.fittedStart);
        EXPECT_EQ(evaluation.margin, c.margin);
    }
}

TEST(TuckPlanner, NeverChoosesASpacerDrawnNearHalfADisplay) {
    for (int count : {1, 2, 3}) {
        auto plan = TuckPlanner::plan({laptop, {1920, 1800, 960, 80}}, count, 16);
        for (double length : plan.lengths) {
            EXPECT_GE(std::abs(16 + length - 756), TuckPlanner::safety) << length;
            EXPECT_GE(std::abs(16 + length - 960), TuckPlanner::safety) << length;
        }
    }
}

TEST(TuckPlanner, ADisplayThatCannotBeCutIsLeftOverflowingRatherThanOpen) {
    // Any spacer short enough to be drawn there stops the chain within reach of a cut line at 0.
    const DisplayBar uncuttable{200, 190, 100, 0};
    auto plan = TuckPlanner::plan({laptop, uncuttable}, 3, 16);
    ASSERT_EQ(plan.outcomes.size(), 2u);
    EXPECT_EQ(plan.outcomes[0].kind, Kind::cut);
    EXPECT_EQ(plan.outcomes[1].kind, Kind::overflow);
    EXPECT_EQ(plan.margin, 0);
    EXPECT_FALSE(plan.isClean());
}

TEST(TuckPlanner, CandidatesAreClampedToHalfTheWidestDisplaySortedAndDistinct) {
    auto values = TuckPlanner::candidates({{1200, true}}, {laptop}, 16);
    EXPECT_EQ(values, (std::vector<double>{0, 210, 372, 396, 420, 732, 748, 756}));
    EXPECT_EQ(TuckPlanner::candidates({{1200, false}}, {laptop}, 16), (std::vector<double>{0}));
    // A chain already left of the menus: its menu and cut candidates are negative and become 0.
    EXPECT_EQ(TuckPlanner::candidates({{700, true}}, {laptop}, 16).front(), 0);
}

}  // namespace
}  // namespace zorvel::goldengate
