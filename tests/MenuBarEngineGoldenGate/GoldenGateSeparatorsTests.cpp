#include <gtest/gtest.h>

#include "MenuBarEngine/StatusItemGeometry.hpp"
#include "MenuBarEngineGoldenGate/GoldenGateSeparators.hpp"
#include "Os27Mac.hpp"

namespace goldengatetest {
namespace {

using zorvel::goldengate::GoldenGateSeparators;
using Mode = GoldenGateSeparators::Mode;
using platform::Rect;

struct Separators : ::testing::Test {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world = sim::World::create(loop, home.path(), os27Mac({"com.a", "com.b"}));
    GoldenGateSeparators separators{world->statusBar(), world->screens(), loop};

    std::vector<double> lengths() const {
        std::vector<double> all{separators.icon()->length()};
        for (const auto& spacer : separators.spacers()) all.push_back(spacer->length());
        return all;
    }
    static Rect frame(const GoldenGateSeparators::Item& item) {
        return *zorvel::StatusItemGeometry::windowFrame(*item);
    }
    void settle() { loop.advance(rt::seconds(0.4)); }
};

TEST_F(Separators, ANewSetRestsRevealedWithItsCreationLengthsAndTheDefaultPadding) {
    EXPECT_EQ(separators.mode(), Mode::revealAll);
    EXPECT_FALSE(separators.lastTuckRefused());
    EXPECT_FALSE(separators.iconHidden());
    EXPECT_EQ(lengths(), (std::vector<double>{-2, 1, 0, 0, 2, 0}));
    EXPECT_EQ(separators.itemPadding(), 16);
    EXPECT_EQ(separators.icon()->autosaveName(), "zorvel-icon-v2");
    EXPECT_EQ(separators.alwaysHiddenFill()->autosaveName(), "zorvel-always-hidden-fill-v1");
}

TEST_F(Separators, EnteringAtTheLeftEndIconFirstTheyStandWholeAndInOrderOnceAtRest) {
    settle();
    EXPECT_TRUE(separators.framesReadable());
    EXPECT_TRUE(separators.restFramesKnown());
    EXPECT_TRUE(separators.chainsAreWhole());
    EXPECT_TRUE(separators.separatorsAreOrdered());
    EXPECT_TRUE(separators.iconIsSafelyRightmost());
    EXPECT_TRUE(separators.revealSettled());
    EXPECT_EQ(separators.itemPadding(), 16);
    // Right to left from the application items at 1366: icon 38, hiddenFill 17, hiddenSep 16, hiddenWide 16,
    // alwaysHiddenFill 18, alwaysHiddenSep 16.
    EXPECT_EQ(frame(separators.hiddenFill()), Rect::make(1311, 945, 17, 37));
    EXPECT_EQ(separators.restingHiddenBoundaryX(), 1328 - 49);
    EXPECT_EQ(separators.restingAlwaysBoundaryX(), 1279 - 34);
    EXPECT_EQ(separators.hiddenBoundaryFrame(), Rect::make(1279, 945, 49, 37));
    EXPECT_EQ(separators.chainFrame(separators.hiddenChain()), Rect::make(1279, 945, 49, 37));
    EXPECT_EQ(separators.barScreenMinX(), 0);

    auto geometry = separators.geometry();
    EXPECT_EQ(geometry["mode"], "revealAll");
    EXPECT_EQ(geometry["hiddenFill"]["minX"], 1311);
    EXPECT_EQ(geometry["hiddenFill"]["length"], 1);
    EXPECT_EQ(geometry["screens"][0], "0,0 1512x982");
}

TEST_F(Separators, RestFramesAreTakenOnlyWhileEverythingRestsAndHasBeenStill) {
    settle();
    const auto before = separators.restFrame(separators.hiddenSep());
    ASSERT_TRUE(before);
    separators.set({separators.hiddenWide()}, {10});  // shifts hiddenWide; hiddenSep stays
    separators.set({separators.hiddenSep()}, {5});
    loop.advance(rt::seconds(0.2));
    EXPECT_EQ(separators.restFrame(separators.hiddenSep()), before) << "within 0.25 s of a change";
    loop.advance(rt::seconds(0.1));
    EXPECT_EQ(separators.restFrame(separators.hiddenSep())->width(), 21);

    separators.apply(Mode::tucked, {500}, {});
    loop.advance(rt::seconds(1));
    EXPECT_EQ(separators.restFrame(separators.hiddenFill())->width(), 17) << "nothing is taken while tucked";
    separators.showEverything();
    separators.set({separators.hiddenSep()}, {30});
    loop.advance(rt::seconds(1));
    EXPECT_EQ(separators.restFrame(separators.hiddenSep())->width(), 21) << "a length above 24 is not at rest";
}

TEST_F(Separators, ATuckLengthensOnlyTheHiddenChainAndARevealOnlyTheAlwaysChain) {
    settle();
    separators.apply(Mode::tucked, {500}, {});
    EXPECT_EQ(separators.mode(), Mode::tucked);
    EXPECT_EQ(lengths(), (std::vector<double>{-2, 500, 0, 0, 2, 0}));
    EXPECT_EQ(separators.chainFrame(separators.hiddenChain()), Rect::make(1279, 945, 49, 37)) << "the rest frames";

    separators.apply(Mode::revealHidden, {500}, {300, 200});
    EXPECT_EQ(lengths(), (std::vector<double>{-2, 1, 0, 0, 300, 200}));
    separators.set({separators.hiddenSep(), separators.hiddenWide()}, {7});
    EXPECT_EQ(separators.hiddenSep()->length(), 7);
    EXPECT_EQ(separators.hiddenWide()->length(), 0) << "one length for two items changes the first only";
    separators.apply(Mode::revealAll, {}, {});
    EXPECT_EQ(lengths(), (std::vector<double>{-2, 1, 0, 0, 2, 0}));
}

TEST_F(Separators, ATuckIsRefusedWhileTheIconIsNotSafelyRightmost) {
    // Not seated yet: the icon has no frame.
    separators.apply(Mode::tucked, {500}, {});
    EXPECT_EQ(separators.mode(), Mode::revealAll);
    EXPECT_TRUE(separators.lastTuckRefused());
    EXPECT_EQ(separators.hiddenFill()->length(), 1);
    separators.apply(Mode::revealHidden, {}, {300});
    EXPECT_FALSE(separators.lastTuckRefused());
    EXPECT_EQ(separators.alwaysHiddenFill()->length(), 2);

    separators.setIconHidden(true);
    EXPECT_TRUE(separators.iconIsSafelyRightmost()) << "a hidden icon needs no rest frames";
    EXPECT_EQ(separators.icon()->length(), 0);
    EXPECT_TRUE(separators.icon()->button()->isHidden());
}

TEST_F(Separators, DraggableLengthsStandFourPointsApartAndAwayFromTheIconsWidth) {
    settle();
    struct Case {
        double iconLength;
        std::vector<double> lengths;
    } cases[] = {{14, {12, 16, 20, 24, 28}}, {13, {15, 19, 23, 27, 31}}};
    for (const auto& c : cases) {
        separators.icon()->setLength(c.iconLength);  // drawn 30 and 29 wide
        std::vector<double> lengths;
        for (const auto& spacer : separators.spacers()) lengths.push_back(separators.draggableLength(spacer));
        EXPECT_EQ(lengths, c.lengths) << c.iconLength;
    }
}

}  // namespace
}  // namespace goldengatetest
