#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "Support/QtApp.hpp"
#include "Support/QuickItems.hpp"
#include "Zorvel/QmlViews.hpp"

namespace {

using namespace zorvel;

const QUrl windowPage("qrc:/zorvel/qml/ZorvelGallery/WindowPage.qml");

std::unique_ptr<ZorvelTaskWindow> shownTaskWindow(QmlViews& views, ZorvelTaskWindow::Style style) {
    auto window = views.makeTaskWindow("Software Update", windowPage, {}, style);
    window->setResizeMode(QQuickView::SizeViewToRootObject);
    window->show();
    window->requestActivate();
    testsupport::processQtEvents();
    return window;
}

QQuickItem* named(QQuickWindow& window, const char* name) {
    return window.contentItem()->findChild<QQuickItem*>(name);
}

TEST(TaskWindow, EscapeClosesAClosableWindowUnlessAControlTakesIt) {
    testsupport::qtApp();
    QmlViews views;
    struct Case {
        const char* name;
        bool closable;
        bool inField;
        bool staysOpen;
    } cases[] = {
        {"closable", true, false, false},
        {"not closable", false, false, true},
        {"the field cancels its edit first", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = shownTaskWindow(views, {.minimizable = false, .closable = c.closable});
        ASSERT_TRUE(window->rootObject());
        if (c.inField) named(*window, "notes")->forceActiveFocus();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        testsupport::processQtEvents();
        EXPECT_EQ(window->isVisible(), c.staysOpen);
    }
}

TEST(TaskWindow, ADragFromTheBackgroundMovesTheWindowOnceItHasGoneThreePoints) {
    testsupport::qtApp();
    QmlViews views;
    auto window = shownTaskWindow(views, {});
    window->setPosition(200, 150);
    testsupport::processQtEvents();
    const QPoint start = window->position();
    // Right of the field: only the frame's background is under the pointer there.
    auto* field = named(*window, "notes");
    const QRectF fieldFrame = testsupport::frameOf(field);
    const QPoint background = QPointF(fieldFrame.right() + 40, fieldFrame.center().y()).toPoint();

    QTest::mousePress(window.get(), Qt::LeftButton, {}, background);
    QTest::mouseMove(window.get(), background + QPoint(2, 1));
    EXPECT_EQ(window->position(), start) << "under three points the pointer has not dragged";
    QTest::mouseMove(window.get(), background + QPoint(6, 4));
    EXPECT_EQ(window->position(), start + QPoint(6, 4));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, background + QPoint(6, 4));

    const QPoint onButton = testsupport::centreOf(named(*window, "install"));
    const QPoint before = window->position();
    QTest::mousePress(window.get(), Qt::LeftButton, {}, onButton);
    QTest::mouseMove(window.get(), onButton + QPoint(20, 0));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, onButton + QPoint(20, 0));
    EXPECT_EQ(window->position(), before) << "a drag that starts on a control does not move the window";
}

}  // namespace
