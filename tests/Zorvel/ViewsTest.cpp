#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include "ShellFixture.hpp"
#include "Support/QtApp.hpp"
#include "Zorvel/QmlMovePromptWindow.hpp"
#include "Zorvel/QmlViews.hpp"
#include "Zorvel/StatusMenuWindow.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/ApplicationAppearance.hpp"
#include "Sim/FileViewer.hpp"
#include "Sim/OpenedUrls.hpp"
#include "Support/TemporaryFolder.hpp"
#include "ZorvelUI/Design/Palette.hpp"
#include "ZorvelUI/Design/SymbolTable.hpp"
#include "ZorvelUI/Design/Typography.hpp"

namespace {

using namespace shelltest;

std::unique_ptr<QObject> createQml(QmlViews& views, const QByteArray& source) {
    QQmlComponent component(&views.engine());
    component.setData(source, QUrl("qrc:/test.qml"));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

TEST(DesignSystem, EveryPieceLoadsAndUnknownSymbolsFallBackToANeutralGlyph) {
    testsupport::qtApp();
    QmlViews views;
    for (const char* type : {"ZorvelMenuHeader", "KeyCaps", "ZorvelWindowFrame", "ZorvelWindowDrag", "ZorvelPathLine",
                             "ZorvelAccentButton", "ZorvelOutlineButton", "SymbolIcon", "ZorvelSegmented", "ZorvelPicker",
                             "ZorvelLink", "ZorvelProse", "ZorvelPathRow", "ShortcutRecorder"}) {
        SCOPED_TRACE(type);
        createQml(views, QByteArray("import ZorvelDesign\n") + type + " {}\n");
    }
    auto object = createQml(views, "import QtQuick\nimport ZorvelDesign\nQtObject {\n"
                                   "  property string known: Symbols.glyph(\"gearshape\")\n"
                                   "  property string unknown: Symbols.glyph(\"no.such.symbol\")\n"
                                   "  property string none: Symbols.glyph(\"\")\n}\n");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("known").toString(), QString::fromUtf8("\uF493"));
    EXPECT_EQ(object->property("unknown").toString(), QString::fromUtf8("\uF130"));
    EXPECT_EQ(object->property("none").toString(), "");
    EXPECT_TRUE(design::SymbolTable::missingNames().contains("no.such.symbol"));
}

// The symbols the icon set has only filled are line drawings in the icon's colour: ink on the stroke,
// nothing inside, where the filled glyph would be solid.
TEST(DesignSystem, SymbolsWithoutALineGlyphAreDrawnAsLines) {
    testsupport::qtApp();
    QmlViews views;
    struct Case {
        const char* name;
        QPointF inked, empty;  // on the icon set's 24-point grid
    };
    const Case cases[] = {
        {"gearshape", {15, 12}, {17, 12}},
        {"eye", {12, 5.2}, {12, 12}},
        {"eye.slash", {12, 12}, {5.5, 12}},
        {"square.stack.3d.up", {12, 3.5}, {12, 8}},
        {"sparkles", {10, 7.2}, {10, 14}},
    };
    constexpr int size = 48;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = createQml(views, QByteArray("import QtQuick\nimport ZorvelDesign\n"
                                                  "Window { width: 48; height: 48; color: \"white\"\n"
                                                  "  SymbolIcon { width: 48; height: 48; size: 48; color: \"black\"; name: \"") +
                                           c.name + "\" }\n}\n");
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        ASSERT_NE(window, nullptr);
        window->show();
        const QImage picture = window->grabWindow();
        ASSERT_EQ(picture.width(), size);
        auto lightness = [&](QPointF at) {
            return QColor(picture.pixel(int(at.x() * size / 24), int(at.y() * size / 24))).lightness();
        };
        EXPECT_LT(lightness(c.inked), 100);
        EXPECT_GT(lightness(c.empty), 230);
    }
}

TEST(DesignSystem, TheQmlPaletteIsTheCppPaletteInBothAppearances) {
    testsupport::qtApp();
    QmlViews views;
    auto object = createQml(views, "import QtQuick\nimport ZorvelDesign\nQtObject {\n"
                                   "  function tokenColor(name) { return Zorvel.token(name); }\n"
                                   "  function byProperty(name) { return Zorvel[name]; }\n}\n");
    ASSERT_TRUE(object);
    for (bool dark : {false, true}) {
        views.theme().setDark(dark);
        for (const auto& token : design::palette()) {
            SCOPED_TRACE(std::string(token.name) + (dark ? " dark" : " light"));
            auto hex = dark ? token.dark : token.light;
            QColor expected(QString::fromUtf8(hex.data(), static_cast<qsizetype>(hex.size())));
            QVariant byToken;
            QMetaObject::invokeMethod(object.get(), "tokenColor", Q_RETURN_ARG(QVariant, byToken),
                                      Q_ARG(QVariant, QString::fromStdString(std::string(token.name))));
            EXPECT_EQ(QColor(byToken.toString()), expected);
            // The "on…" tokens are spelled ink…On as properties.
            std::string property(token.name);
            if (property.starts_with("on")) property = "inkOn" + property.substr(2);
            QVariant byProperty;
            QMetaObject::invokeMethod(object.get(), "byProperty", Q_RETURN_ARG(QVariant, byProperty),
                                      Q_ARG(QVariant, QString::fromStdString(property)));
            EXPECT_EQ(byProperty.value<QColor>(), expected);
        }
    }
}

