#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "DesktopFixture.hpp"

namespace desktoptest {
namespace {

TEST_F(DesktopTest, AClickOnAnotherApplicationsDrawnItemClicksThatItemAndOpensItsMenu) {
    const auto drawn = drawnItems();
    ASSERT_FALSE(drawn.empty());
    const auto item = drawn.front();

    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnMiddleOf(item.globalFrame));

    auto clicks = world().interaction().clicks();
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back().item, item.id);
    EXPECT_EQ(world().interaction().openMenu(), item.id);
}

// As on a Mac, a press in another application's window, here one of Zorvel's, closes the menu that is open.
TEST_F(DesktopTest, APressInOneOfZorvelsWindowsClosesAnotherApplicationsOpenMenu) {
    std::optional<sim::PlacedItem> drawn;
    for (const auto& placed : world().menuBar().placedItems())
        if (!drawn && placed.visibility == sim::ItemVisibility::visible && !placed.system &&
            placed.owner != world().applications().thisProcess())
            drawn = placed;
    ASSERT_TRUE(drawn);
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnMiddleOf(drawn->globalFrame));
    ASSERT_EQ(world().interaction().openMenu(), drawn->id);
    app.delegate().perform("openSettings", nullptr);
    loop.advance(rt::milliseconds(100));
    QCoreApplication::processEvents();
    auto* settings = windows->visibleWindow("Zorvel");
    ASSERT_TRUE(settings);
    QTest::mousePress(settings, Qt::LeftButton, {}, QPoint(settings->width() / 2, settings->height() / 2));
    QTest::mouseRelease(settings, Qt::LeftButton, {}, QPoint(settings->width() / 2, settings->height() / 2));
    EXPECT_FALSE(world().interaction().openMenu());
}

TEST_F(DesktopTest, AClickOnZorvelsDrawnIconOpensTheStatusMenuAndARightClickReveals) {
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnIcon());
    loop.advance(rt::seconds(0.1));
    auto* menu = windows->statusMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->window() && menu->window()->isVisible());
    QStringList titles;
    for (const auto& row : menu->rows()) titles << row.toMap().value("title").toString();
    EXPECT_TRUE(titles.contains("Sort My Bar"));
    // Under the icon: the menu's top left is just below the drawn icon's bottom edge.
    auto iconBottom = bar().mapToGlobal(drawnIcon()).y() + 37 / 2;
    EXPECT_NEAR(menu->window()->position().y(), iconBottom + 4, 2);
    menu->close();

    const auto tucked = drawnItems();
    QTest::mouseClick(&bar(), Qt::RightButton, {}, drawnIcon());
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(app.engine()->isRevealed());
    EXPECT_GT(drawnItems().size(), tucked.size()) << "the hidden lane's items are drawn as well";
}

TEST_F(DesktopTest, AControlDragInTheDrawnBarIsACommandDragThatMovesTheItem) {
    const auto drawn = drawnItems();
    ASSERT_GE(drawn.size(), 2u);
    const auto moved = drawn[0], neighbour = drawn[1];
    auto from = drawnMiddleOf(moved.globalFrame);
    auto past = drawnMiddleOf(neighbour.globalFrame) + QPoint(8, 0);

    QTest::mousePress(&bar(), Qt::LeftButton, Qt::ControlModifier, from);
    QTest::mouseMove(&bar(), (from + past) / 2);
    // Held, it follows the pointer; the drawing shows it there rather than in its place.
    auto held = world().interaction().held();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->item, moved.id);
    QTest::mouseMove(&bar(), past);
    QTest::mouseRelease(&bar(), Qt::LeftButton, Qt::ControlModifier, past);

    auto drags = world().interaction().drags();
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].outcome, sim::DragRecord::Outcome::moved);
    EXPECT_GT(world().menuBar().placed(moved.id)->frame.minX(), world().menuBar().placed(neighbour.id)->frame.minX())
        << "it now stands right of the neighbour it was dragged past";
}

// Counts the paints of the widget it watches and gathers what they drew.
struct PaintCounter : QObject {
    int paints = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(DesktopTest, TheDrawnBarIsRepaintedWhenTheMacChangesAndOnlyThen) {
    window->show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar().installEventFilter(&counter);
    loop.advance(rt::seconds(5));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "a Mac left alone is not drawn again";

    // A change in the bar draws the bars again, not the desktops under them.
    world().applications().quit(bundleOf(drawnItems().front()));
    loop.runUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    const auto main = *world().displays().mainDisplay();
    const QRect strip(0, 0, bar().width(), int(main.menuBarThickness));
    EXPECT_TRUE(strip.contains(counter.painted.boundingRect())) << "painted " << counter.painted.boundingRect().height()
                                                                << " rows";

    // An item's open menu is a window of its own: the desktop under it is not drawn again.
    const auto item = drawnMiddleOf(drawnItems().front().globalFrame);
    bar().setFocus();
    QCoreApplication::processEvents();
    counter.painted = {};
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, item);
    loop.runUntilIdle();
    QCoreApplication::processEvents();
    ASSERT_TRUE(world().interaction().openMenu());
    EXPECT_TRUE(strip.contains(counter.painted.boundingRect()));

    // Another desktop picture is drawn whole, as far as it shows.
    counter.painted = {};
    world().displays().setDesktopPicture(main.id, main.desktopPicture == sim::DesktopPicture::light
                                                      ? sim::DesktopPicture::dark
                                                      : sim::DesktopPicture::light);
    loop.runUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.painted.boundingRect(), bar().visibleRegion().boundingRect());
}

