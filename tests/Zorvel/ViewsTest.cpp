#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

#include "ShellFixture.hpp"
#include "Support/QtApp.hpp"
#include "Zorvel/QmlMovePromptWindow.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/StatusMenuWindow.hpp"

namespace {

using namespace shelltest;

TEST(DesignSystem, EveryPieceLoadsAndUnknownSymbolsFallBackToANeutralGlyph) {
    testsupport::qtApp();
    QmlViews views;
    for (const char* type : {"ZorvelMenuHeader", "KeyCaps", "ZorvelWindowFrame", "ZorvelTaskWindow", "ZorvelPathLine",
                             "ZorvelAccentButton", "ZorvelOutlineButton", "SymbolIcon"}) {
        SCOPED_TRACE(type);
        QQmlComponent component(&views.engine());
        component.setData(QByteArray("import ZorvelDesign\n") + type + " {}\n", QUrl("qrc:/test.qml"));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
    }
    QQmlComponent symbols(&views.engine());
    symbols.setData("import QtQuick\nimport ZorvelDesign\nQtObject {\n"
                    "  property string known: Symbols.glyph(\"gearshape\")\n"
                    "  property string unknown: Symbols.glyph(\"no.such.symbol\")\n"
                    "  property string none: Symbols.glyph(\"\")\n"
                    "  property color accent: Zorvel.token(\"onHoney\")\n}\n",
                    QUrl("qrc:/symbols.qml"));
    std::unique_ptr<QObject> object(symbols.create());
    ASSERT_TRUE(object) << symbols.errorString().toStdString();
    EXPECT_EQ(object->property("known").toString(), QString::fromUtf8("\uF493"));
    EXPECT_EQ(object->property("unknown").toString(), QString::fromUtf8("\uF130"));
    EXPECT_EQ(object->property("none").toString(), "");
    EXPECT_EQ(object->property("accent").value<QColor>(), QColor("#2B1A06"));
}

TEST(StatusMenuWindow, DrawsTheComposedRowsAndRunsTheChosenAction) {
    testsupport::qtApp();
    QmlViews views;
    Shell shell;
    auto delegate = shell.launched();
    std::vector<std::string> performed;
    StatusMenuWindow window(
        views, [&](const std::string& action, const platform::MenuItem*) { performed.push_back(action); },
        [&](const std::shared_ptr<platform::MenuItem>& item) { delegate->willHighlight(item); });
    auto menu = delegate->buildMenu();
    window.popUp(menu, QPoint(100, 40));
    testsupport::processQtEvents();
    ASSERT_TRUE(window.window()->rootObject());
    EXPECT_TRUE(window.window()->isVisible());

    auto rows = window.rows();
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), menu.menu->items.size());
    EXPECT_EQ(rows[0].toMap()["kind"], "header");
    EXPECT_EQ(rows[1].toMap()["kind"], "separator");
    auto about = rows[2].toMap();
    EXPECT_EQ(about["title"], "About Zorvel");
    EXPECT_EQ(about["trailingText"], "v1.0");
    EXPECT_EQ(about["symbol"], "info.circle");

    QMetaObject::invokeMethod(&window, "hovered", Q_ARG(int, 2));
    EXPECT_TRUE(window.rows()[2].toMap()["highlighted"].toBool());
    QMetaObject::invokeMethod(&window, "chosen", Q_ARG(int, 1));  // a separator does nothing
    QMetaObject::invokeMethod(&window, "chosen", Q_ARG(int, 2));
    testsupport::processQtEvents();
    EXPECT_EQ(performed, std::vector<std::string>{"showAbout"});
    EXPECT_FALSE(window.window()->isVisible());
}

TEST(MovePromptWindow, ButtonsReachTheControllersActionsAndAFailureShowsItsMessage) {
    testsupport::qtApp();
    QmlViews views;
    int laters = 0;
    MoveView view;
    view.sourceFolder = "Downloads";
    view.source = "/Downloads/Zorvel.app";
    view.move = [](std::function<void(std::string)> report) { report("This account can't add apps."); };
    view.later = [&] { ++laters; };
    QmlMovePromptWindow prompt(views, view);
    prompt.present();
    testsupport::processQtEvents();
    auto* root = prompt.window()->rootObject();
    ASSERT_TRUE(root);
    EXPECT_NE(root->property("message").toString().indexOf("running from your Downloads folder"), -1);
    QMetaObject::invokeMethod(root, "move");
    EXPECT_EQ(root->property("error").toString(), "This account can't add apps.");
    EXPECT_FALSE(root->property("moving").toBool());
    QMetaObject::invokeMethod(root, "later");
    testsupport::processQtEvents();
    EXPECT_EQ(laters, 1);
}

}  // namespace
