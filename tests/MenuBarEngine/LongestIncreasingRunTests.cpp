#include <gtest/gtest.h>

#include "MenuBarEngine/LongestIncreasingRun.hpp"

namespace zorvel {
namespace {

TEST(LongestIncreasingRun, PicksTheEarliestOfEquallyLongRuns) {
    struct Case {
        std::vector<double> xs;
        std::set<std::size_t> run;
    };
    const std::vector<Case> cases{
        {{}, {}},
        {{5}, {0}},
        {{2, 2}, {0}},  // equal values never extend a run
        {{1, 3, 2}, {0, 1}},
        {{3, 1, 2}, {1, 2}},
        {{10, 20, 15, 30, 25}, {0, 1, 3}},
        {{5, 4, 3}, {0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longestIncreasingRun(c.xs), c.run) << "for " << c.xs.size() << " positions";
    }
}

TEST(LongestIncreasingRun, KeepsThePinnedPositionsAndTheLongestRunThroughThem) {
    struct Case {
        std::vector<double> xs;
        std::set<std::size_t> pinned;
        std::set<std::size_t> run;
    };
    const std::vector<Case> cases{
        {{1, 3, 4, 2}, {3}, {0, 3}},        // the longer run 0 1 2 would leave the pinned one out
        {{1, 3, 4, 2}, {}, {0, 1, 2}},
        {{2, 1, 3, 4}, {1}, {1, 2, 3}},
        {{5, 4, 3}, {1, 2}, {1}},           // pinned ones out of order: as many as stand in order
        {{10, 20, 15, 30, 25}, {2, 4}, {0, 2, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(longestIncreasingRun(c.xs, c.pinned), c.run) << "for " << c.xs.size() << " positions";
    }
}

}  // namespace
}  // namespace zorvel
