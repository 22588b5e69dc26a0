#include <QQuickView>
#include <QTest>
#include <QMouseEvent>
#include <QWheelEvent>

#include "DesktopFixture.hpp"
#include "Runtime/Files.hpp"
#include "Runtime/Json.hpp"
#include "Zorvel/AppDelegate.hpp"
#include "Zorvel/QmlSearchPanel.hpp"
#include "ZorvelCore/ZorvelPaths.hpp"

namespace desktoptest {
namespace {

// A point on the drawn menu bar, away from every item: the middle of the menus' side.
QPoint onTheBar(simdesktop::BarView& bar) { return bar.toWidget({300, 10}).toPoint(); }

TEST_F(DesktopTest, RestingThePointerOnTheDrawnBarRevealsAndAWheelTurnTucksAgain) {
    app.model()->setRevealOnHover(true);
    app.model()->setRevealOnScroll(true);
    loop.advance(rt::seconds(1));
    ASSERT_FALSE(app.engine()->isRevealed());
    QMouseEvent moved(QEvent::MouseMove, onTheBar(bar()), bar().mapToGlobal(onTheBar(bar())), Qt::NoButton,
                      Qt::NoButton, {});
    QCoreApplication::sendEvent(&bar(), &moved);
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(app.engine()->isRevealed());

    QWheelEvent wheel(onTheBar(bar()), bar().mapToGlobal(onTheBar(bar())), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&bar(), &wheel);
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(app.engine()->isRevealed());
}

// The icon's click goes to Zorvel, which toggles the bar itself: the bar's monitors must not see it and close it.
TEST_F(DesktopTest, TheSecondaryBarOpensFromTheIconWritesItsStateAndClosesOnAClickElsewhere) {
    auto& model = *app.model();
    auto rectangle = std::ranges::find_if(model.items(), [](const zorvel::MenuBarItem& item) {
        return item.id.bundleID == "com.knollsoft.Rectangle";
    });
    ASSERT_NE(rectangle, model.items().end());
    model.move(rectangle->id, zorvel::Section::hidden);
    loop.advance(rt::seconds(2));
    model.setSecondaryBarEnabled(true);
    QTest::mouseClick(&bar(), Qt::RightButton, {}, drawnIcon());
    loop.advance(rt::seconds(0.5));
    EXPECT_FALSE(app.engine()->isRevealed());
    auto* panel = windows->visibleWindow("Secondary Bar");
    ASSERT_NE(panel, nullptr);
    const auto stateFile = world().fileLocations()->homeDirectory() / "Library/Application Support/Zorvel/secondary-bar.json";
    auto state = rt::json::parse(rt::files::read(stateFile).value_or("null"));
    EXPECT_EQ(state["visible"], true);
    EXPECT_FALSE(state["items"].empty());

    QTest::mouseClick(&bar(), Qt::LeftButton, {}, bar().toWidget({700, 500}).toPoint());  // the desktop
    loop.advance(rt::seconds(0.5));
    EXPECT_EQ(windows->visibleWindow("Secondary Bar"), nullptr);
    state = rt::json::parse(rt::files::read(stateFile).value_or("null"));
    EXPECT_EQ(state["visible"], false);

    QTest::mouseClick(&bar(), Qt::RightButton, {}, drawnIcon());
    loop.advance(rt::seconds(0.5));
    ASSERT_NE(windows->visibleWindow("Secondary Bar"), nullptr);
    QTest::keyClick(window.get(), Qt::Key_A);
    loop.advance(rt::seconds(0.5));
    EXPECT_NE(windows->visibleWindow("Secondary Bar"), nullptr) << "only Escape closes it";
    QTest::keyClick(window.get(), Qt::Key_Escape);  // sent to the Mac, where another app is in front
    loop.advance(rt::seconds(0.5));
    EXPECT_EQ(windows->visibleWindow("Secondary Bar"), nullptr);
}

TEST_F(DesktopTest, TheSearchPanelOpensAHiddenItemThroughTheBar) {
    auto& panel = dynamic_cast<zorvel::QmlSearchPanel&>(app.delegate().searchPanel());
    panel.show();
    loop.advance(rt::seconds(0.5));
    ASSERT_TRUE(panel.window()->isVisible());
    panel.presenter()->setQuery("Rectangle");
    ASSERT_FALSE(panel.presenter()->results().empty());
    const auto clicksBefore = world().interaction().clicks().size();
    panel.presenter()->activateSelected();
    EXPECT_FALSE(panel.window()->isVisible());
    loop.advance(rt::seconds(2));
    const auto clicks = world().interaction().clicks();
    ASSERT_GT(clicks.size(), clicksBefore);
    EXPECT_EQ(clicks.back().item, placedOf("com.knollsoft.Rectangle")->id);
}

}  // namespace
}  // namespace desktoptest
