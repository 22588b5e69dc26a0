#include <gtest/gtest.h>

#include "MenuBarEngineGoldenGate/GoldenGateEngine.hpp"
#include "MenuBarEngineGoldenGate/SpacerSeating.hpp"

namespace zorvel::goldengate {
namespace {

platform::Rect at(double x, double width = 28) {
    return platform::Rect::make(x, 0, width, 24);
}

// Seated: alwaysSep 100, alwaysFill 128, an item at 156..196, hiddenWide 196, hiddenSep 224, hiddenFill 252.
SpacerFrames seatedSpacers() {
    return {at(196), at(224), at(252), at(100), at(128)};
}

struct Drag {
    std::string label;
    double toX;
    std::int64_t attempt;
    friend bool operator==(const Drag&, const Drag&) = default;
};

std::vector<Drag> drags(const SpacerFrames& spacers, const std::vector<double>& others,
                        SpacerSeating::Attempts& attempts) {
    std::vector<Drag> out;
    while (auto drag = SpacerSeating::next(spacers, others, 12, attempts)) {
        EXPECT_EQ(drag->from.y, 12);
        out.push_back({drag->label, drag->to.x, drag->attempt});
    }
    return out;
}

TEST(SpacerSeating, SeatedSpacersNeedNoDrag) {
    EXPECT_TRUE(SpacerSeating::seated(seatedSpacers(), {176}));
    auto apart = seatedSpacers();
    apart.alwaysFill = at(150);  // the always chain may stand apart from the hidden one, not its own spacers
    EXPECT_FALSE(SpacerSeating::seated(apart, {}));
}

TEST(SpacerSeating, EachOutOfSeatSpacerGoesIntoTheGapLeftOfItsRightNeighbourTwiceAtMost) {
    auto spacers = seatedSpacers();
    spacers.hiddenSep = at(400);   // split off the hidden chain, right of an item at 360
    spacers.alwaysFill = at(300);  // right of hiddenWide
    SpacerSeating::Attempts attempts;
    // The drop lands between the nearest middle left of the neighbour and its left edge.
    EXPECT_EQ(drags(spacers, {176, 360}, attempts),
              (std::vector<Drag>{{"hiddenSep", (210 + 252) / 2.0, 1},
                                 {"hiddenSep", (210 + 252) / 2.0, 2},
                                 {"hiddenWide", (360 + 400) / 2.0, 1},
                                 {"hiddenWide", (360 + 400) / 2.0, 2},
                                 {"alwaysHiddenFill", (176 + 196) / 2.0, 1},
                                 {"alwaysHiddenFill", (176 + 196) / 2.0, 2},
                                 {"alwaysHiddenSep", (266 + 300) / 2.0, 1},
                                 {"alwaysHiddenSep", (266 + 300) / 2.0, 2}}))
        << "the planner sees the same frames each time: each spacer gets its two drags and no third";
    EXPECT_EQ(attempts.at("seat-hiddenSep"), 2);
    EXPECT_FALSE(SpacerSeating::next(spacers, {}, 12, attempts));
}

TEST(SpacerSeating, CentersFollowTheFramesOrder) {
    EXPECT_EQ(SpacerSeating::centers(seatedSpacers()), (std::array<double, 5>{210, 238, 266, 114, 142}));
}

TEST(AgentRestart, ADisplayHasLostItemsWhenItLacksTwoAppsAnotherDrawsAndShowsNoChevron) {
    using Apps = std::set<std::string>;
    struct Case {
        const char* name;
        std::vector<Apps> drawn;
        std::vector<bool> overflowing;
        bool lost;
    };
    const Case cases[] = {
        {"one display", {{"a"}}, {false}, false},
        {"the same apps", {{"a", "b"}, {"a", "b"}}, {false, false}, false},
        {"one app missing", {{"a", "b", "c"}, {"a", "b"}}, {false, false}, false},
        {"two apps missing", {{"a", "b", "c"}, {"a"}}, {false, false}, true},
        {"two apps missing behind a chevron", {{"a", "b", "c"}, {"a"}}, {false, true}, false},
        {"apps missing both ways", {{"a", "b"}, {"c", "d"}}, {false, false}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoldenGateEngine::displayLostItems(c.drawn, c.overflowing), c.lost) << c.name;
}

}  // namespace
}  // namespace zorvel::goldengate
