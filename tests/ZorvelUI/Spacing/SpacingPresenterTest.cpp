#include "ZorvelUI/Spacing/SpacingPresenter.hpp"

#include "Sim/AppleEvents.hpp"
#include "Sim/GlobalPreferences.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

class SpacingPane : public testsupport::ModelFixture {
protected:
    SpacingPresenter& pane() {
        if (!pane_) {
            start();
            pane_ = SpacingPresenter::make(model().shared_from_this(), loop);
            pane_->appeared();
        }
        return *pane_;
    }
    std::optional<std::int64_t> systemSpacing() { return model().currentSpacing(); }
    // Every value written to the spacing key, in order.
    std::vector<std::int64_t> writes;
    void recordWrites() {
        QObject::connect(&model(), &AppModel::settingsChanged, [this] {
            auto spacing = model().settings().iconSpacing;
            if (spacing && (writes.empty() || writes.back() != *spacing)) writes.push_back(*spacing);
        });
    }

private:
    std::shared_ptr<SpacingPresenter> pane_;
};

TEST_F(SpacingPane, OffAtFirstAndSwitchingOnWritesTheDefaultAndAsksForALogOut) {
    EXPECT_FALSE(pane().overriding());
    EXPECT_EQ(pane().customNote(), "Off uses the macOS default of 16 pt.");
    EXPECT_FALSE(pane().needsLogout());
    pane().setOverriding(true);
    EXPECT_EQ(systemSpacing(), 16);
    EXPECT_EQ(model().settings().iconSpacing, 16);
    EXPECT_EQ(pane().customNote(), "");
    EXPECT_TRUE(pane().needsLogout());

    pane().revert();
    EXPECT_FALSE(pane().overriding());
    EXPECT_EQ(pane().points(), 16);
    EXPECT_EQ(systemSpacing(), std::nullopt);
    EXPECT_EQ(model().settings().iconSpacing, std::nullopt);
    EXPECT_FALSE(pane().needsLogout());
}

TEST_F(SpacingPane, TheSliderWritesWhereItWasTakenAtOnceAndTheLastValueOnceAQuarterSecondLater) {
    pane().setOverriding(true);
    recordWrites();
    pane().sliderPressed();
    for (double points = 15; points >= 10; --points) {
        pane().setPoints(points);
        loop.advance(rt::seconds(0.1));
    }
    EXPECT_EQ(pane().pointsReadout(), "10 pt");
    EXPECT_EQ(systemSpacing(), 16);
    loop.advance(rt::seconds(0.16));
    EXPECT_EQ(systemSpacing(), 10);
    // 16, where it was taken, changes nothing in the system; 10 once.
    EXPECT_EQ(writes, (std::vector<std::int64_t>{16, 10}));

    // Taking hold again while a write waits writes the pending value at once, and only once.
    pane().setPoints(12);
    pane().sliderPressed();
    EXPECT_EQ(systemSpacing(), 12);
    loop.advance(rt::seconds(1));
    EXPECT_EQ(writes, (std::vector<std::int64_t>{16, 10, 12}));
}

TEST_F(SpacingPane, OpensOnTheSystemsValueAndHoldsItToTheRange) {
    mac->globalPreferences->setValue(SpacingController::spacingKey, rt::json::Value(30));
    EXPECT_TRUE(pane().overriding());
    EXPECT_EQ(pane().pointsReadout(), "30 pt");
    pane().setOverriding(false);
    pane().setOverriding(true);
    EXPECT_EQ(model().settings().iconSpacing, 30);
    EXPECT_EQ(systemSpacing(), 30);
}

TEST_F(SpacingPane, ARefusedLogOutShowsTheRefusalUntilARequestReachesTheLoginWindow) {
    pane().setOverriding(true);
    mac->appleEvents->setLogoutAnswer(sim::AppleEvents::LogoutAnswer::refusedByMacOS, rt::seconds(0));
    pane().logOut();
    loop.runUntilIdle();
    EXPECT_TRUE(pane().logoutRefused());
    mac->appleEvents->setLogoutAnswer(sim::AppleEvents::LogoutAnswer::cancels, rt::seconds(2));
    pane().logOut();
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(pane().logoutRefused());
    loop.advance(rt::seconds(1.5));
    EXPECT_FALSE(pane().logoutRefused());
}

}  // namespace
}  // namespace zorvel
