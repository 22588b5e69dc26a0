#include <gtest/gtest.h>

#include "MenuBarEngineGoldenGate/TuckCheck.hpp"

namespace zorvel::goldengate {
namespace {

const std::string own = "com.own";

BarCell cellAt(double x, double width, std::optional<std::string> owner = "com.app") {
    return BarCell{platform::Rect::make(x, 0, width, 24), false, std::move(owner)};
}
BarCell chevronAt(double x) {
    return BarCell{platform::Rect::make(x, 0, 26, 24), true, std::nullopt};
}

TEST(TuckCheck, ABarIsCleanLeakingOrOverflowingByWhatItDrawsLeftOfTheBoundary) {
    auto spacerWide = [](const BarCell& cell) { return cell.frame.width() == 16; };
    struct Case {
        const char* name;
        std::vector<BarCell> cells;
        std::string state;
        std::size_t strays;
    };
    const Case cases[] = {
        {"only spacers left of the boundary", {cellAt(100, 16, own), cellAt(600, 40)}, "clean", 0},
        {"an item left of the boundary strays", {cellAt(100, 40), cellAt(600, 40)}, "leak", 1},
        {"right of a chevron but left of the boundary strays", {chevronAt(100), cellAt(200, 40)}, "leak", 1},
        {"pushed wholly past the bar's left end it does not", {cellAt(-40, 40), cellAt(600, 40)}, "clean", 0},
        {"partly on the bar it strays", {cellAt(-39, 40), cellAt(600, 40)}, "leak", 1},
        {"folded behind the chevron it does not",
         {cellAt(50, 40), chevronAt(100), cellAt(600, 40)},
         "overflow",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drawn =
            TuckCheck::drawnState(BarWindow{platform::Rect::make(0, 0, 1000, 24), c.cells}, 500, spacerWide);
        EXPECT_EQ(drawn.state, c.state);
        EXPECT_EQ(drawn.strays.size(), c.strays);
    }
    EXPECT_EQ(TuckCheck::strayLabel(platform::Rect::make(812.6, 0, 24.0, 24)), "812+24");
}

TEST(TuckCheck, APlannedSpacerIsMissingWhenNoCellOfOursIsDrawnThatWide) {
    // Planned in walk order: a sliver, a long one, one at rest, and one past half the display.
    const std::vector<double> lengths{1, 300, 0, 900};
    const std::vector<double> all{1, 300, 0, 0, 900};
    const BarWindow drawsBoth{{}, {cellAt(500, 316, own), cellAt(816, 17, own)}};
    const BarWindow lacksTheLongOne{{}, {cellAt(816, 17, own), cellAt(400, 316)}};
    const BarWindow foldedBehindChevron{{}, {cellAt(500, 316, own), chevronAt(816), cellAt(900, 17, own)}};
    auto missing = [&](const BarWindow& window, ChainOutcome outcome, std::vector<double> allLengths) {
        return TuckCheck::missingPlacedSpacers(lengths, outcome, 1512, 16, allLengths, window, own);
    };
    EXPECT_TRUE(missing(drawsBoth, ChainOutcome::cut(3), all).empty());
    EXPECT_EQ(missing(lacksTheLongOne, ChainOutcome::cut(3), all), (std::vector<int>{1}));
    EXPECT_EQ(missing(lacksTheLongOne, ChainOutcome::leak(), all), (std::vector<int>{1}))
        << "0 at rest is no sign";
    EXPECT_TRUE(missing(lacksTheLongOne, ChainOutcome::cut(1), all).empty()) << "only spacers before the cut";
    EXPECT_TRUE(missing(lacksTheLongOne, ChainOutcome::ambiguous(3), all).empty());
    EXPECT_TRUE(missing(lacksTheLongOne, ChainOutcome::cut(3), {1, 300, 300.5, 0, 900}).empty())
        << "a length two spacers share tells nothing";
    EXPECT_EQ(missing(foldedBehindChevron, ChainOutcome::cut(3), all), (std::vector<int>{1}))
        << "folded, not drawn";
}

}  // namespace
}  // namespace zorvel::goldengate
