#include <gtest/gtest.h>

#include "Sim/GlobalPreferences.hpp"
#include "Sim/ProcessTable.hpp"
#include "ZorvelCore/LoginSession.hpp"
#include "ZorvelCore/RevealGeometry.hpp"
#include "ZorvelCore/Spacing.hpp"

namespace {

using namespace zorvel;
using Ops = std::vector<std::string>;

struct SpacingTest : ::testing::Test {
    std::shared_ptr<sim::GlobalPreferences> preferences = std::make_shared<sim::GlobalPreferences>();
    SpacingController spacing{preferences};
};

TEST_F(SpacingTest, WritesBothKeysHeldToTheirRange) {
    spacing.setSpacing(0);
    EXPECT_EQ(preferences->operations(), (Ops{"set NSStatusItemSpacing 2", "synchronize",
                                              "set NSStatusItemSelectionPadding 2", "synchronize"}));
    spacing.setSpacing(99);
    EXPECT_EQ(spacing.currentSpacing(), 30);
    EXPECT_EQ(spacing.currentPadding(), 30);
}

TEST_F(SpacingTest, WritesNothingThatIsAlreadyThere) {
    preferences->setValue(SpacingController::spacingKey, rt::json::Value(16));
    preferences->setValue(SpacingController::paddingKey, rt::json::Value(16));
    const auto before = preferences->operations().size();
    spacing.setSpacing(16);
    EXPECT_EQ(preferences->operations().size(), before);

    auto fresh = std::make_shared<sim::GlobalPreferences>();
    SpacingController(fresh).setSpacing(std::nullopt);
    EXPECT_TRUE(fresh->operations().empty());
}

TEST_F(SpacingTest, RemovingClearsBothKeysWhenEitherHoldsANumber) {
    preferences->setValue(SpacingController::paddingKey, rt::json::Value(8));
    preferences->setValue(SpacingController::spacingKey, rt::json::Value("wide"));
    EXPECT_EQ(spacing.currentSpacing(), std::nullopt);
    EXPECT_TRUE(spacing.isOverridden());
    spacing.setSpacing(std::nullopt);
    EXPECT_EQ(Ops(preferences->operations().end() - 4, preferences->operations().end()),
              (Ops{"remove NSStatusItemSpacing", "synchronize", "remove NSStatusItemSelectionPadding",
                   "synchronize"}));
    EXPECT_FALSE(spacing.isOverridden());

    preferences->setValue(SpacingController::spacingKey, rt::json::Value("wide"));
    const auto before = preferences->operations().size();
    spacing.setSpacing(std::nullopt);  // a non-number counts as not set
    EXPECT_EQ(preferences->operations().size(), before);
    preferences->setValue(SpacingController::spacingKey, rt::json::Value(12.0));
    EXPECT_EQ(spacing.currentSpacing(), 12);
}

TEST(LoginSession, EarliestLoginWindowOfThisUser) {
    sim::ProcessTable table(501);
    EXPECT_EQ(LoginSession::startedAt(table), std::nullopt);
    table.processes = {
        {1, 501, "loginwindow", 1767250000, 500000},
        {2, 0, "loginwindow", 1767000000, 0},     // another user's session
        {3, 501, "loginwindow2", 1767100000, 0},  // not exactly the name
        {4, 501, "loginwindow", 1767260000, 0},
    };
    EXPECT_EQ(LoginSession::startedAt(table), rt::Date::fromUnix(1767250000.5));
    table.fails = true;
    EXPECT_EQ(LoginSession::startedAt(table), std::nullopt);

    EXPECT_FALSE(LoginSession::needsLogout(std::nullopt, std::nullopt));
    EXPECT_TRUE(LoginSession::needsLogout(8, std::nullopt));
    EXPECT_TRUE(LoginSession::needsLogout(std::nullopt, 8));
    EXPECT_FALSE(LoginSession::needsLogout(8, 8));
}

TEST(RevealGeometry, TheStripIsTheMenuBarBandAtLeast24PointsTall) {
    using platform::Rect;
    const RevealGeometry::Screen laptop{Rect::make(0, 0, 1512, 982), Rect::make(0, 0, 1512, 945)};
    const RevealGeometry::Screen autoHidden{Rect::make(1512, 100, 1920, 1080),
                                            Rect::make(1512, 100, 1920, 1080)};
    EXPECT_EQ(RevealGeometry::menuBarStrip(laptop), Rect::make(0, 945, 1512, 37));
    EXPECT_EQ(RevealGeometry::menuBarStrip(autoHidden), Rect::make(1512, 1156, 1920, 24));

    const std::vector screens{laptop, autoHidden};
    EXPECT_TRUE(RevealGeometry::isInMenuBarStrip({0, 945}, screens));
    EXPECT_FALSE(RevealGeometry::isInMenuBarStrip({10, 982}, screens));  // the top edge is outside
    EXPECT_FALSE(RevealGeometry::isInMenuBarStrip({1512, 960}, {laptop}));
    EXPECT_TRUE(RevealGeometry::isInMenuBarStrip({2000, 1170}, screens));
    EXPECT_FALSE(RevealGeometry::isInMenuBarStrip({10, 950}, {}));
}

}  // namespace
