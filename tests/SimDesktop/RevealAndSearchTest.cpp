#include <QGuiApplication>
#include <QQuickItem>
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

// The first window of a session to show the items' pictures may be the secondary bar: they draw there too.
TEST_F(DesktopTest, TheSecondaryBarShowsItsItemsPicturesAsTheFirstWindowOfTheSession) {
    auto& model = *app.model();
    for (const auto& item : model.items())
        if (item.id.bundleID == "com.knollsoft.Rectangle") model.move(item.id, zorvel::Section::hidden);
    loop.advance(rt::seconds(2));
    model.setSecondaryBarEnabled(true);
    QTest::mouseClick(&bar(), Qt::RightButton, {}, drawnIcon());
    loop.advance(rt::seconds(0.5));
    auto* panel = qobject_cast<QQuickView*>(windows->visibleWindow("Secondary Bar"));
    ASSERT_NE(panel, nullptr);
    testsupport::processQtEvents();
    std::vector<QQuickItem*> pictures;
    testsupport::collect(panel->contentItem(), [](QQuickItem* item) {
        return item->property("source").toString().startsWith("image://zorvel-items/");
    }, pictures);
    EXPECT_FALSE(pictures.empty());
    for (auto* picture : pictures)
        EXPECT_EQ(picture->property("status").toInt(), 1) << picture->property("source").toString().toStdString();
}

TEST_F(DesktopTest, TheSearchPanelOpensAHiddenItemThroughTheBar) {
    const auto hidden = hiddenItemRevealed(sim::ItemVisibility::visible);
    ASSERT_TRUE(hidden) << "an item of the hidden lane that the bar draws once it is revealed";
    auto& panel = dynamic_cast<zorvel::QmlSearchPanel&>(app.delegate().searchPanel());
    panel.show();
    loop.advance(rt::seconds(0.5));
    ASSERT_TRUE(panel.window()->isVisible());
    panel.presenter()->setQuery(QString::fromStdString(nameOf(*hidden)));
    ASSERT_FALSE(panel.presenter()->results().empty());
    const auto clicksBefore = world().interaction().clicks().size();
    panel.presenter()->activateSelected();
    EXPECT_FALSE(panel.window()->isVisible());
    loop.advance(rt::seconds(2));
    const auto clicks = world().interaction().clicks();
    ASSERT_GT(clicks.size(), clicksBefore);
    EXPECT_EQ(clicks.back().item, hidden->id);
}

// Revealed, an item of the hidden lane stands behind the laptop's notch, where nothing can be clicked: nothing
// is, the person is told why under the notch, and the bar tucks away again on time.
TEST_F(DesktopTest, OpeningAnItemThatStandsBehindTheNotchSaysSoAndTheRevealEndsOnTime) {
    const auto revealed = hiddenLaneRevealed();
    const auto behind = std::ranges::find_if(revealed, [&](const sim::PlacedItem& placed) {
        return placed.visibility == sim::ItemVisibility::inNotch && world().menuBar().item(placed.id)->blueprint.description;
    });
    ASSERT_NE(behind, revealed.end()) << "an item of the hidden lane, with a description, behind the notch once revealed";
    const auto description = *world().menuBar().item(behind->id)->blueprint.description;
    auto& panel = dynamic_cast<zorvel::QmlSearchPanel&>(app.delegate().searchPanel());
    panel.show();
    loop.advance(rt::seconds(0.5));
    panel.presenter()->setQuery(QString::fromStdString(nameOf(*behind)));
    ASSERT_FALSE(panel.presenter()->results().empty());
    const auto revealedAt = loop.now();
    panel.presenter()->activateSelected();
    loop.advance(rt::seconds(2));
    for (const auto& click : world().interaction().clicks()) EXPECT_NE(click.item, behind->id);
    const auto record = rt::json::parse(rt::files::read(zorvel::ZorvelPaths(*world().fileLocations()).root() /
                                                        "last-activate.json").value_or("null"));
    EXPECT_EQ(record["outcome"], "item never came on-screen");

    auto* notice = qobject_cast<QQuickView*>(windows->visibleWindow("Notice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->rootObject()->property("title").toString().toStdString(),
              "\u201C" + description + "\u201D is behind the notch");
    const auto notch = world().displays().blueprints().front().notch;
    ASSERT_TRUE(notch);
    const QRect under(bar().mapToGlobal(bar().toWidget({notch->minX, 0}).toPoint()),
                      bar().mapToGlobal(bar().toWidget({notch->maxX, 60}).toPoint()));
    EXPECT_TRUE(notice->geometry().intersects(under)) << "under the notch";

    loop.advance(revealedAt + rt::seconds(10.5) - loop.now());
    EXPECT_FALSE(app.engine()->isRevealed());
    EXPECT_EQ(windows->visibleWindow("Notice"), nullptr);
}

// Option-Command-S and -F are the Mac's, whichever window has the keyboard.
TEST_F(DesktopTest, HotKeysWorkWhileZorvelsOwnWindowsHaveTheKeyboard) {
    const auto optionCommand = Qt::ControlModifier | Qt::AltModifier;
    app.delegate().settingsWindow().show();
    loop.advance(rt::seconds(0.5));
    auto* settings = windows->visibleWindow("Zorvel");
    ASSERT_NE(settings, nullptr);
    QTest::keyClick(settings, Qt::Key_S, optionCommand);
    loop.advance(rt::seconds(0.5));
    EXPECT_TRUE(app.engine()->isRevealed());

    auto& panel = dynamic_cast<zorvel::QmlSearchPanel&>(app.delegate().searchPanel());
    QTest::keyClick(settings, Qt::Key_F, optionCommand);
    loop.advance(rt::seconds(0.5));
    ASSERT_TRUE(panel.window() && panel.window()->isVisible());
    QTest::keyClick(panel.window(), Qt::Key_F, optionCommand);
    loop.advance(rt::seconds(0.5));
    EXPECT_FALSE(panel.window()->isVisible()) << "the search hot key hides a visible panel";
    EXPECT_EQ(panel.presenter()->query(), "") << "the key typed nothing";
}

TEST_F(DesktopTest, TheSearchPanelHidesWhenAnotherWindowTakesTheKeyboardOrTheAppGoesToTheBackground) {
    window->show();
    auto& panel = dynamic_cast<zorvel::QmlSearchPanel&>(app.delegate().searchPanel());
    panel.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), panel.window());
    // A click on the drawn desktop, which the panel stands above.
    window->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel.window()->isVisible());

    panel.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(panel.window()->isVisible());
    app.mac().application->resignActive();
    EXPECT_FALSE(panel.window()->isVisible());
}

}  // namespace
}  // namespace desktoptest
