#include "MenuBarEngineClassic/SeparatorController.hpp"
#include "SimulatedBar.hpp"

namespace {

using namespace classictest;
using zorvel::classic::SeparatorController;

struct Separators : ::testing::Test {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;
    std::shared_ptr<SeparatorController> controller;

    // remembered: the separators come back right of A and B and the icon right of D; else all three enter
    // at the left end, icon first.
    void make(bool remembered) {
        world = sim::World::create(loop, home.path(), fourItemBar());
        if (remembered) rememberOwnItems(*world);
        controller = SeparatorController::make(world->statusBar(), world->screens(), loop);
        loop.advance(rt::seconds(0.2));
    }
    double length(const std::shared_ptr<platform::StatusItem>& item) const { return item->length(); }
};

TEST_F(Separators, TuckExpandsTheHiddenSeparatorPastTheLeftEdgeAndRevealCollapsesIt) {
    make(true);
    ASSERT_TRUE(controller->framesReadable());
    EXPECT_TRUE(controller->separatorsAreOrdered());
    EXPECT_TRUE(controller->iconIsSafelyRightmost());
    EXPECT_TRUE(controller->revealSettled());

    controller->setRevealed(false, false);
    EXPECT_FALSE(controller->lastTuckRefused());
    EXPECT_EQ(length(controller->alwaysHiddenSep()), 8);
    // Its left edge lands 112 points left of the screen.
    EXPECT_EQ(controller->hiddenSeparatorFrame()->minX(), -112);
    EXPECT_FALSE(controller->revealSettled());

    // Revealing the hidden lane from the tucked state expands the always-hidden separator instead.
    controller->setRevealed(true, false);
    EXPECT_EQ(length(controller->hiddenSep()), 8);
    EXPECT_GT(length(controller->alwaysHiddenSep()), 8);
    EXPECT_LT(controller->alwaysHiddenSeparatorFrame()->minX(), 0);

    controller->setRevealed(true, true);
    EXPECT_EQ(length(controller->alwaysHiddenSep()), 8);
    EXPECT_TRUE(controller->revealSettled());
    controller->alwaysHiddenSep()->setLength(8.5);
    EXPECT_FALSE(controller->revealSettled());
}

TEST_F(Separators, RevealingTheHiddenLaneFromEverythingShownWaitsUntilTheBarSettles) {
    make(true);
    controller->setRevealed(true, false);
    // Both were collapsed: the always-hidden separator expands on the first settled try.
    EXPECT_GT(length(controller->alwaysHiddenSep()), 8);
    EXPECT_EQ(length(controller->hiddenSep()), 8);
}

TEST_F(Separators, ATuckIsRefusedWhileTheIconStandsLeftOfASeparator) {
    make(false);
    EXPECT_FALSE(controller->iconIsSafelyRightmost());
    EXPECT_TRUE(controller->iconNeedsReseating());
    controller->setRevealed(false, false);
    EXPECT_TRUE(controller->lastTuckRefused());
    EXPECT_EQ(length(controller->hiddenSep()), 8);
    EXPECT_EQ(length(controller->alwaysHiddenSep()), 8);
    EXPECT_FALSE(loop.run(controller->retuckForcingReflow()));

    // Out of order, a reveal of the hidden lane shows everything.
    EXPECT_FALSE(controller->separatorsAreOrdered());
    controller->setRevealed(true, false);
    EXPECT_FALSE(controller->lastTuckRefused());
    EXPECT_EQ(length(controller->alwaysHiddenSep()), 8);

    // A hidden icon never blocks a tuck.
    controller->setIconHidden(true);
    EXPECT_EQ(length(controller->icon()), 0);
    controller->setRevealed(false, false);
    EXPECT_FALSE(controller->lastTuckRefused());
}

TEST_F(Separators, GeometryDescribesTheItemsAndScreens) {
    make(true);
    const auto geometry = controller->geometry();
    EXPECT_EQ(geometry["screens"], rt::json::Value::array({"0,0 1512x982"}));
    const auto icon = *controller->iconFrame();
    EXPECT_EQ(
        geometry["icon"],
        (rt::json::Value{
            {"minX", icon.minX()}, {"width", 24}, {"minY", icon.minY()}, {"height", 24}, {"length", -2}}));
    EXPECT_TRUE(SeparatorController::isOnAMenuBar(icon, {platform::Rect::make(0, 0, 1512, 982)}, 60));
    EXPECT_FALSE(SeparatorController::isOnAMenuBar(icon, {platform::Rect::make(0, 0, 1512, 900)}, 60));
}

}  // namespace
