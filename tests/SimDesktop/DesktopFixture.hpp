#pragma once

#include <QQuickView>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/Coordinates.hpp"
#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Support/QuickItems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {

// Zorvel launched on the default simulated Mac (or the one given) in a fresh home, its desktop window drawn
// offscreen, on a virtual clock that has run past the launch tuck.
class DesktopTest : public ::testing::Test {
public:
    explicit DesktopTest(std::optional<sim::Scenario> mac = std::nullopt,
                         std::optional<platform::OperatingSystemVersion> os = std::nullopt)
        : app(loop, {home.path(), {}, {}, std::move(mac), os}, std::make_shared<simdesktop::DesignTokens>()) {}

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

    // Where the item's middle is drawn.
    QPoint drawnMiddleOf(const platform::Rect& global) {
        return bar().toWidget({global.midX(), global.midY()}).toPoint();
    }
    QPoint drawnIcon() {
        auto frame = app.engine()->iconFrame();
        return drawnMiddleOf(sim::toGlobal(*frame, world().displays().primaryDisplayHeight()));
    }
    std::string bundleOf(const sim::PlacedItem& placed) {
        auto owner = world().applications().byPid(placed.owner);
        return owner ? owner->blueprint.key() : std::string();
    }
    bool isOtherApplications(const sim::PlacedItem& placed) {
        return !placed.system && placed.owner != world().applications().thisProcess();
    }
    // Other applications' items that the Mac draws where a person can see and click them, left to right.
    std::vector<sim::PlacedItem> drawnItems() {
        std::vector<sim::PlacedItem> drawn;
        for (const auto& placed : world().menuBar().placedItems())
            if (placed.visibility == sim::ItemVisibility::visible && isOtherApplications(placed)) drawn.push_back(placed);
        return drawn;
    }
    // The items of the hidden lane, off-screen while it is tucked away, as the Mac lays them out while the lane
    // is revealed (the lane is revealed once for it and tucked away again), left to right.
    std::vector<sim::PlacedItem> hiddenLaneRevealed() {
        std::vector<sim::ItemId> tucked;
        for (const auto& placed : world().menuBar().placedItems())
            if (placed.visibility == sim::ItemVisibility::offScreen && isOtherApplications(placed))
                tucked.push_back(placed.id);
        loop.run(app.engine()->setHiddenRevealed(true, false, false));
        loop.advance(rt::seconds(1));
        std::vector<sim::PlacedItem> revealed;
        for (const auto& placed : world().menuBar().placedItems())
            if (placed.visibility != sim::ItemVisibility::offScreen && std::ranges::find(tucked, placed.id) != tucked.end())
                revealed.push_back(placed);
        loop.run(app.engine()->setHiddenRevealed(false, false, false));
        loop.advance(rt::seconds(1));
        return revealed;
    }
    // The first item of the hidden lane that stands thus while the lane is revealed.
    std::optional<sim::PlacedItem> hiddenItemRevealed(sim::ItemVisibility visibility) {
        for (const auto& placed : hiddenLaneRevealed())
            if (placed.visibility == visibility) return placed;
        return std::nullopt;
    }
    std::string nameOf(const sim::PlacedItem& placed) {
        auto owner = world().applications().byPid(placed.owner);
        return owner ? owner->blueprint.displayName() : std::string();
    }

    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app;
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
