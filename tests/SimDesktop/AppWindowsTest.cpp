#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include "DesktopFixture.hpp"
#include "Sim/OpenedUrls.hpp"

namespace {

using desktoptest::DesktopTest;
namespace fs = std::filesystem;

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST_F(DesktopTest, AWindowOpensInTheMiddleOfTheMainDisplayAndComesBackFromTheDockAtItsSize) {
    auto report = app.reportWindow();
    ASSERT_TRUE(report);
    report->show(std::nullopt);
    settle();
    auto* view = windows->visibleWindow("Report a Problem");
    ASSERT_TRUE(view && view->isVisible());
    EXPECT_EQ(view->size(), QSize(560, 500));
    auto main = world().displays().mainDisplay();
    auto middle = bar().mapToGlobal(bar().toWidget({main->frame.midX(), main->frame.height() / 2}).toPoint());
    EXPECT_LE((view->geometry().center() - middle).manhattanLength(), 2) << "centred on the drawn main display";

    view->setWindowStates(Qt::WindowMinimized);
    view->resize(400, 300);
    report->show(std::nullopt);
    EXPECT_FALSE(view->windowStates() & Qt::WindowMinimized);
    EXPECT_EQ(view->size(), QSize(560, 500));
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (auto* child : item->childItems())
        if (auto* found = findItem(child, name)) return found;
    return nullptr;
}

void click(QQuickView& view, QQuickItem& item) {
    QTest::mouseClick(&view, Qt::LeftButton, {}, testsupport::centreOf(&item));
    settle();
}

// Whatever the host's window manager, Settings has the Mac's frame: no host title bar, its own close,
// minimise and zoom buttons that work, rounded corners, and a shadow on the drawn desktop under it.
TEST_F(DesktopTest, SettingsHasTheMacsTitleBarButtonsCornersAndShadow) {
    window->show();
    app.mac().openedUrls->open("zorvel://settings/general");
    loop.advance(rt::seconds(0.1));
    settle();
    auto* settings = qobject_cast<QQuickView*>(windows->visibleWindow("Zorvel"));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->flags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(settings->mask().contains(QPoint(0, 0))) << "a rounded corner";
    EXPECT_TRUE(settings->mask().contains(QPoint(settings->width() / 2, 0)));

    // The drawn desktop darkens just under the window.
    window->refresh();
    const QPoint under = bar().mapFromGlobal(settings->geometry().bottomLeft() + QPoint(settings->width() / 2, 8));
    const QColor shaded = bar().grab().toImage().pixelColor(under);

    auto* zoom = findItem(settings->contentItem(), "trafficLightZoom");
    ASSERT_NE(zoom, nullptr);
    const QRect before = settings->geometry();
    click(*settings, *zoom);
    const auto main = *world().displays().mainDisplay();
    EXPECT_EQ(settings->width(), int(main.frame.width())) << "zoomed to the display's width";
    click(*settings, *zoom);
    EXPECT_EQ(settings->geometry(), before);

    click(*settings, *findItem(settings->contentItem(), "trafficLightMinimize"));
    EXPECT_FALSE(settings->isVisible());
    EXPECT_FALSE(app.model()->settingsOpen()) << "minimised counts as closed";
    app.mac().openedUrls->open("zorvel://settings/general");
    loop.advance(rt::seconds(0.1));
    settle();
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(app.model()->settingsOpen());

    click(*settings, *findItem(settings->contentItem(), "trafficLightClose"));
    EXPECT_FALSE(settings->isVisible());
    EXPECT_FALSE(app.model()->settingsOpen());
    window->refresh();
    EXPECT_GT(bar().grab().toImage().pixelColor(under).lightness(), shaded.lightness()) << "its shadow goes with it";
}

// The report window's brand strip, Zorvel's mark and name on the dark band, starts clear of the Mac's three
// title-bar buttons rather than under them.
TEST_F(DesktopTest, TheReportWindowsStripStandsClearOfTheTitleBarButtons) {
    window->show();
    app.reportWindow()->show(std::nullopt);
    loop.advance(rt::seconds(0.1));
    settle();
    auto* report = qobject_cast<QQuickView*>(windows->visibleWindow("Report a Problem"));
    ASSERT_TRUE(report);
    auto* zoom = findItem(report->contentItem(), "trafficLightZoom");
    auto* brand = findItem(report->contentItem(), "windowStripBrand");
    ASSERT_TRUE(zoom && brand);
    EXPECT_GE(brand->mapToScene({0, 0}).x(), zoom->mapToScene({zoom->width(), 0}).x() + 8);
}

// "Log Out Now…" asks the login window to log out: the Mac asks the person first, and Cancel keeps the session.
TEST_F(DesktopTest, ALogOutRequestAsksThePersonAndCancelKeepsTheSession) {
    auto& events = *app.mac().appleEvents;
    std::optional<platform::AppleScriptOutcome> outcome;
    auto request = [&] {
        outcome.reset();
        events.runScript(R"(tell application "loginwindow" to «event aevtlogo»)", [&](auto answer) { outcome = answer; });
        loop.advance(rt::seconds(10));
        settle();
        return qobject_cast<QQuickView*>(windows->visibleWindow("Log Out"));
    };
    auto* alert = request();
    ASSERT_NE(alert, nullptr) << "the Mac asks";
    EXPECT_FALSE(outcome) << "and waits for the answer";
    click(*alert, *findItem(alert->contentItem(), "cancelButton"));
    loop.runUntilIdle();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->errorInfo["NSAppleScriptErrorNumber"], -128);
    EXPECT_FALSE(events.loggedOut());

    alert = request();
    ASSERT_NE(alert, nullptr);
    click(*alert, *findItem(alert->contentItem(), "defaultButton"));
    loop.runUntilIdle();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->result, platform::AppleScriptOutcome::Result::succeeded);
    EXPECT_TRUE(events.loggedOut());
}

TEST_F(DesktopTest, SettingsExportsThroughASaveSheetOnItsOwnWindow) {
    app.mac().openedUrls->open("zorvel://settings/general");
    loop.advance(rt::seconds(0.1));
    settle();
    auto* settings = qobject_cast<QQuickView*>(windows->visibleWindow("Zorvel"));
    ASSERT_TRUE(settings && settings->isActive());

    app.mac().filePanels->script("setup");
    QMetaObject::invokeMethod(settings->rootObject(), "exportRequested");
    loop.advance(rt::seconds(0.1));
    settle();
    ASSERT_EQ(app.mac().filePanels->shown().size(), 1u);
    const auto& shown = app.mac().filePanels->shown().back();
    EXPECT_EQ(shown.sheetOn, "Zorvel");
    EXPECT_EQ(shown.panel.kind, platform::FilePanel::Kind::save);
    EXPECT_EQ(shown.panel.fileName, "zorvel-settings.json");
    EXPECT_TRUE(fs::exists(home.path() / "setup.json"));
}

}  // namespace
