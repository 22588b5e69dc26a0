#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QTest>

#include "Runtime/Files.hpp"
#include "Runtime/VirtualLoop.hpp"
#include "Sim/Coordinates.hpp"
#include "SimDesktop/BarView.hpp"
#include "SimDesktop/DesignTokens.hpp"
#include "SimDesktop/DesktopApp.hpp"
#include "SimDesktop/DesktopWindow.hpp"
#include "Support/TemporaryFolder.hpp"

namespace desktoptest {
namespace {

TEST(DesktopStart, AnUnreadableSettingsFileIsShownAndAnOnboardedPersonIsNotOnboardedAgain) {
    testsupport::TemporaryFolder home;
    const auto data = home.path() / "Library" / "Application Support" / "Zorvel";
    std::filesystem::create_directories(data);
    rt::files::writeAtomically(data / "settings.json", "{ this is not JSON");
    rt::files::writeAtomically(data / "layout.json", "[]");  // another store loads: this person has been here

    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));

    ASSERT_TRUE(app.model());
    const auto& recovered = app.model()->recoveredFiles();
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].fileName, "settings.json");
    EXPECT_TRUE(std::filesystem::exists(recovered[0].aside));
    EXPECT_TRUE(app.model()->settings().onboardingCompleted);
    EXPECT_EQ(app.windows().visibleWindow("Welcome to Zorvel"), nullptr);
}

// A returning person's start shows no view of Zorvel's, so it makes no QML engine; the first menu makes it,
// in the appearance the Mac had all along.
TEST(DesktopStart, TheQmlEngineWaitsForTheFirstViewAndThatViewDrawsInTheAppearanceSetBefore) {
    testsupport::TemporaryFolder home;
    const auto data = home.path() / "Library" / "Application Support" / "Zorvel";
    std::filesystem::create_directories(data);
    rt::files::writeAtomically(data / "settings.json", R"({"onboardingCompleted": true})");

    rt::VirtualLoop loop;
    simdesktop::DesktopApp app{loop, {home.path(), {}, {}}, std::make_shared<simdesktop::DesignTokens>()};
    simdesktop::DesktopWindow window(app);
    app.mac().appearance->setDark(true);
    ASSERT_FALSE(app.launch());
    loop.advance(rt::seconds(3));
    window.refresh();
    EXPECT_EQ(app.windows().visibleWindow("Welcome to Zorvel"), nullptr);
    EXPECT_FALSE(app.windows().views().hasEngine());

    const auto icon = sim::toGlobal(*app.engine()->iconFrame(), app.world().displays().primaryDisplayHeight());
    QTest::mouseClick(&window.barView(), Qt::LeftButton, {},
                      window.barView().toWidget({icon.midX(), icon.midY()}).toPoint());
    loop.advance(rt::seconds(0.1));
    auto* menu = app.windows().statusMenu();
    ASSERT_TRUE(menu && menu->isOpen());
    EXPECT_TRUE(app.windows().views().hasEngine());
    EXPECT_FALSE(menu->rows().isEmpty());
    QQmlComponent probe(&app.windows().views().engine());
    probe.setData("import QtQml\nimport ZorvelDesign\nQtObject { property bool dark: ZorvelTokens.dark }", {});
    std::unique_ptr<QObject> object(probe.create());
    ASSERT_TRUE(object) << probe.errorString().toStdString();
    EXPECT_TRUE(object->property("dark").toBool());
}

}  // namespace
}  // namespace desktoptest
