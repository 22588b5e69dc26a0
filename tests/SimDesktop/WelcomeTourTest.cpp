#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/World.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {
namespace {

// A first launch on the desktop: the welcome tour opens by itself.
class FirstLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        // No application icons in the Layout pane's chips: Qt Quick keeps the textures of drawn pictures past
        // the end of this process, which the leak checker reports.
        for (const auto& application : app.world().applications().all())
            app.world().applications().setIcon(application.blueprint.key(), nullptr);
        ASSERT_FALSE(app.launch());
        loop.advance(rt::seconds(3));
        settle();
    }
    void settle() {
        loop.advance(rt::milliseconds(100));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QQuickView* window(const char* title) { return qobject_cast<QQuickView*>(app.windows().visibleWindow(title)); }
    void finishTour(bool openLayout) {
        auto* welcome = window("Welcome to Zorvel");
        ASSERT_TRUE(welcome);
        auto* tour = welcome->rootObject()->property("presenter").value<QObject*>();
        QMetaObject::invokeMethod(tour, "finish", Q_ARG(bool, openLayout));
        settle();
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
};

TEST_F(FirstLaunch, OpenMenuBarLayoutEndsTheTourInSettingsAtTheLayoutPane) {
    const int activations = app.mac().application->activations();
    finishTour(true);
    EXPECT_GT(app.mac().application->activations(), activations) << "Settings comes in front of other apps";
    EXPECT_EQ(window("Welcome to Zorvel"), nullptr);
    EXPECT_NE(window("Zorvel"), nullptr);
    EXPECT_EQ(app.model()->currentSettingsPane(), "arrange");
    EXPECT_TRUE(app.model()->settings().onboardingCompleted);
}

TEST_F(FirstLaunch, DoneEndsTheTourWithoutSettingsAndAReplayStartsAtWelcome) {
    auto* welcome = window("Welcome to Zorvel");
    ASSERT_TRUE(welcome);
    auto* tour = welcome->rootObject()->property("presenter").value<QObject*>();
    QMetaObject::invokeMethod(tour, "choose", Q_ARG(int, 2));
    finishTour(false);
    EXPECT_EQ(window("Welcome to Zorvel"), nullptr);
    EXPECT_EQ(window("Zorvel"), nullptr);
    EXPECT_TRUE(app.model()->settings().onboardingCompleted);

    const int activations = app.mac().application->activations();
    app.model()->onReplayOnboarding();
    settle();
    ASSERT_TRUE(window("Welcome to Zorvel"));
    EXPECT_GT(app.mac().application->activations(), activations) << "the tour comes in front of other apps";
    tour = window("Welcome to Zorvel")->rootObject()->property("presenter").value<QObject*>();
    EXPECT_EQ(tour->property("page").toInt(), 0);
}

}  // namespace
}  // namespace desktoptest