// Version texts and names set in the serif ("v1.1", "1Password") read as figures only with lining ones: a
// "1" that stands as tall as a capital, not one the height of a small "i".
TEST(DesignSystem, TheSerifIsInstalledAndDrawsLiningFigures) {
    testsupport::qtApp();
    const auto family = QString::fromUtf8(design::typography::serif.data(),
                                          static_cast<qsizetype>(design::typography::serif.size()));
    QFont serif(family, 28);
    serif.setWeight(QFont::DemiBold);
    ASSERT_EQ(QFontInfo(serif).family(), family) << "the serif is not installed (scripts/setup installs it)";
    const QFontMetricsF metrics(serif);
    const double capital = metrics.tightBoundingRect("H").height();
    for (const char* figure : {"0", "1", "2"}) {
        SCOPED_TRACE(figure);
        EXPECT_GT(metrics.tightBoundingRect(figure).height(), 0.9 * capital);
    }
}

TEST(DesignSystem, OpenViewsFollowTheAppearanceTheAppSetsOrElseTheMacs) {
    testsupport::qtApp();
    rt::VirtualLoop loop;
    auto mac = std::make_shared<sim::SystemAppearance>(loop);
    auto appearance = std::make_shared<sim::ApplicationAppearance>(loop, mac);
    QmlViews views;
    views.theme().follow(appearance);
    auto view = createQml(views, "import QtQuick\nimport ZorvelDesign\nRectangle { color: Zorvel.paper }\n");
    ASSERT_TRUE(view);
    auto ground = [&] { return view->property("color").value<QColor>(); };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* paper;
    };
    const Step steps[] = {
        {"the Mac turns dark", [&] { mac->setDark(true); }, "#211810"},
        {"the app asks for light", [&] { appearance->setAppearanceName(platform::ApplicationAppearance::aqua); },
         "#F7F3EC"},
        {"the Mac turning light again changes nothing", [&] { mac->setDark(false); }, "#F7F3EC"},
        {"the app asks for dark", [&] { appearance->setAppearanceName(platform::ApplicationAppearance::darkAqua); },
         "#211810"},
        {"the app matches the Mac again", [&] { appearance->setAppearanceName(std::nullopt); }, "#F7F3EC"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        loop.advance(rt::seconds(0.1));
        EXPECT_EQ(ground(), QColor(step.paper));
    }
}

TEST(DesignSystem, APathLineTooNarrowForItsPathCutsTheFolderPartAndKeepsTheFileNameWhole) {
    testsupport::qtApp();
    QmlViews views;
    auto line = createQml(views, "import ZorvelDesign\nZorvelPathLine {\n  width: 480\n"
                                 "  path: '/Users/person/Library/Containers/Somewhere/Desktop/Zorvel-report-2026-10-12-1730.txt'\n}\n");
    ASSERT_TRUE(line);
    std::map<QString, bool> cutShort;  // each text shown, and whether it is cut short
    for (auto* text : line->findChildren<QQuickItem*>())
        if (text->inherits("QQuickText") && text->isVisible())
            cutShort[text->property("text").toString()] = text->property("truncated").toBool();
    EXPECT_EQ(cutShort["/Users/person/Library/Containers/Somewhere/Desktop/"], true);
    EXPECT_EQ(cutShort["Zorvel-report-2026-10-12-1730.txt"], false);
    EXPECT_EQ(cutShort.count("/Users/person/Library/Containers/Somewhere/Desktop/Zorvel-report-2026-10-12-1730.txt"), 0u);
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
    // The app's tile is the honey one every window draws.
    const auto items = root->findChildren<QQuickItem*>();
    EXPECT_TRUE(std::ranges::any_of(items, [](QQuickItem* item) {
        return QString(item->metaObject()->className()).startsWith("AppMark") && item->width() == 72;
    }));
    QMetaObject::invokeMethod(root, "move");
    EXPECT_EQ(root->property("error").toString(), "This account can't add apps.");
    EXPECT_FALSE(root->property("moving").toBool());
    QMetaObject::invokeMethod(root, "later");
    testsupport::processQtEvents();
    EXPECT_EQ(laters, 1);
}

TEST(DesignSystem, LinksOpenInTheBrowserAndRevealsSelectFilesInTheFinder) {
    testsupport::qtApp();
    testsupport::TemporaryFolder data;
    for (const char* name : {"settings.json", "profiles.json", "notes.txt"}) std::ofstream(data / name) << "{}";
    QmlViews views;
    auto urls = std::make_shared<sim::OpenedUrls>();
    auto finder = std::make_shared<sim::FileViewer>();
    views.setWorkspace(urls, finder, data.path());
    auto object = createQml(views, "import QtQuick\nimport ZorvelDesign\nItem {\n"
                                   "  ZorvelLink { objectName: 'link'; text: 'Privacy'; url: 'https://zorvel.app/privacy' }\n"
                                   "  ZorvelPathLine { objectName: 'line'; path: '/Applications/Zorvel.app' }\n"
                                   "  function revealSetup() { ZorvelSetupFiles.reveal(); }\n}\n");
    ASSERT_TRUE(object);
    QMetaObject::invokeMethod(object->findChild<QObject*>("link"), "activate");
    QMetaObject::invokeMethod(object->findChild<QObject*>("line"), "showInFinder");
    QMetaObject::invokeMethod(object.get(), "revealSetup");
    EXPECT_EQ(urls->urls(), std::vector<std::string>{"https://zorvel.app/privacy"});
    using Selection = sim::FileViewer::Selection;
    EXPECT_EQ(finder->selections(),
              (std::vector<Selection>{{"/Applications/Zorvel.app"}, {data / "settings.json", data / "profiles.json"}}))
        << "only the setup files that exist";
}

}  // namespace
