#include <gtest/gtest.h>

#include "MenuBarEngineClassic/LongestIncreasingRun.hpp"

namespace zorvel::classic {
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

}  // namespace
}  // namespace zorvel::classic
