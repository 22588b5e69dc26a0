// The menu of another application's item on the drawn Mac: a window of its own that hangs under the item
// that was clicked, on that item's display; it closes as a Mac's menu does, and its item is lit exactly while
// it is open.
#include <QTest>

#include "DesktopFixture.hpp"

namespace desktoptest {
namespace {

class AnotherApplicationsMenu : public DesktopTest, public ::testing::WithParamInterface<int> {
public:
    AnotherApplicationsMenu() : DesktopTest(std::nullopt, platform::OperatingSystemVersion{GetParam(), 0, 0}) {}

    QRect drawnRect(const platform::Rect& global) {
        return QRect(bar().toWidget(global.origin).toPoint(), bar().toWidget({global.maxX(), global.maxY()}).toPoint());
    }
    bool isBattery(sim::ItemId id) {
        auto item = world().menuBar().item(id);
        return item && item->blueprint.description == "Battery";
    }
    // Control Center's battery, where the main display's bar draws it.
    QRect battery() {
        for (const auto& placed : world().menuBar().placedItems())
            if (isBattery(placed.id)) return drawnRect(placed.globalFrame);
        ADD_FAILURE() << "no battery in the bar";
        return {};
    }
    // A display's drawn area on this computer's screen.
    QRect drawnDisplay(platform::DisplayId id) {
        const auto frame = sim::toGlobal(world().displays().display(id)->frame, world().displays().primaryDisplayHeight());
        return QRect(bar().mapToGlobal(drawnRect(frame).topLeft()), bar().mapToGlobal(drawnRect(frame).bottomRight()));
    }
    QWidget& menu() { return bar().itemMenu(); }
    QImage drawn(const QRect& area) {
        loop.runUntilIdle();
        QCoreApplication::processEvents();
        return bar().grab(area).toImage();
    }
};

TEST_P(AnotherApplicationsMenu, ClosesOnEscapeASecondClickAndAClickElsewhereAndItsItemIsLitOnlyWhileOpen) {
    window->show();
    const QRect item = battery();
    ASSERT_FALSE(item.isEmpty());
    const QImage unlit = drawn(item);
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"Escape", [&] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"a second click", [&] { QTest::mouseClick(&bar(), Qt::LeftButton, {}, item.center()); }},
        {"a click on the desktop", [&] { QTest::mouseClick(&bar(), Qt::LeftButton, {}, item.center() + QPoint(-300, 300)); }},
    };
    for (const auto& [name, close] : closers) {
        QTest::mouseClick(&bar(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(world().interaction().openMenu()) << name;
        EXPECT_TRUE(drawn(item) != unlit) << name << ": the item is lit while its menu is open";
        ASSERT_TRUE(menu().isVisible() && menu().isWindow()) << name;
        EXPECT_NEAR(menu().y(), bar().mapToGlobal(item.bottomLeft()).y() + 4, 1) << name << ": under the item";
        EXPECT_LE(menu().x(), bar().mapToGlobal(item.topLeft()).x());
        EXPECT_TRUE(drawnDisplay(1).contains(menu().geometry())) << name << ": moved left to end on the display";
        close();
        EXPECT_FALSE(world().interaction().openMenu()) << name;
        EXPECT_TRUE(drawn(item) == unlit) << name << ": the item is unlit once its menu has closed";
        EXPECT_FALSE(menu().isVisible()) << name;
    }
}

// Choosing a row closes the menu.
TEST_P(AnotherApplicationsMenu, APressInTheMenuClosesIt) {
    window->show();
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, battery().center());
    ASSERT_TRUE(menu().isVisible());
    QTest::mouseClick(&menu(), Qt::LeftButton, {}, QPoint(40, menu().height() - 20));
    EXPECT_FALSE(world().interaction().openMenu());
    loop.runUntilIdle();
    EXPECT_FALSE(menu().isVisible());
}

INSTANTIATE_TEST_SUITE_P(OsVersions, AnotherApplicationsMenu, ::testing::Values(26, 27),
                         [](const auto& info) { return "Os" + std::to_string(info.param); });

// From OS 27 on every display's bar draws the item: the one clicked is lit, and its menu opens on its display.
class AnotherApplicationsMenuOnTwoDisplays : public AnotherApplicationsMenu {};

TEST_P(AnotherApplicationsMenuOnTwoDisplays, OpensOnTheDisplayOfTheItemClicked) {
    window->show();
    sim::DisplaySpec studio;
    studio.id = 2;
    studio.name = "Studio Display";
    studio.frame = platform::Rect::make(1512, world().displays().primaryDisplayHeight() - 1080, 1920, 1080);
    studio.menuBarThickness = 24;
    world().displays().add(studio);
    loop.advance(rt::seconds(5));
    QCoreApplication::processEvents();
    auto batteryOn = [&](platform::DisplayId id) {
        for (const auto& cell : world().menuBarAgent().bar(id)->cells)
            if (isBattery(cell.item)) return drawnRect(cell.frame);
        ADD_FAILURE() << "no battery on display " << id;
        return QRect();
    };
    const QRect onLaptop = batteryOn(1), onStudio = batteryOn(2);
    const QImage laptopUnlit = drawn(onLaptop), studioUnlit = drawn(onStudio);

    QTest::mouseClick(&bar(), Qt::LeftButton, {}, onStudio.center());
    ASSERT_TRUE(menu().isVisible());
    EXPECT_TRUE(drawnDisplay(2).contains(menu().geometry()));
    EXPECT_TRUE(drawn(onStudio) != studioUnlit) << "the item clicked is lit";
    EXPECT_TRUE(drawn(onLaptop) == laptopUnlit) << "the same item on the other display is not";
}

INSTANTIATE_TEST_SUITE_P(Os27, AnotherApplicationsMenuOnTwoDisplays, ::testing::Values(27));

}  // namespace
}  // namespace desktoptest
