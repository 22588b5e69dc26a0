#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "Runtime/VirtualLoop.hpp"
#include "Sim/DefaultScenario.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "SimDesktop/SimDisplayItem.hpp"
#include "Support/QtApp.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace simdesktop;

struct Desktop {
    Desktop() {
        world = sim::World::create(loop, home.path(), sim::defaultScenario());
        hotKeys = std::make_shared<sim::HotKeyRegistry>(loop);
        power = std::make_shared<sim::PowerSources>(loop);
        services = DesktopServices{world, hotKeys, power, nullptr, nullptr, [this](const std::string& url) {
                                       opened.push_back(url);
                                   }};
        window = std::make_unique<DesktopWindow>(engine, services);
        window->show();
        testsupport::processQtEvents();
        display = window->window()->rootObject()->findChild<SimDisplayItem*>("display");
    }

    QGuiApplication& app = testsupport::qtApp();  // before anything of Qt's
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    std::shared_ptr<sim::World> world;
    std::shared_ptr<sim::HotKeyRegistry> hotKeys;
    std::shared_ptr<sim::PowerSources> power;
    DesktopServices services;
    QQmlEngine engine;
    std::unique_ptr<DesktopWindow> window;
    SimDisplayItem* display = nullptr;
    std::vector<std::string> opened;
};

TEST(DesktopWindow, DrawsTheDisplayAtItsRealSizeBesideThePanel) {
    Desktop desktop;
    ASSERT_TRUE(desktop.display);
    EXPECT_EQ(desktop.display->width(), 1512);
    EXPECT_EQ(desktop.display->height(), 982);
    EXPECT_GT(desktop.window->window()->width(), 1512) << "the panel sits beside the display";
    auto picture = desktop.window->window()->grabWindow();
    ASSERT_FALSE(picture.isNull());
    // The notch is black at the top of the display; the desktop below the bar is the Mac's desktop colour.
    auto notch = desktop.display->mapToScene(QPointF(750, 5)).toPoint();
    EXPECT_EQ(picture.pixelColor(notch), QColor(0, 0, 0));
}

TEST(DesktopWindow, ThePersonsClicksInTheBarReachTheSimulatedMac) {
    Desktop desktop;
    desktop.loop.advance(rt::seconds(2));
    auto items = desktop.world->menuBar().placedItems();
    auto visible = std::ranges::find_if(items, [](const sim::PlacedItem& item) {
        return !item.system && item.visibility == sim::ItemVisibility::visible;
    });
    ASSERT_NE(visible, items.end());
    auto at = desktop.display->mapToScene(desktop.display->fromGlobal({visible->globalFrame.midX(), 10})).toPoint();
    QTest::mouseClick(desktop.window->window(), Qt::LeftButton, Qt::NoModifier, at);
    auto clicks = desktop.world->interaction().clicks();
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back().item, visible->id);
    EXPECT_EQ(desktop.world->interaction().openMenu(), visible->id);
}

TEST(DesktopWindow, KeysWithTheRegisteredModifiersFireTheAppsHotKeys) {
    Desktop desktop;
    namespace mods = platform::hotKeyModifiers;
    std::vector<std::uint32_t> fired;
    desktop.hotKeys->installHandler([&](platform::HotKeyIdentifier id) { fired.push_back(id.id); });
    ASSERT_TRUE(desktop.hotKeys->registerHotKey(1, mods::command | mods::option, {1, 7}));
    desktop.display->forceActiveFocus();
    QTest::keyClick(desktop.window->window(), Qt::Key_S, Qt::MetaModifier | Qt::AltModifier);
    QTest::keyClick(desktop.window->window(), Qt::Key_S, Qt::AltModifier);
    desktop.loop.runUntilIdle();
    EXPECT_EQ(fired, std::vector<std::uint32_t>{7});
}

TEST(DesktopController, ThePanelSwitchesTheSimulatedMac) {
    Desktop desktop;
    DesktopController panel(desktop.services);
    panel.setTrusted(false);
    EXPECT_FALSE(desktop.world->accessibilityService()->isProcessTrusted());
    panel.setAutoHide(true);
    EXPECT_TRUE(desktop.world->displays().menuBarAutoHide());
    panel.addDisplay();
    EXPECT_EQ(panel.displayCount(), 2);
    panel.removeDisplay();
    EXPECT_EQ(panel.displayCount(), 1);
    panel.quit("com.getdropbox.dropbox");
    EXPECT_FALSE(desktop.world->applications().pidOf("com.getdropbox.dropbox"));
    panel.launch("com.getdropbox.dropbox");
    EXPECT_TRUE(desktop.world->applications().pidOf("com.getdropbox.dropbox"));
    panel.setPower(12, true);
    EXPECT_EQ(panel.battery(), 12);
    ASSERT_TRUE(desktop.power->copyInfo());
    panel.openUrl("  zorvel://settings/spacing ");
    EXPECT_EQ(desktop.opened, std::vector<std::string>{"zorvel://settings/spacing"});
}

}  // namespace
