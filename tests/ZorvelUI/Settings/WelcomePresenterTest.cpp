#include "ZorvelUI/Settings/WelcomePresenter.hpp"

#include "Sim/DefaultScenario.hpp"
#include "ZorvelUI/Support/ModelFixture.hpp"

namespace zorvel {
namespace {

sim::Scenario onSystem(int major) {
    auto scenario = sim::defaultScenario();
    scenario.thisProcess.osVersion = {major, 0, 0};
    return scenario;
}

// The welcome tour over a model of a Mac on the given system.
class WelcomeTour : public ::testing::Test, protected testsupport::LoopAndFolder, public testsupport::SimulatedModel {
protected:
    explicit WelcomeTour(int system = 26)
        : SimulatedModel(LoopAndFolder::loop, folder.path(), nullptr, "Studio", onSystem(system)) {}
    void SetUp() override {
        accessibility->trusted = false;
        start();
        tour = WelcomePresenter::make(model().shared_from_this(), loop, accessibility,
                                      [this](bool openLayout) { endings.push_back(openLayout); });
    }
    QStringList readyTexts() {
        QStringList texts;
        for (const auto& line : tour->readyLines()) texts << line.toMap()["text"].toString();
        return texts;
    }
    using LoopAndFolder::loop;

    std::shared_ptr<WelcomePresenter> tour;
    std::vector<bool> endings;
};

class WelcomeTourOn27 : public WelcomeTour {
protected:
    WelcomeTourOn27() : WelcomeTour(27) {}
};

TEST_F(WelcomeTour, NamesThePermissionAsTheSystemDoes) {
    EXPECT_EQ(tour->steps().at(1).toMap()["title"], "Accessibility");
    EXPECT_EQ(tour->permissionHeadline(), "One permission: Accessibility");
    EXPECT_EQ(tour->permissionInstruction(),
              QString::fromUtf8("Turn on Zorvel under Privacy & Security \u2192 Accessibility. This page updates by itself."));
}

TEST_F(WelcomeTourOn27, NamesTheLongerPermissionFrom27On) {
    EXPECT_EQ(tour->steps().at(1).toMap()["title"], "Device Control and Data Access");
    EXPECT_EQ(tour->permissionOn(), "Device Control and Data Access is on.");
    EXPECT_TRUE(tour->permissionInstruction().contains(
        QString::fromUtf8("Privacy & Security \u2192 Device Control and Data Access.")));
}

TEST_F(WelcomeTour, TrustIsReadEverySecondOnlyWhileTheWindowShowsAndAtOnceWhenItComesBack) {
    tour->shown();
    EXPECT_EQ(tour->continueTitle(), "Continue Anyway");
    accessibility->trusted = true;
    loop.advance(rt::milliseconds(999));
    EXPECT_FALSE(tour->trusted());
    loop.advance(rt::milliseconds(1));
    EXPECT_TRUE(tour->trusted());
    EXPECT_EQ(tour->continueTitle(), "Continue");
    EXPECT_EQ(tour->page(), WelcomePresenter::welcome);  // a grant moves no step

    tour->hidden();
    accessibility->trusted = false;
    loop.advance(rt::seconds(5));
    EXPECT_TRUE(tour->trusted());
    tour->shown();
    EXPECT_FALSE(tour->trusted());
}

TEST_F(WelcomeTour, TheReadyStepSpeaksThePersonsClickAndShortcuts) {
    EXPECT_TRUE(readyTexts()[0].startsWith("Right-click Zorvel's icon"));
    EXPECT_TRUE(readyTexts()[2].startsWith("Click Zorvel's icon for its menu"));
    EXPECT_EQ(readyTexts()[4], QString::fromUtf8("{\u2325\u2318S} reveals everything, from any app"));
    EXPECT_EQ(readyTexts()[5], QString::fromUtf8("{\u2325\u2318F} finds a menu bar item by name"));
    model().setIconClickOpensMenu(false);
    EXPECT_TRUE(readyTexts()[0].startsWith("Click Zorvel's icon"));
    EXPECT_TRUE(readyTexts()[2].startsWith("Right-click Zorvel's icon"));
}

TEST_F(WelcomeTour, StepsAreReachedInAnyOrderAndBothEndingsCompleteOnboarding) {
    tour->choose(WelcomePresenter::ready);
    EXPECT_EQ(tour->page(), WelcomePresenter::ready);
    tour->back();
    EXPECT_EQ(tour->page(), WelcomePresenter::permission);
    tour->choose(7);
    EXPECT_EQ(tour->page(), WelcomePresenter::permission);

    tour->finish(false);
    EXPECT_TRUE(model().settings().onboardingCompleted);
    tour->finish(true);
    EXPECT_EQ(endings, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace zorvel
