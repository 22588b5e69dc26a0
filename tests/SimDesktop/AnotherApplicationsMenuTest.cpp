// The menu of another application's item on the drawn Mac: it opens on a click on the item, closes as a
// Mac's menu does, and its item is highlighted exactly while it is open.
#include <QTest>

#include "DesktopFixture.hpp"

namespace desktoptest {
namespace {

class AnotherApplicationsMenu : public DesktopTest, public ::testing::WithParamInterface<int> {
public:
    AnotherApplicationsMenu() : DesktopTest(std::nullopt, platform::OperatingSystemVersion{GetParam(), 0, 0}) {}

    // Control Center's battery, where the main display's bar draws it.
    QRect battery() {
        auto guard = world().lock();
        const auto owner = world().applications().pidOf("com.apple.controlcenter");
        for (const auto& placed : world().menuBar().placedItems()) {
            auto item = world().menuBar().item(placed.id);
            if (placed.owner == owner && item && item->blueprint.description == "Battery")
                return QRect(bar().toWidget(placed.globalFrame.origin).toPoint(),
                             bar().toWidget({placed.globalFrame.maxX(), placed.globalFrame.maxY()}).toPoint());
        }
        ADD_FAILURE() << "no battery in the bar";
        return {};
    }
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
        close();
        EXPECT_FALSE(world().interaction().openMenu()) << name;
        EXPECT_TRUE(drawn(item) == unlit) << name << ": the item is unlit once its menu has closed";
    }
}

INSTANTIATE_TEST_SUITE_P(OsVersions, AnotherApplicationsMenu, ::testing::Values(26, 27),
                         [](const auto& info) { return "Os" + std::to_string(info.param); });

}  // namespace
}  // namespace desktoptest