// The clock among the system's items, where the bar draws it.
std::optional<sim::PlacedItem> clockOf(sim::World& world) {
    for (const auto& placed : world.menuBar().placedItems())
        if (auto item = world.menuBar().item(placed.id); item && item->blueprint.description == "Clock") return placed;
    return std::nullopt;
}

TEST_F(DesktopTest, TheDrawnClockFollowsTheMacsClock) {
    window->show();
    QCoreApplication::processEvents();
    const auto clock = clockOf(world());
    ASSERT_TRUE(clock);
    const QRect cell(bar().toWidget({clock->globalFrame.minX(), clock->globalFrame.minY()}).toPoint(),
                     QSize(int(clock->globalFrame.width()), int(clock->globalFrame.height())));
    QCoreApplication::processEvents();
    const QImage before = bar().grab(cell).toImage();
    PaintCounter counter;
    bar().installEventFilter(&counter);
    loop.advance(rt::seconds(61 * 60));
    QCoreApplication::processEvents();
    EXPECT_TRUE(counter.painted.intersects(cell)) << "the clock is drawn again as the minutes pass";
    EXPECT_NE(bar().grab(cell).toImage(), before);
}

// The clock's longest texts (a two-digit day and hour) are set smaller rather than cut at the item's edges,
// where nothing but the bar shows.
TEST(BarGlyphsTest, TheClockIsNeverCutAtItsItemsEdges) {
    simdesktop::DesignTokens tokens;
    sim::BarItem clock;
    clock.blueprint.description = "Clock";
    simdesktop::SystemStatus status;
    auto lightness = [](QRgb pixel) { return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000; };
    for (const char* shown : {"Thu 1 Jan  9:00 AM", "Wed 30 Dec  12:59 PM"}) {
        status.clock = shown;
        // The default Mac's clock item is 126 points wide.
        QImage drawn(126, 37, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        simdesktop::BarGlyphs(tokens, Qt::black).item(painter, QRectF(drawn.rect()), "com.apple.controlcenter", clock, status);
        painter.end();
        int darkest = 255;
        for (int x : {0, drawn.width() - 1})
            for (int y = 0; y < drawn.height(); ++y) darkest = std::min(darkest, lightness(drawn.pixel(x, y)));
        EXPECT_GT(darkest, 200) << "ink at the edge of \"" << shown << "\"";
    }
}

TEST_F(DesktopTest, ANotificationShowsABannerAtTheTopRightForAFewSeconds) {
    using Style = platform::NotificationAlertStyle;
    const auto allowed = platform::NotificationAuthorizationStatus::authorized;
    auto& centre = *app.mac().notificationCenter;
    centre.setSettings({allowed, Style::banner});
    const auto main = *world().displays().mainDisplay();
    const QPoint inBanner = bar().toWidget({main.frame.maxX() - 60, main.menuBarThickness + 40}).toPoint();
    const QColor desktop = bar().grab().toImage().pixelColor(inBanner);

    centre.add({"A1", {"Zorvel", "Battery low: hidden items shown"}}, {});
    loop.advance(rt::seconds(1));
    ASSERT_NE(bar().banners(), nullptr);
    ASSERT_EQ(bar().banners()->showing().size(), 1u);
    EXPECT_EQ(bar().banners()->showing().front().body, "Battery low: hidden items shown");
    EXPECT_NE(bar().grab().toImage().pixelColor(inBanner), desktop) << "drawn under the bar, at the right";

    loop.advance(rt::seconds(5));
    EXPECT_TRUE(bar().banners()->showing().empty());
    EXPECT_EQ(bar().grab().toImage().pixelColor(inBanner), desktop);

    // With the app's alert style None the Mac shows nothing, though it delivers.
    centre.setSettings({allowed, Style::none});
    centre.add({"A2", {"Zorvel", "Quiet"}}, {});
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(bar().banners()->showing().empty());
    EXPECT_EQ(centre.delivered().size(), 2u);
}

// The drawn row of the open status menu with this title, searched through the view's items.
QQuickItem* menuRow(QQuickItem* item, const QString& title) {
    if (item->property("modelData").toMap().value("title") == title) return item;
    for (auto* child : item->childItems())
        if (auto* found = menuRow(child, title)) return found;
    return nullptr;
}

TEST_F(DesktopTest, APointerThatMovesOntoAMenuRowAndClicksRunsItsAction) {
    QTest::mouseClick(&bar(), Qt::LeftButton, {}, drawnIcon());
    loop.advance(rt::seconds(0.1));
    auto* view = windows->statusMenu()->window();
    auto* row = menuRow(view->rootObject(), "Reveal Hidden Items");
    ASSERT_NE(row, nullptr);
    const QPoint middle = testsupport::centreOf(row);

    // The highlight that follows the pointer redraws the row in place: the row that takes the press is
    // still there for the release.
    QPointer<QQuickItem> pressed = row;
    QTest::mouseMove(view, middle);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pressed.isNull());
    EXPECT_TRUE(row->property("modelData").toMap().value("highlighted").toBool());
    QTest::mouseClick(view, Qt::LeftButton, {}, middle);
    QCoreApplication::processEvents();
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(app.engine()->isRevealed());
}

// Ctrl-Alt-S here is the Mac's Option-Command-S, the reveal hot key; a key without modifiers is no hot key.
TEST_F(DesktopTest, KeysTypedWithModifiersReachTheMacsHotKeys) {
    QTest::keyClick(window.get(), Qt::Key_S);
    loop.advance(rt::seconds(1));
    EXPECT_FALSE(app.engine()->isRevealed());

    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    loop.advance(rt::seconds(1));
    EXPECT_TRUE(app.engine()->isRevealed());
}

}  // namespace
}  // namespace desktoptest
