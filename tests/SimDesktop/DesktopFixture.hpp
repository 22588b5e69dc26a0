#pragma once

#include <QQuickView>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/Coordinates.hpp"
#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Support/QuickItems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {

// Zorvel launched on the default simulated Mac in a fresh home, its desktop window drawn offscreen, on a
// virtual clock that has run past the launch tuck.
class DesktopTest : public ::testing::Test {
public:
    void SetUp() override {
        window = std::make_unique<simdesktop::DesktopWindow>(app);
        // Room for the laptop at its real size, whatever the size of the test's screen.
        window->resize(1900, 1100);
        ASSERT_FALSE(app.launch());
        loop.advance(rt::seconds(3));
        ASSERT_TRUE(app.launchTuckDone());
        window->refresh();
    }

    sim::World& world() { return app.world(); }
    simdesktop::BarView& bar() { return window->barView(); }

    std::optional<sim::PlacedItem> placedOf(const std::string& bundle) {
        auto pid = world().applications().pidOf(bundle);
        for (const auto& placed : world().menuBar().placedItems())
            if (pid && placed.owner == *pid) return placed;
        return std::nullopt;
    }
    // Where the item's middle is drawn.
    QPoint drawnMiddleOf(const platform::Rect& global) {
        return bar().toWidget({global.midX(), global.midY()}).toPoint();
    }
    QPoint drawnMiddleOf(const std::string& bundle) { return drawnMiddleOf(placedOf(bundle)->globalFrame); }
    QPoint drawnIcon() {
        auto frame = app.engine()->iconFrame();
        return drawnMiddleOf(sim::toGlobal(*frame, world().displays().primaryDisplayHeight()));
    }
    // Applications' items, left to right.
    std::vector<std::string> order() {
        std::vector<std::string> bundles;
        for (const auto& placed : world().menuBar().placedItems()) {
            auto owner = world().applications().byPid(placed.owner);
            if (owner && !placed.system && placed.owner != world().applications().thisProcess())
                bundles.push_back(owner->blueprint.key());
        }
        return bundles;
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
    simdesktop::AppWindows* windows = &app.windows();
    std::unique_ptr<simdesktop::DesktopWindow> window;
};

// The desktop with Zorvel's Settings window open, once the test's SetUp calls openSettings().
class SettingsOnDesktopTest : public DesktopTest {
protected:
    void openSettings() {
        app.delegate().perform("openSettings", nullptr);
        settle();
        settings = qobject_cast<QQuickView*>(windows->visibleWindow("Zorvel"));
        ASSERT_TRUE(settings);
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            loop.advance(rt::milliseconds(50));
            testsupport::processQtEvents();
        }
    }

    QQuickView* settings = nullptr;
};

}  // namespace desktoptest
