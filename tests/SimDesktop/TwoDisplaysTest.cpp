#include <QScrollArea>
#include <QTest>

#include <cstdlib>

#include "DesktopFixture.hpp"

namespace desktoptest {
namespace {

// A Studio Display right of the laptop, tops aligned, as the side panel adds it.
sim::DisplaySpec studioDisplay(double primaryHeight) {
    sim::DisplaySpec display;
    display.id = 2;
    display.name = "Studio Display";
    display.frame = platform::Rect::make(1512, primaryHeight - 1080, 1920, 1080);
    display.menuBarThickness = 24;
    return display;
}

// The drawn displays' area on this computer's screen.
QRect drawnArea(simdesktop::BarView& bar, const sim::DisplaySpec& display, double primaryHeight) {
    const auto frame = sim::toGlobal(display.frame, primaryHeight);
    return QRect(bar.mapToGlobal(bar.toWidget(frame.origin).toPoint()),
                 bar.mapToGlobal(bar.toWidget({frame.maxX(), frame.maxY()}).toPoint()) - QPoint(1, 1));
}

class TwoDisplays : public DesktopTest {
public:
    void addStudio() {
        world().displays().add(studioDisplay(world().displays().primaryDisplayHeight()));
        loop.advance(rt::seconds(5));
        QCoreApplication::processEvents();
    }
    QRect drawn(platform::DisplayId id) {
        return drawnArea(bar(), *world().displays().display(id), world().displays().primaryDisplayHeight());
    }
};

// The desktop window shows every display whole, in its middle, scaled down when the screen has no room for
// them, and Zorvel's windows stay on the display they were on.
TEST_F(TwoDisplays, EveryDisplayShowsWithoutScrollingAndSettingsStaysOnItsDisplay) {
    window->resize(1400, 900);
    window->show();
    app.mac().openedUrls->open("zorvel://settings/general");
    loop.advance(rt::seconds(0.1));
    QCoreApplication::processEvents();
    auto* settings = windows->visibleWindow("Zorvel");
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(drawn(1).contains(settings->geometry().topLeft()));

    addStudio();
    for (auto* area : window->findChildren<QScrollArea*>())
        if (area->widget() == &bar()) ADD_FAILURE() << "the displays scroll";
    const QRect shown(bar().mapToGlobal(QPoint(0, 0)), bar().size());
    const QRect visible(window->mapToGlobal(QPoint(0, 0)), window->size());
    EXPECT_TRUE(visible.contains(shown)) << "both displays are in the window";
    EXPECT_TRUE(shown.contains(drawn(2)));
    // Scaled to the room's width or its height, the drawing stands in its middle across the other.
    const QRect room = bar().parentWidget()->rect();
    EXPECT_LE(std::abs(bar().geometry().center().x() - room.center().x()), 1);
    EXPECT_LE(std::abs(bar().geometry().center().y() - room.center().y()), 1);
    EXPECT_TRUE(bar().width() == room.width() || bar().height() == room.height());
    // Larger than the laptop as drawn now, it stands at the laptop's top left, under its bar.
    EXPECT_TRUE(drawn(1).contains(settings->geometry().topLeft())) << "Settings is still on the laptop";
    EXPECT_GT(settings->y(), drawn(1).top());
}

// From OS 27 on every display's bar carries Zorvel's icon: a click on the second display's opens the menu
// under that icon, on that display, also where the drawing is scaled down and the menu keeps its size.
TEST(TwoDisplaysOnOs27, TheMenuOpensUnderTheIconThatWasClicked) {
    testsupport::TemporaryFolder home;
    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop,
                               {home.path(), {}, {}, std::nullopt, platform::OperatingSystemVersion{27, 0, 0}},
                               std::make_shared<simdesktop::DesignTokens>()};
    simdesktop::DesktopWindow window{app};
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));
    auto& world = app.world();
    world.displays().add(studioDisplay(world.displays().primaryDisplayHeight()));
    loop.advance(rt::seconds(8));
    window.resize(1500, 900);
    window.show();
    QCoreApplication::processEvents();
    window.refresh();
    ASSERT_LT(window.barView().scale(), 0.6) << "the drawing is scaled down";
    const auto self = world.applications().thisProcess();
    std::optional<platform::Rect> icon;
    for (const auto& cell : world.menuBarAgent().bar(2)->cells)
        if (cell.owner == self && cell.visibility == sim::ItemVisibility::visible &&
            world.menuBar().item(cell.item)->autosaveName == "zorvel-icon-v2")
            icon = cell.frame;
    ASSERT_TRUE(icon);

    auto& bar = window.barView();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.toWidget({icon->midX(), icon->midY()}).toPoint());
    loop.advance(rt::seconds(0.1));
    auto* menu = app.windows().statusMenu();
    ASSERT_TRUE(menu && menu->isOpen());
    const QRect studio = drawnArea(bar, *world.displays().display(2), world.displays().primaryDisplayHeight());
    const QRect shown = menu->window()->geometry();
    EXPECT_TRUE(studio.contains(shown)) << "at x " << shown.x() << ", the Studio Display from " << studio.x();
    const int iconLeft = bar.mapToGlobal(bar.toWidget({icon->minX(), icon->maxY()}).toPoint()).x();
    EXPECT_LE(shown.x(), iconLeft);
    EXPECT_GT(shown.right(), iconLeft) << "under the icon";
}

}  // namespace
}  // namespace desktoptest
